// The buttons that the help window draws itself: the toolbar, the pane tabs and the row below the lists.

#include "help/LumidexGlobals.h"
#include "help/LumidexViewer.h"
#include "help/TopicList.h"
#include "platform/AnchorLayout.h"
#include "platform/Widgets.h"
#include "resources/Pictures.h"

#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>

namespace {

using Painting = std::function<void(QPainter&)>;

// What AddButton needs to know. The help tag serves both as the tooltip and as the name for screen
// readers.
struct ButtonDesign {
    const char* name;
    const char* helpTag;
    QRect place;
    std::function<void()> press;
};

// The painting runs anew at each paint event, long after this call has returned. It therefore
// shows the state of that moment, and whatever it refers to must live as long as the canvas.
void OnPaint(QWidget& canvas, Painting paint)
{
    OnEvent(canvas, QEvent::Paint, [&canvas, paint = std::move(paint)](QEvent&) {
        QPainter painter(&canvas);
        paint(painter);
        return true;
    });
}

QToolButton* AddButton(AnchorLayout& layout, const ButtonDesign& design, Qt::Edges anchors = kTopLeft)
{
    auto* button = layout.Place(Named<QToolButton>(design.name), design.place, anchors);
    button->setToolTip(design.helpTag);
    button->setAccessibleName(design.helpTag);
    // A press leaves the keyboard focus where it was, for instance in a list or a search field.
    button->setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint the button when the pointer enters or leaves it, which the underMouse()
    // test of the toolbar's painting relies on.
    button->setAttribute(Qt::WA_Hover);
    // It acts on the press itself, and dragging off it and back must not count as another one.
    QObject::connect(button, &QToolButton::pressed, button, design.press);
    OnEvent(*button, QEvent::MouseMove, [](QEvent&) { return true; });
    return button;
}

} // namespace

void LumidexViewer::CreateToolbar()
{
    OnPaint(*TopNavSpacer, [this](QPainter& painter) { Art().DrawStrip(painter); });
    OnPaint(*TopNavBar, [this](QPainter& painter) { Art().DrawToolbar(painter); });

    // Each face is copied into its button's painting, but the pictures in it are references, so
    // the pixmaps must outlive the buttons.
    struct Face {
        const QPixmap& plain;
        const QPixmap& lit;
        const QPixmap& mask;
        QPoint offset;
        // Asked at every paint. Home and Print keep this default and so always show their lit
        // picture.
        std::function<bool()> isAvailable = [] { return true; };
    };
    // The same place that PlaceAroundDivider gives the bar at first. The buttons' places count
    // from the window's corner, not from the bar's: Print ends at 203 + 27 = 230, which is more
    // than the bar's width of 132.
    auto* layout = new AnchorLayout(TopNavBar, QRect(108, 4, 132, 32));
    const auto add = [&](const ButtonDesign& design, const Face& face) {
        QToolButton* button = AddButton(*layout, design);
        OnPaint(*button, [this, button, face](QPainter& painter) {
            // This changes the look only. The button stays enabled, and a press without a step to
            // take makes Back or Next give an empty text.
            const bool available = face.isAvailable();
            Art().DrawToolButton(painter, Masked(available ? face.lit : face.plain, face.mask), face.offset,
                                 available && button->underMouse());
        });
        return button;
    };

    // Back has already moved the position in the history by the time GoTo is called, hence Leave.
    // Home is a new visit and passes Add.
    add({"BtnBack", "Go Back in the History", {117, 5, 21, 27}, [this] { GoTo(m_history.Back(), History::Leave); }},
        {navback(), navbackcr(), navbackmask(), {2, 4}, [this] { return m_history.IsBackHistory; }});
    add({"BtnNext", "Go Forward in the History", {138, 5, 21, 27}, [this] { GoTo(m_history.Next(), History::Leave); }},
        {navnext(), navnextcr(), navnextmask(), {4, 4}, [this] { return m_history.IsNextHistory; }});
    add({"BtnHistory", "History List", {159, 18, 15, 14}, [this] { ShowLXHistoryMenu(); }},
        {navhistory(), navhistorycr(), navhistorymask(), {3, 4}, [this] { return m_history.CanStep(); }});
    add({"BtnHome", "Go to the Home Page", {175, 5, 27, 27}, [this] { GoTo(HomePage, History::Add); }},
        {navhome(), navhome(), navhomemask(), {4, 4}});
    BtnPrint = add({"BtnPrint", "Print the Selected Page", {203, 5, 27, 27}, [] { LumidexGlobals.LXPrint(); }},
                   {navprint(), navprint(), navprintmask(), {4, 4}});
}

void LumidexViewer::CreateTabs()
{
    const auto add = [this](Pane pane, const char* name, const char* helpTag, int left, const QPixmap& picture) {
        // Tabs are 37 wide but start 36 apart, so neighbours share one column.
        QToolButton* tab =
            AddButton(*m_layout, {name, helpTag, {left, 4, 37, 32}, [this, pane] { TabSelected(pane); }});
        // Compares with the current pane at each paint, so a tab needs a repaint when the pane
        // changes. HelpTabs_Change sees to that.
        OnPaint(*tab, [this, pane, picture](QPainter& painter) {
            Art().DrawTab(painter, picture, pane == CurrentPane(), pane != Pane::Contents);
        });
    };

    add(Pane::Contents, "BtnContents", "Contents", 0, Masked(IconCategory, contentsmask()));
    add(Pane::Index, "BtnIndex", "Index", 36, Masked(navindex(), navindexmask()));
    add(Pane::Search, "BtnSearch", "Search", 72, Masked(navsearch(), navsearchmask()));
}

void LumidexViewer::CreateListButtons()
{
    using enum ButtonArt::Segment;
    const auto add = [this](const char* name, const char* helpTag, int left, ButtonArt::Segment segment,
                            const QPixmap& picture, const std::function<void()>& press) {
        // The halves of a pair meet without a gap because the left one is 16 wide: 10 + 16 = 26,
        // 53 + 16 = 69 and 96 + 16 = 112.
        const QRect place(left, 376, segment == Left ? 16 : 17, 18);
        QToolButton* button = AddButton(*m_layout, {name, helpTag, place, press}, kBottomLeft);
        OnPaint(*button,
                [this, picture, segment](QPainter& painter) { Art().DrawListButton(painter, picture, segment); });
        return button;
    };

    add("BtnUp", "Select the Previous Topic", 10, Left, navlstup(), [this] { MoveSelection(&TopicList::SelectAbove); });
    add("BtnDown", "Select the Next Topic", 26, Right, navlstdown(),
        [this] { MoveSelection(&TopicList::SelectBelow); });
    add("BtnSmaller", "Make List Text Smaller", 53, Left, navtssmall(), [this] { StepFontSize(-1); });
    add("BtnLarger", "Make List Text Bigger", 69, Right, navtslarge(), [this] { StepFontSize(1); });
    // These two are kept in members because TabSelected hides them outside the contents pane.
    BtnCollapse = add("BtnCollapse", "Collapse Contents List", 96, Left, navlstcoll(),
                      [this] { SetChaptersExpanded(HelpList->Top(), false); });
    BtnExpand = add("BtnExpand", "Expand Contents List", 112, Right, navlstexp(),
                    [this] { SetChaptersExpanded(HelpList->Top(), true); });
}

LumidexViewer::Pane LumidexViewer::CurrentPane() const
{
    // Holds only as long as CreatePanes adds the panes in the order of the Pane values.
    return static_cast<Pane>(HelpTabs->currentIndex());
}

void LumidexViewer::TabSelected(Pane pane)
{
    // If this changes the pane, the stack's currentChanged signal runs HelpTabs_Change before the
    // next line.
    HelpTabs->setCurrentIndex(static_cast<int>(pane));
    if (pane == Pane::Search)
        SearchField->setFocus();
    // Both buttons act on HelpList, which is out of sight in the other panes.
    for (QToolButton* button : {BtnCollapse, BtnExpand}) {
        button->setVisible(pane == Pane::Contents);
        button->setEnabled(pane == Pane::Contents);
    }
}

void LumidexViewer::HelpTabs_Change()
{
    StatusLabel->clear();
    // For the tabs, whose look follows the pane.
    update();
}

// `step` is SelectAbove or SelectBelow, applied to the list of the current pane. It gives null at
// the end of a list, and for the contents that null goes on to GetSelectedTopic.
void LumidexViewer::MoveSelection(TopicRow* (TopicList::*step)())
{
    // The other two lists open a row whenever it becomes selected.
    if (CurrentPane() == Pane::Contents)
        GetSelectedTopic((HelpList->*step)());
    else
        ((CurrentPane() == Pane::Index ? IndexList : SearchList)->*step)();
}
