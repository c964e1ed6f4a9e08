// LumidexViewer: the help window, with contents, index and search on the left and the page on the right.
#pragma once

#include "help/ButtonArt.h"
#include "help/HelpLinks.h"
#include "help/HelpSettings.h"
#include "help/PageHistory.h"
#include "platform/Window.h"

#include <QDomDocument>

class AnchorLayout;
class HtmlView;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QToolButton;
class QTreeWidgetItem;
class TopicList;
struct TopicRow;

// The main window doesn't own it, so it can stay open after that one has closed.
class LumidexViewer : public Window, public SingleInstance<LumidexViewer>, private HelpSettings {
    Q_OBJECT

public:
    explicit LumidexViewer(const HelpSettings& settings);
    static void CloseExisting();

    // Checks that the help can run and prepares the window. If it can't, tells the user and sets StartError.
    void CustomizeHelp();
    // The window's first page: this one (without one, the home page), or the first hit for the term.
    void OpenPage(const QString& page);
    void OpenSearch(const QString& term);
    void LoadHistoryTopic(const QString& file);

    // The path of the home page; may be empty.
    QString HomePage;
    bool StartError = false;

protected:
    void Event_Close() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The pages of HelpTabs, in order.
    enum class Pane { Contents, Index, Search };
    enum class History { Leave, Add };

    // Start-up and fonts: LumidexViewer.cpp
    void FailToStart(const QString& explanation);
    void StoreGeometry();
    void SetFontName(const QString& name);
    void SetFontSize(int size);
    void StepFontSize(int step);
    void SetNavigationFont(const QFont& font);
    void ConfigureGraphics();

    // Controls and the divider: ViewerLayout.cpp
    void CreateControls();
    void CreatePanes();
    void ConnectControls();
    void PlaceAroundDivider();
    bool IsCursorGrabbing(QPoint point) const;
    void Event_MouseMove(QPoint point);
    void Event_MouseDrag(int column);

    // The drawn toolbar, tabs and list buttons: ViewerButtons.cpp
    void CreateToolbar();
    void CreateTabs();
    void CreateListButtons();
    ButtonArt Art() const { return ButtonArt(palette()); }
    Pane CurrentPane() const;
    void TabSelected(Pane pane);
    void HelpTabs_Change();
    void MoveSelection(TopicRow* (TopicList::*step)());

    // Contents and index: ViewerLists.cpp
    QDomDocument ReadXml(const QString& fileName, const QString& format);
    void LoadTOC();
    void ListTOC(const QString& page);
    void ListTOCFolder(const QDomElement& chapter, QTreeWidgetItem& row);
    void SelectListTopic(const QString& page);
    QTreeWidgetItem* SelectListDig(QTreeWidgetItem& parent, const QDomElement& step);
    void HelpList_CellClick(QTreeWidgetItem* row);
    void HelpList_ExpandRow(QTreeWidgetItem* row);
    void HelpList_CollapseRow(QTreeWidgetItem* row);
    void HelpList_DoubleClick(QTreeWidgetItem* row);
    void SetChaptersExpanded(QTreeWidgetItem& parent, bool expanded);
    void ListIndex();

    // Pages, links and history: ViewerPages.cpp
    void ShowFirstPage(const QString& page, const QString& term = {});
    void GoTo(const QString& page, History history, const QString& term = {});
    // A page is shown with `term` highlighted, unless that is empty.
    void LoadHelpFile(const QString& file, History history, const QString& term = {});
    void GetSelectedTopic(const TopicRow* row);
    // Hands an external link to the desktop and a script to the engine. False for any other kind.
    static bool OpenOutside(const QString& link, LinkKind kind);
    bool HelpView_CancelLoad(const QString& address);
    void HelpView_DocumentComplete(const QUrl& address);
    void HelpView_StatusChanged(const QString& text);
    void HelpView_Error(int number, const QString& text);
    void AddToHistory(const QString& page);
    void RecordVisit(const QString& page);
    void ShowLXHistoryMenu();
    void AddLXHistoryMenu(qsizetype position);

    // Search: ViewerSearch.cpp
    bool SearchField_KeyDown(const QKeyEvent& key);
    void StartSearch();
    void ClearSearch();
    void SearchTOC(const QString& term);
    void ReportNoMatches();
    void ShowCredits();

    QDomDocument tocxml;
    QDomDocument indexml;
    PageHistory m_history;
    // Tells a load that the window started from one that a link inside the page started.
    bool IsLXLink = false;

    int m_divider = 0;
    bool m_dragging = false;
    // Until the first drag, the status line keeps its laid-out width, one pixel more than a drag gives it.
    bool m_dividerDragged = false;

    AnchorLayout* m_layout;
    QWidget* TopNavSpacer;
    QWidget* TopNavBar;
    QToolButton* BtnPrint;
    QToolButton* BtnCollapse;
    QToolButton* BtnExpand;
    QStackedWidget* HelpTabs;
    TopicList* HelpList;
    QLineEdit* IndexField;
    TopicList* IndexList;
    QLineEdit* SearchField;
    QToolButton* SearchBtn;
    TopicList* SearchList;
    QLabel* VertGrabber;
    QLabel* StatusLabel;
    HtmlView* HelpView;
    QMenu* LXHistoryMenu;
};
