/*
 * Works the help viewer the way a user does, with clicks, keys and searches, on small pages and
 * XML lists that the tests write into the help folder. After each step the state of the window is
 * read back as short text and compared. In the rows of a list, a dash stands for each level of
 * depth and a star marks the current entry. The history reads from newest to oldest, with a star
 * at the page shown. Whatever would leave the viewer, such as message boxes, web addresses and
 * beeps, is collected in desktop, so its lists also show that nothing unwanted happened.
 */
#include "help/HelpTest.h"

#include <QScrollBar>
#include <QTextBlock>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HelpPages : public HelpTest {
protected:
    // Opens a page that begins with this link, and gives a point on the link.
    static QPoint OpenPageWithLink(const QByteArray& address)
    {
        // The filler makes the page longer than the window, so that a jump to "end" can be seen in
        // the scroll bar.
        Put("a.htm", "<body><a href=\"" + address + "\">The link</a>" + Filler() + "<a name='end'>End</a></body>");
        Open("a.htm");
        // A new cursor stands before the first letter, at the left edge of the link. Ten pixels to
        // the right is on its text.
        return View().cursorRect(QTextCursor(View().document())).center() + QPoint(10, 0);
    }
    static void FollowLink(const QByteArray& address)
    {
        const QPoint link = OpenPageWithLink(address);
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, link);
    }
    static QByteArray Filler() { return QByteArray("<p>Filler</p>").repeated(100); }

    // The pieces of the page that have a background of their own.
    static QStringList Highlights()
    {
        QStringList pieces;
        for (QTextBlock block = View().document()->begin(); block.isValid(); block = block.next())
            for (const QTextLayout::FormatRange& range : block.textFormats())
                if (range.format.background().color() == QColor(0xFFFF66))
                    pieces << block.text().mid(range.start, range.length);
        return pieces;
    }
};

TEST_F(HelpPages, OnlyTheChaptersAboveThePageShownAreOpen)
{
    Open(kPageC);
    EXPECT_EQ(Rows(), "A Same Same -In/Out --C* -D Tune nothing");
    // Moving to a page outside the chapters closes those that were open for page C.
    Open("b.htm");
    EXPECT_EQ(Rows(), "A Same* Same Tune nothing");
    // A plain Run shows the home page, which has no row in the contents, so no row is marked.
    Engine().Run();
    EXPECT_EQ(Shown(), "Home");
    EXPECT_EQ(Rows(), "A Same Same Tune nothing");
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(HelpPages, AClickOpensAPageAndADoubleClickAChapter)
{
    Engine().Run();
    ClickRow(0);
    EXPECT_EQ(Shown(), "Page A");

    // Row 2 is the chapter called "Same". The single click selects it first, and the page must
    // stay as it is. The first use of this opens the chapter and the second closes it.
    const auto doubleClickChapter = [] {
        ClickRow(2);
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, MiddleOfRow("HelpList", 2));
    };
    doubleClickChapter();
    EXPECT_EQ(Shown(), "Page A");
    ClickRow(1);
    EXPECT_EQ(Shown(), "Page B");
    // A click on a page at the same level leaves the opened chapter open, unlike opening a page
    // directly.
    EXPECT_EQ(Rows(), "A Same* Same -In/Out -D Tune nothing");
    doubleClickChapter();
    EXPECT_EQ(Rows(), "A Same Same* Tune nothing");
}

TEST_F(HelpPages, TheContentsCanBeWorkedByKeyboard)
{
    Open("b.htm");
    // Down goes from the page to the chapter "Same", the asterisk opens everything below it, and
    // two more steps pass "In/Out" and reach C. Moving alone doesn't open a page. Only Return
    // does.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Asterisk, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(&List(), key);
    EXPECT_EQ(Rows(), "A Same Same -In/Out --C* -D Tune nothing");
    EXPECT_EQ(Shown(), "Page B");
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(HistoryMenu(), "C* Same");

    const auto pictureOf = [](const QTreeWidgetItem* row) { return row->icon(0).pixmap(16).toImage(); };
    // These keys open and close chapters, but the current row is page C. Its picture has to remain
    // the one of a page, like that of row 0. Images are compared because icons have no comparison
    // of their own.
    for (const Qt::Key key : {Qt::Key_Asterisk, Qt::Key_Minus}) {
        QTest::keyClick(&List(), key);
        EXPECT_EQ(pictureOf(List().currentItem()), pictureOf(List().topLevelItem(0))) << "still that of a page";
    }
}

TEST_F(HelpPages, EntriesOpenByTheirKind)
{
    Put("lxtoc.xml", R"(<helpbook><page name="Web" source="news://a.example/x"/><page name="Anchor" source="#x"/>
        <page name="Script" source="LXScript:Go"/><page name="Gone" source="gone.htm"/><page source="b.htm"/>
        <page name="Paper" source="a.pdf"/><page name="Picture" source="dot.png"/><page name="Text" source="a.txt"/>
        </helpbook>)");
    Put("a.pdf", "%PDF");
    Put("a.txt", "<b>Plain</b>\r\n  text");
    ASSERT_TRUE(Engine().IconPage.save(Engine().HelpFolder + "dot.png"));
    Open("a.htm");
    // Web address, anchor, script, missing file, page without a name and PDF: none of them
    // replaces page A, and only the web address goes to the desktop. The entry without a name
    // still takes up row 4, so the picture is row 6.
    for (int row = 0; row < 6; ++row)
        ClickRow(row);
    EXPECT_EQ(Shown(), "Page A");
    EXPECT_THAT(desktop.urls, ElementsAre(QUrl("news://a.example/x")));

    ClickRow(6);
    // A picture stands in the document's text as this single character.
    EXPECT_EQ(Shown(), QChar(QChar::ObjectReplacementCharacter));
    ClickRow(7);
    // A text file is shown as it is, so its tags stay visible and its blanks are kept.
    EXPECT_EQ(Shown(), "<b>Plain</b>\n  text");
    // The picture has left no entry in the history.
    EXPECT_EQ(HistoryMenu(), "Text* a.htm");
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(HelpPages, ALinkToAPartOfAPageIsFollowedRememberedAndSelected)
{
    Put(kPageC, "<body>Page C" + Filler() + "<a name='part'>Part</a></body>");
    // The link is encoded twice: "&amp;" belongs to HTML and "%20" to the address. Both have to be
    // undone to find the file.
    FollowLink("sub/it's%20c&amp;d.htm#part");
    EXPECT_TRUE(Shown().startsWith("Page C"));
    EXPECT_GT(View().verticalScrollBar()->value(), 0);
    EXPECT_EQ(Rows(), "A Same Same -In/Out --C* -D Tune nothing");
    EXPECT_EQ(HistoryMenu(), "C* A");

    // A jump within the page counts as a step of its own, so going back stays on the page and
    // returns to its start.
    FollowLink("#end");
    EXPECT_GT(View().verticalScrollBar()->value(), 0);
    Click("BtnBack");
    EXPECT_EQ(View().verticalScrollBar()->value(), 0);
}

TEST_F(HelpPages, LinksThatLeaveTheHelpShowInTheStatusLineAndKeepThePage)
{
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP://a.example/%7Ex", "HTTP://a.example/%7Ex"},
        {"LXScript:Go('x')", "Click to Run Script"},
    };
    for (const auto& [address, status] : cases) {
        const QPoint link = OpenPageWithLink(address);
        // The event is sent directly, so the hover doesn't depend on where the real mouse pointer
        // is.
        QMouseEvent hover(QEvent::MouseMove, link, link, Qt::NoButton, {}, {});
        QApplication::sendEvent(View().viewport(), &hover);
        EXPECT_EQ(Status(), status);
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, link);
        EXPECT_TRUE(Shown().startsWith("The link"));
    }
    // The status line shows the address as written, while QUrl treats "HTTP" as "http" and "%7E"
    // as "~". The script adds no address.
    EXPECT_THAT(desktop.urls, ElementsAre(QUrl("http://a.example/~x")));
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(HelpPages, WhatCannotBeShownIsReportedAndTheNextLinkStillCounts)
{
    const QString error = "The Help System's HTML Viewer encounted a problem.\nHTMLViewer.Error ";
    FollowLink("gone.htm");
    EXPECT_THAT(desktop.messages, ElementsAre(error + "(1): Cannot read " + InHome("Help/gone.htm")));

    Put("tone.wav", "RIFF");
    Put("lxtoc.xml", R"(<helpbook><page name="Tone" source="tone.wav"/></helpbook>)");
    OpenPageWithLink("b.htm");
    // This entry fails while the page with the link is on view. Tab and Return must then still
    // find and follow that link, and neither failure may appear in the history.
    ClickRow(0);
    EXPECT_EQ(desktop.messages.last(), error + "(2): Cannot show or play " + InHome("Help/tone.wav"));
    QTest::keyClick(&View(), Qt::Key_Tab);
    QTest::keyClick(&View(), Qt::Key_Return);
    EXPECT_EQ(Shown(), "Page B");
    EXPECT_EQ(HistoryMenu(), "b.htm* a.htm");
}

TEST_F(HelpPages, ANewPageGoesIntoTheHistoryWhereTheUserIs)
{
    Open("a.htm");
    EXPECT_EQ(HistoryMenu(), "");
    Click("BtnExpand");
    // With all chapters open, row 1 is "Same", row 4 is C and row 5 is D. Going back to "Same"
    // closes the chapters, so they have to be opened again before row 5 can be clicked.
    ClickRow(1);
    ClickRow(4);
    Click("BtnBack");
    EXPECT_EQ(Rows(), "A Same* Same Tune nothing");
    Click("BtnExpand");
    ClickRow(5);
    // D was opened from "Same" and stands directly after it. C, which had followed, is kept as the
    // newer entry.
    EXPECT_EQ(HistoryMenu(), "C D* Same A");

    // Two steps lead from D to A and the third has no effect. Likewise three steps forward reach C
    // and the fourth does nothing.
    Click("BtnBack", 3);
    EXPECT_EQ(Shown(), "Page A");
    Click("BtnNext", 4);
    EXPECT_EQ(HistoryMenu(), "C* D Same A");

    const QList<QAction*> items = Find<QMenu>(Viewer(), "LXHistoryMenu").actions();
    QFile::remove(InHome("Help/b.htm"));
    // Item 2 is "Same", whose file is gone. The failure must not move the place in the history: D
    // is then added after C, not after "Same".
    items[2]->trigger();
    items[1]->trigger();
    EXPECT_EQ(Shown(), "Page D");
    EXPECT_EQ(HistoryMenu(), "D* C D Same A");

    Click("BtnHome", 20);
    EXPECT_EQ(Shown(), "Home");
    // Twenty more pages would make 25 entries, but the menu holds 15.
    EXPECT_EQ(HistoryMenu().split(' ').size(), 15);
}

TEST_F(HelpPages, TheIndexKeepsItsOrderAndOpensWhatIsSelected)
{
    Open("b.htm");
    Click("BtnIndex");
    // The index keeps the order of its file and isn't sorted by name.
    EXPECT_EQ(Rows("IndexList"), "Zulu Alpha");
    ClickRow(0, "IndexList");
    EXPECT_EQ(Shown(), "Page D");
    EXPECT_EQ(Rows(), "A Same Same -In/Out -D* Tune nothing");
    // The first step goes from Zulu to Alpha, which shows page A. Alpha is the last topic, so the
    // second step changes nothing.
    Click("BtnDown", 2);
    EXPECT_EQ(HistoryMenu(), "A* D Same");
}

TEST_F(HelpPages, TypingScrollsTheIndexAndOpensNothing)
{
    // Eighty topics on either side leave enough rows for a match to be scrolled to the top. "Not
    // tuned" contains "tu" but doesn't begin with it, so it must not be found.
    const QByteArray others = QByteArray("<topic name='Not tuned' source='a.htm'/>").repeated(80);
    Put("lxindex.xml", "<i>" + others + "<topic name='Tuner'/><topic name='Tuning'/>" + others + "</i>");
    Open("b.htm");
    Click("BtnIndex");
    // Case is ignored, a text without a match leaves the list where it is, and an empty text
    // returns to the start. The item near the upper left corner is the topmost one in view.
    for (const auto& [text, topRow] :
         {std::pair{"tU", "Tuner"}, {"tuni", "Tuning"}, {"x", "Tuning"}, {"", "Not tuned"}}) {
        Find<QLineEdit>(Viewer(), "IndexField").setText(text);
        EXPECT_EQ(List("IndexList").itemAt(5, 5)->text(0), topRow) << text;
    }
    EXPECT_EQ(Shown(), "Page B");
}

TEST_F(HelpPages, SearchListsHitsInContentsOrderAndHighlightsThem)
{
    ASSERT_TRUE(Engine().IconPage.save(Engine().HelpFolder + "sub/dot.png"));
    Open("a.htm");
    Search("tune", Qt::Key_Enter);
    EXPECT_EQ(Rows("SearchList"), "");
    Search("atu");
    EXPECT_EQ(Rows("SearchList"), "Same");
    Search("tune");
    // Hits come in the order of the contents. The search itself opens none of them, and its term
    // stays selected so that typing replaces it.
    EXPECT_EQ(Rows("SearchList"), "C D");
    EXPECT_EQ(Find<QLineEdit>(Viewer(), "SearchField").selectedText(), "tune");
    EXPECT_EQ(Shown(), "Page A");

    ClickRow(0, "SearchList");
    EXPECT_THAT(Highlights(), ElementsAre("TUNE"));
    // The picture lies next to page C in "sub", so its address has to be resolved from the page's
    // folder and not from the top of the help.
    EXPECT_FALSE(View().document()->resource(QTextDocument::ImageResource, QUrl("dot.png")).isNull());
}

TEST_F(HelpPages, SettingsSwitchOffHighlightsAndFullText)
{
    Engine().ShowSearchHighlights = false;
    Engine().Run(LumidexEngine::SearchTerm{"tune"});
    EXPECT_TRUE(Shown().startsWith("Page C: Tune"));
    Engine().UseFullTextSearch = false;
    Engine().Run(LumidexEngine::SearchTerm{"tune"});
    // Without the text of the pages, C is no longer found.
    EXPECT_EQ(Rows("SearchList"), "D");
}

TEST_F(HelpPages, SearchAnswersBlankFruitlessAndReservedTerms)
{
    Open("a.htm");
    // The name of a page's file isn't searched.
    Search("a.htm");
    EXPECT_EQ(Status(), "Sorry, No Matches Were Found.");
    EXPECT_EQ(desktop.beeps, 1);
    Search("  ");
    EXPECT_EQ(Status(), "");
    EXPECT_THAT(desktop.messages,
                ElementsAre(kProblem + "Please enter a keyword or phrase that you wish to search for."));

    // This term opens a message instead of a search. The message makes an offer that is declined
    // at first. When it is accepted, the button repeats the same term and one address is opened.
    Search("Lumidex Credits");
    EXPECT_TRUE(desktop.messages.last().startsWith("Lumidex 4.0\n"));
    EXPECT_THAT(desktop.urls, IsEmpty());
    desktop.acceptsOffers = true;
    Click("SearchBtn");
    EXPECT_EQ(desktop.urls.size(), 1);
}

TEST_F(HelpPages, OpeningAtASearchShowsTheFirstHitOrElseHome)
{
    Engine().Run(LumidexEngine::SearchTerm{"tune"});
    EXPECT_TRUE(List("SearchList").isVisible());
    EXPECT_EQ(Rows("SearchList"), "C D");
    EXPECT_THAT(Highlights(), ElementsAre("TUNE"));

    // Both entries can be found by name, but neither can be shown in the viewer. The names of the
    // root elements don't matter.
    Put("lxtoc.xml", R"(<b><page name="Web" source="http://a.example"/><page name="Gone" source="gone.htm"/></b>)");
    for (const auto& [term, found] : {std::pair{" ", false}, {"nothing", false}, {"gone", true}, {"web", true}}) {
        Engine().Run(LumidexEngine::SearchTerm{term});
        EXPECT_EQ(Shown(), "Home") << term;
        // An empty status tells a hit that can't be shown from a term without hits. Home is shown
        // in both cases, and unlike a search typed in the window, a blank term brings up no
        // message.
        EXPECT_EQ(Status(), found ? "" : "Sorry, No Matches Were Found.") << term;
    }
    EXPECT_THAT(desktop.urls, ElementsAre(QUrl("http://a.example")));
    EXPECT_THAT(desktop.messages, IsEmpty());
}

} // namespace
