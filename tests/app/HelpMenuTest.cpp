/*
 * Checks the two ways to the help from the main window's menu: the built-in viewer, and the web
 * browser with its fallback message. The desktop fixture records the addresses and messages
 * instead of opening them.
 */
#include "app/MainWindowFixture.h"
#include "help/LumidexGlobals.h"
#include "help/LumidexViewer.h"
#include "state/Globals.h"

#include <QAction>
#include <QTextBrowser>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(MainWindowTest, HelpOpensOnItsMainPageAndOutlivesTheMainWindow)
{
    LumidexGlobals.Lumidex = std::make_unique<LumidexEngine>();
    Start();
    Find<QAction>(*window, "HelpZEPHUtilHelp").trigger();
    // This closes the window without destroying it, as the fixture still holds the object.
    window->close();

    const LumidexViewer* help = LumidexViewer::Existing();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(Find<QTextBrowser>(*help, "HelpView").documentTitle(), "Welcome to ZEPH Utility");
}

TEST_F(MainWindowTest, HelpInBrowserSaysSoWhenNoBrowserStarts)
{
    Start();
    const QUrl page = QUrl::fromLocalFile(Globals.appHelpFolder + "ZEPHUtility.htm");
    Find<QAction>(*window, "HelpInBrowser").trigger();
    EXPECT_THAT(desktop.urls, ElementsAre(page));
    EXPECT_THAT(desktop.messages, IsEmpty());

    desktop.browserStarts = false;
    Find<QAction>(*window, "HelpInBrowser").trigger();
    // The browser is tried again after the earlier success, and only the failure brings up a
    // message, which gives the page's path for opening by hand.
    EXPECT_EQ(desktop.urls.size(), 2);
    EXPECT_EQ(desktop.messages, QStringList("No web browser could be started.\nThe help is this page:\n" +
                                            page.toLocalFile() + "\nHelp > ZEPH Utility Help shows it here."));
}

} // namespace
