#include "app/MainWindowFixture.h"
#include "help/LumidexGlobals.h"
#include "help/LumidexViewer.h"

#include <QAction>
#include <QTextBrowser>

namespace {

TEST_F(MainWindowTest, HelpOpensOnItsMainPageAndOutlivesTheMainWindow)
{
    LumidexGlobals.Lumidex = std::make_unique<LumidexEngine>();
    Start();
    Find<QAction>(*window, "HelpZEPHUtilHelp").trigger();
    window->close();

    const LumidexViewer* help = LumidexViewer::Existing();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(Find<QTextBrowser>(*help, "HelpView").documentTitle(), "Welcome to ZEPH Utility");
}

} // namespace
