// How a session's reports are worded for the status log.
#include "FTPTest.h"

namespace {

using StatusTest = ScriptedTest;

// The five operations run on one session, and each one's entry in failures is awaited before the
// next starts. The fourth is the second download of a.hex, which the server refuses, hence the
// single true.
TEST_F(StatusTest, AFirmwareDownloadShowsFewLinesAndTheRestOnlyIfVerbose)
{
    QStringList shown;
    QStringList verbose;
    QList<bool> failures;
    bool retrieved = false;
    FTPHooks.setStatusText = [&](const QString& text, bool verboseOnly) { (verboseOnly ? verbose : shown) << text; };
    FTPHooks.finished = [&](bool failed) { failures << failed; };
    // True for the first retrieval and false from then on, so "Copying files to" is expected once
    // although two downloads run.
    FTPHooks.noteRetrieval = [&] { return !std::exchange(retrieved, true); };
    FTPHooks.serverName = [] { return "host"; };
    FTPHooks.fileName = [] { return "a.hex"; };
    FTPHooks.folderPath = [] { return "/fw/"; };
    session.SetStatusReporting(true);
    // The handler replaces itself: the first RETR gets the content, the next a 550.
    server.On("RETR", [this] {
        server.Deliver("content");
        server.On("RETR", "550 No");
    });

    for (const auto operation :
         {&Session::Logon, &Session::ChangeDir, &Session::GetSingleFile, &Session::GetSingleFile, &Session::Logoff}) {
        // Taken before Start, so that an operation which finishes within that call is counted too.
        const qsizetype before = failures.size();
        Start(operation, {"a.hex"});
        Await([&] { return failures.size() > before; });
    }

    EXPECT_THAT(failures, testing::ElementsAre(false, false, false, true, false));
    EXPECT_EQ(shown, (QStringList{"Connecting to host. Please be patient, this takes a few seconds.",
                                  "Connected to Quendral server.", "Copying files to \"/fw/\"",
                                  "Copied \"a.hex\" from Quendral", "Ready"}));
    EXPECT_EQ(verbose.mid(0, 7), (QStringList{"220 Ready", "USER owner", "Send UserID", "331 Password, please", "PASS",
                                              "Send Password", "230 Welcome"}));
    // Two downloads run, but the command is expected in the log once.
    EXPECT_EQ(verbose.count("RETR a.hex"), 1);
    EXPECT_TRUE(verbose.contains("Error: 550 No\n"));
}

TEST(FormatBytes, ChangesUnitJustAboveEachThreshold)
{
    // The limits belong to the smaller unit: 1024 is still given in bytes and 1,048,576 still in
    // KB. 1,572,864 is 1.5 times 1,048,576.
    const std::pair<qint64, const char*> cases[]{{0, "0 bytes"},         {1024, "1024 bytes"},  {1025, "1 KB"},
                                                 {1'048'576, "1024 KB"}, {1'048'577, "1.0 MB"}, {1'572'864, "1.5 MB"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(FTPStatusClass::FormatBytes(count), text);
}

} // namespace
