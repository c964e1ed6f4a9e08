// An FTP session's reports, as the rest of the program sees them.
#include "app/FTPWiring.h"

#include "ftp/FTPSessionClass.h"
#include "state/Globals.h"
#include "support/Fixtures.h"
#include "support/FtpServer.h"

namespace {

using FTPWiringTest = ProgramTest;

TEST_F(FTPWiringTest, ReportsReachTheStatusLogTheFlagsAndTheScreen)
{
    PutFile(InHome("server/a.hex"), "content");
    const FtpServer server(InHome("server"));
    WireFTPClient();
    // Only a name for the status lines; the session itself connects to 127.0.0.1.
    Globals.m_FirmwareServer = "host";
    Globals.m_FolderPath = InHome("");
    Globals.FTPFile = "a.hex";

    FTPSessionClass session;
    session.SetLoginInfo("127.0.0.1", "anonymous", "word");
    session.CommandPort = server.Port();
    session.SetLocalDirectoryPathName(Globals.m_FolderPath);
    session.SetServerDirectoryPathName("/elsewhere");
    const auto run = [&](void (FTPSessionClass::*operation)()) {
        // Cleared before the operation starts, or the true left by the previous one would end the
        // wait at once.
        Globals.FTPDone = false;
        session.AddFileName("a.hex");
        (session.*operation)();
        WaitUntil([] { return Globals.FTPDone; });
    };

    for (const auto operation :
         {&FTPSessionClass::Logon, &FTPSessionClass::GetSingleFile, &FTPSessionClass::GetSingleFile})
        run(operation);
    EXPECT_FALSE(Globals.FTPError);
    run(&FTPSessionClass::DeleteDir);
    run(&FTPSessionClass::Logoff);
    // The failed DeleteDir set the flag, and the Logoff after it must not clear it.
    EXPECT_TRUE(Globals.FTPError);

    EXPECT_EQ(desktop.messages, QStringList{"oops /"});
    const QString copied = "Copied \"a.hex\" from Quendral";
    // The file is fetched twice to show that the line naming the folder appears once for the
    // session's copies, while each copied file gets a line of its own.
    EXPECT_EQ(statusLines, (QStringList{"Connecting to host. Please be patient, this takes a few seconds.",
                                        "Connected to Quendral server.",
                                        "Copying files to \"" + Globals.m_FolderPath + '"', copied, copied, "Ready"}));
}

} // namespace
