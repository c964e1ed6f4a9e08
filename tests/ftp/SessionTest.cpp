// A session's ports, queues and paths.
#include "FTPTest.h"

namespace {

// The using declarations make these members public, so the tests can call them directly.
struct OpenedUp : Session {
    using Session::AddFile, Session::GetNextFolderItem, Session::DeleteFileName, Session::DeleteLocalFile;
    using Session::CalcSessionTime, Session::CancelFTPSession, Session::VerifyNoLogin;
    using Session::CalculatePassiveAddress, Session::CalculatePassivePort;
};

TEST(FTPSession, DataPortsCycleThroughTheirRange)
{
    Session session;
    EXPECT_THAT(session.DataPort, testing::AllOf(testing::Ge(30003), testing::Le(30099)));
    session.DataPort = 30099;
    // From 30099 the port goes to 30100, the last of the range, then back to 30003, the first.
    for (const int port : {30100, 30003, 30004}) {
        session.NextDataPort();
        EXPECT_EQ(session.DataPort, port);
    }
    // A range of one port stays where it is, even at 65535, the highest port there is.
    session.SetDataPortRange(65535, 65535);
    session.NextDataPort();
    EXPECT_EQ(session.DataPort, 65535);
}

TEST(FTPSession, ReadsAPassiveReply)
{
    // The last two numbers are the port: 117 * 256 + 49 = 30001.
    const QString reply = "227 Entering Passive Mode (192,168,1,2,117,49).";
    EXPECT_EQ(OpenedUp::CalculatePassivePort(reply), 30001);
    EXPECT_EQ(OpenedUp::CalculatePassiveAddress(reply), "192.168.1.2");
    // Blanks between the numbers and a missing bracket are accepted: 4 * 256 + 1 = 1025.
    EXPECT_EQ(OpenedUp::CalculatePassivePort("227 ok (10,0,0,1, 4, 1"), 1025);
}

TEST(FTPSession, QueuesAreLastInFirstOut)
{
    OpenedUp session;
    for (const char* name : {"a", "B", "b", "c"}) {
        session.AddFileName(name);
        session.AddFile(QFileInfo(name));
    }
    // Removes "B" as well, because file names are matched here without regard to case. The folder
    // items are a separate queue and keep all four.
    session.DeleteFileName("b");
    for (const char* name : {"c", "a", ""})
        EXPECT_EQ(session.GetNextFileName(), name);
    for (const char* name : {"c", "b", "B", "a"})
        EXPECT_EQ(session.GetNextFolderItem().value().fileName(), name);
    // An empty queue of folder items gives no value, where the queue of names gives an empty
    // string.
    EXPECT_FALSE(session.GetNextFolderItem());
}

TEST(FTPSession, ALocalItemSetsTheFolderAndOnlyItsFilesCanBeDeleted)
{
    const QTemporaryDir top;
    PutFile(top.filePath("fw/f.hex"), "1");
    PutFile(top.filePath("outside"), "1");
    OpenedUp session;
    // A folder becomes the local directory and queues nothing. A file sets its parent folder and
    // queues its own name.
    for (const auto& [item, queued] : {std::pair{"fw", ""}, {"fw/f.hex", "f.hex"}}) {
        session.SetLocalFolderItem(QFileInfo(top.filePath(item)));
        EXPECT_EQ(session.GetLocalDirectoryPathName(), top.filePath("fw/"));
        EXPECT_EQ(session.GetNextFileName(), queued);
    }

    session.DeleteLocalFile(QString("f.hex"));
    // This path leads out of the local folder, so the file must survive.
    session.DeleteLocalFile(QString("../outside"));
    EXPECT_FALSE(QFile::exists(top.filePath("fw/f.hex")));
    EXPECT_TRUE(QFile::exists(top.filePath("outside")));
}

TEST(FTPSession, KnowsItsAgeAndWhetherItHasALogin)
{
    // Declared before the session, so that the session's starting time is already read from this
    // clock.
    FakeClock clock;
    OpenedUp session;
    clock.Sleep(1500ms);
    EXPECT_EQ(session.CalcSessionTime(), 1.5);
    EXPECT_TRUE(session.VerifyNoLogin());
    // A password alone is enough to count as a login.
    session.SetLoginInfo("", "", "word");
    EXPECT_FALSE(session.VerifyNoLogin());
}

TEST(FTPSession, TheFinalTextDecidesTheOutcome)
{
    OpenedUp session;
    const auto status = std::make_shared<Recorder>(&session);
    session.FTPStatusInstance = status;
    // The text is compared with its case and full stop: "directory created." is a success,
    // "Directory Created" a failure. The callers' exact wording therefore matters.
    for (const char* text : {"directory created.", "Directory Created", ""})
        session.EndFTPSession(text);
    session.CancelFTPSession("");
    // Four calls leave three outcomes, so one of the two empty texts is passed over without a
    // report.
    EXPECT_EQ(status->outcomes, (QStringList{"OK directory created.", "FAILED Directory Created", "FAILED "}));
}

} // namespace
