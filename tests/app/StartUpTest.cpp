/*
 * Checks what start-up leaves on disk: its folders and the remembered choices after a normal run,
 * and nothing at all when the licence is missing. Preferences written by one window are read back
 * by a second.
 */
#include "app/Window1.h"
#include "state/Globals.h"
#include "support/LinkFixture.h"

#include <QAction>
#include <QDir>

namespace {

using testing::IsEmpty;
using StartUp = AmplifierTest;

TEST_F(StartUp, CreatesItsFoldersAndRemembersChoices)
{
    // First at 1 skips the agreement, and 17 is no valid tab, so start-up falls back to the Port
    // tab.
    PutFile(VellEasyPrefs::Path(), "First\n1\nTab\n17\n");
    {
        Window1 window;
        window.Event_Open();
        EXPECT_EQ(Globals.m_TabPanel, Tab::Port);
        EXPECT_EQ(Globals.m_FolderPath, InHome("Quendral/ZEPH_Firmware/"));
        EXPECT_TRUE(QDir(Globals.m_FolderPath).exists());
        EXPECT_TRUE(QDir(InHome("Quendral/ZEPH_Configuration")).exists());
        Find<QAction>(window, "ViewTrace").trigger();
        Find<QAction>(window, "FileQuit").trigger();
        EXPECT_FALSE(window.isVisible());
    }
    // Cleared by hand, so that only the saved preferences can turn it on again.
    Globals.m_TraceMode = false;
    Window1 window;
    window.Event_Open();
    EXPECT_TRUE(Globals.m_TraceMode);
}

TEST_F(StartUp, WithoutTheLicenceSaysSoAndWritesNothing)
{
    Globals.appHelpFolder = InHome("Help/");
    Window1 window;
    window.Event_Open();
    DoEvents(250ms);
    window.close();
    EXPECT_EQ(desktop.messages,
              QStringList("ERROR: File not found! (License.rtf)\nThe HELP folder must be in the same\n"
                          "location as the ZEPH Utility app."));
    // Hidden entries are listed too, so a hidden preferences file would also be noticed.
    EXPECT_THAT(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), IsEmpty());
}

} // namespace
