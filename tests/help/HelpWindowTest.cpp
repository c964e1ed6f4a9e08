/*
 * Works the help window with mouse and key events and checks its place, layout, lists, fonts and
 * error messages. The fixture adds ways to measure a control, drag the divider and take a picture
 * of a button. Positions are in the window's own coordinates, so the expected rectangles can be
 * checked against each other and the window size.
 */
#include "help/HelpTest.h"

#include <QDir>

namespace {

using testing::ElementsAre;

class HelpWindow : public HelpTest {
protected:
    static QRect PlaceOf(const QString& name)
    {
        // Pending layout work has to run first, or the place would be the one from before a
        // resize.
        DoEvents();
        const QWidget& control = Find(Viewer(), name);
        return {control.mapTo(&Viewer(), QPoint()), control.size()};
    }
    // The events go to the window itself, not to the control under the point. The pointer ends in
    // row 5, far from where it started, so only the column can matter.
    static void Drag(QPoint from, int toColumn)
    {
        const QPoint to(toColumn, 5);
        QTest::mousePress(&Viewer(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&Viewer(), to);
        QTest::mouseRelease(&Viewer(), Qt::LeftButton, {}, to);
    }
    static QImage LookOf(const QString& name) { return Find(Viewer(), name).grab().toImage(); }
};

TEST_F(HelpWindow, ANewRequestReplacesTheWindowInItsPlace)
{
    Open("a.htm");
    EXPECT_EQ(Viewer().windowTitle(), "ZEPH Utility Help");
    EXPECT_EQ(Viewer().geometry(), QRect(80, 80, 900, 600));

    // The pointer turns null if the old window is deleted, so the check below holds whether it was
    // deleted or just hidden.
    const QPointer<LumidexViewer> first = &Viewer();
    first->setGeometry(30, 40, 500, 300);
    Open("b.htm");
    EXPECT_FALSE(first && first->isVisible());
    EXPECT_EQ(Viewer().geometry(), QRect(30, 40, 500, 300));
    EXPECT_EQ(Shown(), "Page B");

    // With AutoSet the window takes 700 by 400 instead of the 500 by 300 it was left with.
    Engine().AutoSet = true;
    Engine().ShowPrintButton = false;
    Open("b.htm");
    EXPECT_EQ(Viewer().size(), QSize(700, 400));
    EXPECT_FALSE(Find(Viewer(), "BtnPrint").isVisible());

    // A keyboard shortcut reaches only an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Viewer()));
    QTest::keyClick(&View(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(LumidexViewer::Existing(), nullptr);
}

TEST_F(HelpWindow, RemembersItsPlaceWhenAnotherWindowComesForward)
{
    Open("a.htm");
    Activate(Viewer());
    Viewer().setGeometry(30, 40, 500, 300);
    // Bringing this window forward deactivates the help window, which is still open when its place
    // is read.
    QWidget other;
    Activate(other);
    EXPECT_EQ(LumidexGlobals.HelpGeometry(), QRect(30, 40, 500, 300));
}

TEST_F(HelpWindow, WithoutItsFilesSaysWhyAndStaysShut)
{
    // Tries to open a page and returns just the messages of that attempt. A failed attempt must
    // also leave the remembered place at its default.
    const auto complaints = [this] {
        desktop.messages.clear();
        Open("a.htm");
        EXPECT_EQ(LumidexViewer::Existing(), nullptr);
        EXPECT_EQ(LumidexGlobals.HelpGeometry(), QRect(80, 80, 900, 600));
        return desktop.messages;
    };
    const QString toc = kProblem + "Lumidex cannot read the lxtoc.xml file. Please make sure that it is ";
    const QString index = kProblem + "Lumidex cannot read the lxindex.xml file. Please make sure that it is ";
    const QString located = "located in the help folder and that it is compatible with Lumidex.";
    const QString valid = "a valid XML file that is compatible with Lumidex's ";

    Put("lxindex.xml", "");
    EXPECT_THAT(complaints(), ElementsAre(index + valid + "Index format."));
    // Now both files fail, for different reasons: the contents have mismatched tags and the index
    // is gone. The contents are reported first.
    Put("lxtoc.xml", "<helpbook><page></helpbook>");
    QFile::remove(InHome("Help/lxindex.xml"));
    EXPECT_THAT(complaints(), ElementsAre(toc + valid + "TOC format.", index + located));
    // There, but not readable.
    QFile::remove(InHome("Help/lxtoc.xml"));
    // A folder under the file's name exists but can't be read as a file, so it gets the same
    // message as a missing one.
    QDir().mkpath(InHome("Help/lxtoc.xml"));
    EXPECT_THAT(complaints(), ElementsAre(toc + located, index + located));

    QDir(InHome("Help")).removeRecursively();
    EXPECT_THAT(complaints(), ElementsAre(kProblem + "The \"Help\" folder is missing! This folder must remain in the "
                                                     "same directory as the application."));
}

TEST_F(HelpWindow, TheDividerFollowsADragWithinItsBounds)
{
    Open("a.htm");
    Viewer().resize(700, 400);
    // With the divider at 240, a press at column 231 and row 45 takes hold of it, as the later
    // drag shows. Columns 230 and 240 and row 44 just miss.
    for (const QPoint outside : {QPoint(230, 100), QPoint(240, 100), QPoint(235, 44)})
        Drag(outside, 300);
    EXPECT_EQ(PlaceOf("HelpView"), QRect(240, 0, 460, 370));
    // Laid out, the status line is a pixel wider than a drag makes it.
    EXPECT_EQ(PlaceOf("StatusLabel"), QRect(243, 375, 442, 20));
    Viewer().resize(400, 200);
    EXPECT_EQ(PlaceOf("StatusLabel"), QRect(243, 175, 142, 20));
    Viewer().resize(700, 400);

    // The drag asks for 600 but stops at 490, which leaves the page 700 - 490 = 210 pixels. The
    // bar above the list ends there too: 108 + 382 = 490.
    Drag({231, 45}, 600);
    EXPECT_EQ(PlaceOf("HelpView"), QRect(490, 0, 210, 370));
    EXPECT_EQ(PlaceOf("StatusLabel"), QRect(493, 375, 191, 20));
    EXPECT_EQ(PlaceOf("TopNavBar"), QRect(108, 4, 382, 32));
    EXPECT_EQ(PlaceOf("HelpList"), QRect(-1, 44, 481, 326));
    Click("BtnSearch");
    EXPECT_EQ(PlaceOf("SearchField"), QRect(5, 44, 440, 22));
    EXPECT_EQ(PlaceOf("SearchBtn"), QRect(450, 44, 30, 22));

    // The window is now narrower than the divider's column. The page's width stops at 0 and the
    // divider stays at 490, so widening to 900 gives the page 900 - 490 = 410.
    Viewer().resize(400, 200);
    EXPECT_EQ(PlaceOf("HelpView"), QRect(490, 0, 0, 170));
    Viewer().resize(900, 600);
    EXPECT_EQ(PlaceOf("HelpView"), QRect(490, 0, 410, 570));
    EXPECT_EQ(PlaceOf("VertGrabber"), QRect(483, 300, 3, 24));

    Viewer().resize(400, 200);
    // Leaving the page 210 of 400 pixels would put the divider at 190, left of its lower bound.
    // The bound wins, and the divider stops at 240 instead of the requested 300.
    Drag({485, 100}, 300);
    EXPECT_EQ(PlaceOf("HelpView"), QRect(240, 0, 160, 170));
    EXPECT_EQ(PlaceOf("BtnUp"), QRect(10, 176, 16, 18));
}

TEST_F(HelpWindow, TabsAndArrowsShowWhatIsPossible)
{
    Open("a.htm");
    // Taken with one page in the history, when neither arrow has anywhere to go.
    const QImage plainBack = LookOf("BtnBack");
    const QImage plainNext = LookOf("BtnNext");
    ClickRow(1);
    EXPECT_NE(LookOf("BtnBack"), plainBack);
    Click("BtnBack");
    EXPECT_EQ(LookOf("BtnBack"), plainBack);
    EXPECT_NE(LookOf("BtnNext"), plainNext);

    const QImage selectedTab = LookOf("BtnContents");
    Search("nothing");
    EXPECT_NE(LookOf("BtnContents"), selectedTab);
    EXPECT_FALSE(Find(Viewer(), "BtnExpand").isVisible());
    Click("BtnContents");
    EXPECT_TRUE(Find(Viewer(), "BtnExpand").isVisible());
    EXPECT_EQ(Status(), "");
}

TEST_F(HelpWindow, ListButtonsWalkTheVisibleRowsAndStopAtTheEnds)
{
    Engine().Run();
    // No row is selected yet, so Up has nothing to move from and the home page stays.
    Click("BtnUp");
    EXPECT_EQ(Shown(), "Home");
    Click("BtnDown");
    Click("BtnUp");
    EXPECT_EQ(Rows(), "A* Same Same Tune nothing");
    // From A, three steps reach the last row and two more change nothing. The chapters passed on
    // the way have no page, so Page B stays on show.
    Click("BtnDown", 5);
    EXPECT_EQ(Rows(), "A Same Same Tune nothing*");
    EXPECT_EQ(Shown(), "Page B");

    // With the chapters open, the row above "Tune nothing" is D, one level down: Up follows the
    // visible rows, not the siblings.
    Click("BtnExpand", 2);
    Click("BtnUp");
    EXPECT_EQ(Rows(), "A Same Same -In/Out --C -D* Tune nothing");
    Click("BtnCollapse");
    EXPECT_EQ(Rows(), "A Same Same Tune nothing");

    Click("BtnSearch");
    Click("BtnDown");
    EXPECT_EQ(Shown(), "Page D");
}

TEST_F(HelpWindow, ListTextKeepsToItsSizesAndToInstalledFonts)
{
    // 17 lies above the largest size reached below, 16, and the list falls back to 11. The first
    // font isn't installed, so the alternative is used.
    Engine().FontSize = 17;
    Engine().FontName = "No Such Font";
    Engine().AltFont = "dejavu serif";
    Open("a.htm");
    EXPECT_EQ(List().font().family(), "dejavu serif");
    EXPECT_EQ(List().font().pixelSize(), 11);
    // Three steps down from 11 end at 9, and eight up from there end at 16. Other controls are
    // measured each time because the size is shared.
    Click("BtnSmaller", 3);
    EXPECT_EQ(List("IndexList").font().pixelSize(), 9);
    Click("BtnLarger", 8);
    EXPECT_EQ(Find(Viewer(), "SearchField").font().pixelSize(), 16);
}

TEST(ButtonShades, StayWithinTheColoursOfADarkDesktop)
{
    QPalette palette;
    // The light shade is 50 darker per channel and stops at 0: 30, 60, 90 gives 0, 10, 40.
    palette.setColor(QPalette::Light, {30, 60, 90});
    // The dark shade takes off 40. Red 39 can't give that much, so the colour is used unchanged,
    // while red 40 just can and gives 0, 20, 50.
    palette.setColor(QPalette::Mid, {39, 60, 90});
    EXPECT_EQ(ButtonArt(palette).LightShade, QColor(0, 10, 40));
    EXPECT_EQ(ButtonArt(palette).DarkShade, QColor(39, 60, 90));
    palette.setColor(QPalette::Mid, {40, 60, 90});
    EXPECT_EQ(ButtonArt(palette).DarkShade, QColor(0, 20, 50));
}

} // namespace
