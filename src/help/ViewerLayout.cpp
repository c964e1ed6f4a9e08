// The help window's controls, their places, and the divider that the user can drag between them.

#include "help/HtmlView.h"
#include "help/LumidexViewer.h"
#include "help/TopicList.h"
#include "platform/AnchorLayout.h"
#include "platform/Widgets.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr QSize kDesignSize(700, 400);
constexpr QSize kSmallestSize(400, 200);
constexpr QSize kLargestSize(32000, 32000);

// The divider is the last column of the lists. It starts at its leftmost place.
constexpr int kLeftmostDivider = 230;
// Caps the divider: in a window 700 wide it stops at 700 - 220 = 480.
constexpr int kRoomRightOfDivider = 220;
// Also the width of the strip where the divider can be grabbed, so that the strip ends where the
// page begins.
constexpr int kDividerToPage = 10;
constexpr int kPaneTop = 44;
constexpr int kToolbarLeft = 108;
constexpr int kStatusRightGap = 16;

// For a divider at 230 the panes start at -1 and are 232 wide, so their last column is -1 + 232 -
// 1 = 230, the divider itself.
constexpr QRect PanesPlace(int divider)
{
    return {-1, kPaneTop, divider + 2, 331};
}

AnchorLayout* AddPane(QStackedWidget& panes)
{
    auto* pane = new QWidget;
    // The stack becomes the pane's owner. The order of these calls sets the indexes that
    // CurrentPane turns into Pane values.
    panes.addWidget(pane);
    // With the panes' own place as the designed one, controls inside a pane can be given in the
    // window's coordinates: a top of 44 is the pane's upper edge.
    return new AnchorLayout(pane, PanesPlace(kLeftmostDivider));
}

template <class Control>
Control* Accessible(const QString& name, const QString& spokenName)
{
    auto* control = Named<Control>(name);
    control->setAccessibleName(spokenName);
    return control;
}

QLineEdit* Field(const QString& name, const QString& spokenName)
{
    QLineEdit* field = UnlimitedField(name);
    field->setAccessibleName(spokenName);
    return field;
}

QLabel* StatusLine()
{
    QLabel* label = PlainLabel("StatusLabel");
    // Grey would be lost on a dark desktop.
    if (QPalette colours = label->palette(); colours.color(QPalette::Window).lightnessF() > 0.5) {
        colours.setColor(QPalette::WindowText, QColor(0x666666));
        label->setPalette(colours);
    }
    return label;
}

} // namespace

// The order matters. The panes need HelpTabs, the toolbar's buttons need TopNavBar, and
// ConnectControls needs the lists, fields and page view. PlaceAroundDivider comes after all of
// them, since it moves controls that must exist and reads m_divider.
void LumidexViewer::CreateControls()
{
    m_layout = new AnchorLayout(this, kDesignSize);
    setMinimumSize(kSmallestSize);
    setMaximumSize(kLargestSize);

    // Those that follow the divider get their places from it.
    TopNavSpacer = m_layout->Place(Named<QWidget>("TopNavSpacer"), {});
    TopNavBar = m_layout->Place(Named<QWidget>("TopNavBar"), {});
    HelpTabs = m_layout->Place(Named<QStackedWidget>("HelpTabs"), {}, kTopLeft | Qt::BottomEdge);
    VertGrabber = m_layout->Place(PlainLabel("VertGrabber"), {});
    StatusLabel = m_layout->Place(StatusLine(), {}, kBottomLeft | Qt::RightEdge);
    HelpView = m_layout->Place(Accessible<HtmlView>("HelpView", "Help page"), {}, kAllEdges);
    LXHistoryMenu = Named<QMenu>("LXHistoryMenu", this);
    CreatePanes();
    CreateToolbar();
    CreateTabs();
    CreateListButtons();
    ConnectControls();

    m_divider = kLeftmostDivider;
    PlaceAroundDivider();
    // Without tracking, Qt reports moves only while a button is held, and the cursor could not
    // change over the divider.
    setMouseTracking(true);
    // Without a cursor of its own, a control would go on showing the window's divider arrow.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setCursor(control == VertGrabber ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void LumidexViewer::CreatePanes()
{
    constexpr Qt::Edges kAcrossTop = kTopLeft | Qt::RightEdge;
    // Ends at 72 + 298 = 370, level with the contents list, which ends at 44 + 326.
    constexpr QRect kListBelowField(-1, 72, 231, 298);

    AnchorLayout* contents = AddPane(*HelpTabs);
    HelpList = contents->Place(Accessible<TopicList>("HelpList", "Contents"), {-1, 44, 231, 326}, kAllEdges);
    HelpList->setRootIsDecorated(true);

    AnchorLayout* index = AddPane(*HelpTabs);
    IndexField = index->Place(Field("IndexField", "Find in the index"), {5, 44, 225, 22}, kAcrossTop);
    IndexList = index->Place(Accessible<TopicList>("IndexList", "Index"), kListBelowField, kAllEdges);

    AnchorLayout* search = AddPane(*HelpTabs);
    SearchField = search->Place(Field("SearchField", "Search for"), {5, 44, 190, 22}, kAcrossTop);
    SearchList = search->Place(Accessible<TopicList>("SearchList", "Pages found"), kListBelowField, kAllEdges);
    // Held to the right edge while the field beside it stretches, so the gap between 5 + 190 = 195
    // and 200 stays.
    SearchBtn = search->Place(Accessible<QToolButton>("SearchBtn", "Find"), {200, 44, 30, 22}, kTopRight);
    SearchBtn->setToolTip("Find");
    SearchBtn->setFocusPolicy(Qt::NoFocus);
}

void LumidexViewer::ConnectControls()
{
    connect(HelpTabs, &QStackedWidget::currentChanged, this, &LumidexViewer::HelpTabs_Change);

    // Contents rows are also selected from code, which must open nothing: only a press or Return does.
    connect(HelpList, &TopicList::itemPressed, this, &LumidexViewer::HelpList_CellClick);
    OnKeyDown(*HelpList, [this](const QKeyEvent& key) {
        if (IsReturnKey(key))
            GetSelectedTopic(HelpList->SelectedRow());
        return false;
    });
    // TopicList turns Qt's own expanding on double click off, so this handler does the toggling.
    connect(HelpList, &TopicList::itemDoubleClicked, this, &LumidexViewer::HelpList_DoubleClick);
    connect(HelpList, &TopicList::itemExpanded, this, &LumidexViewer::HelpList_ExpandRow);
    connect(HelpList, &TopicList::itemCollapsed, this, &LumidexViewer::HelpList_CollapseRow);
    // Selecting is enough to open a row here, be it by mouse, by key or through MoveSelection. The
    // signal also comes when a selection ends, and SelectedRow then gives null.
    for (TopicList* list : {IndexList, SearchList})
        connect(list, &TopicList::itemSelectionChanged, this, [this, list] { GetSelectedTopic(list->SelectedRow()); });

    connect(IndexField, &QLineEdit::textChanged, IndexList, &TopicList::ScrollToPrefix);
    connect(SearchBtn, &QToolButton::clicked, this, &LumidexViewer::StartSearch);
    OnKeyDown(*SearchField, [this](const QKeyEvent& key) { return SearchField_KeyDown(key); });

    // A callback instead of a signal, as it hands a result back to the view.
    HelpView->CancelLoad = [this](const QString& address) { return HelpView_CancelLoad(address); };
    connect(HelpView, &HtmlView::DocumentComplete, this, &LumidexViewer::HelpView_DocumentComplete);
    connect(HelpView, &HtmlView::StatusChanged, this, &LumidexViewer::HelpView_StatusChanged);
    connect(HelpView, &HtmlView::Error, this, &LumidexViewer::HelpView_Error);
}

void LumidexViewer::PlaceAroundDivider()
{
    // These are places in a window of the designed size; the layout stretches them to the real one.
    const int pageLeft = m_divider + kDividerToPage;
    m_layout->Move(TopNavSpacer, {0, 0, pageLeft, 4});
    m_layout->Move(TopNavBar, {kToolbarLeft, 4, pageLeft - kToolbarLeft, 32});
    m_layout->Move(HelpTabs, PanesPlace(m_divider));
    // Uses the window's real height, unlike the designed sizes around it, so resizeEvent must come
    // back here to keep the grabber halfway down.
    m_layout->Move(VertGrabber, {m_divider + 3, height() / 2, 3, 24});
    m_layout->Move(HelpView, {pageLeft, 0, kDesignSize.width() - pageLeft, 370});
    const int statusLeft = m_divider + 13;
    // With the divider at 230 the line starts at 243 and is 700 - 16 - 243 = 441 wide, or 442
    // until the divider is first dragged.
    const int statusWidth = kDesignSize.width() - kStatusRightGap - statusLeft + (m_dividerDragged ? 0 : 1);
    m_layout->Move(StatusLabel, {statusLeft, 375, statusWidth, 20});
}

// The bounds themselves don't count: for a divider at 230, columns 231 to 239 grab it, and only
// below row 44.
bool LumidexViewer::IsCursorGrabbing(QPoint point) const
{
    return point.x() > m_divider && point.x() < m_divider + kDividerToPage && point.y() > kPaneTop &&
           point.y() < height();
}

void LumidexViewer::resizeEvent(QResizeEvent*)
{
    PlaceAroundDivider();
}

void LumidexViewer::mousePressEvent(QMouseEvent* event)
{
    // Decided once, at the press, so a drag goes on when the pointer leaves the strip, and one
    // begun elsewhere never moves the divider.
    m_dragging = IsCursorGrabbing(event->pos());
}

void LumidexViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        Event_MouseMove(event->pos());
    else if (m_dragging)
        Event_MouseDrag(event->pos().x());
}

void LumidexViewer::mouseReleaseEvent(QMouseEvent*)
{
    // Letting go of any button ends the drag.
    m_dragging = false;
}

void LumidexViewer::Event_MouseMove(QPoint point)
{
    setCursor(IsCursorGrabbing(point) ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

// The bounds follow the window's present width: at 400 the upper one is 400 - 220 = 180, so the
// divider stays at 230.
void LumidexViewer::Event_MouseDrag(int column)
{
    // In a narrow window the bounds cross, and the lower one wins.
    m_divider = std::max(kLeftmostDivider, std::min(column, width() - kRoomRightOfDivider));
    m_dividerDragged = true;
    PlaceAroundDivider();
}
