/*
 * Copies firmware from servers on the loopback address and checks the status lines, the folder and
 * the revisions shown. The download is tested in two forms: CopyFrom() presses the button, and its
 * error numbers are curl's, while Run() calls the page's own FTP client. Download serves files in
 * real time; StalledDownload never answers and runs on the fixture's clock. Tests of failures
 * mostly end in ExpectFolderAsItWas(), since a failed copy must not cost the user the old files.
 */
#include "dialogs/LicenseViewLinux.h"
#include "firmware/FirmwareFixture.h"
#include "firmware/FirmwarePage.h"
#include "support/FtpServer.h"

#include <QAction>
#include <QDir>
#include <QTextEdit>

#include <netinet/in.h>
#include <unistd.h>

namespace {

const QString kNothingNewer = "Your folder has the most recent ZEPH100 firmware files from Quendral.";

// The folder holds revision 01.20 with its notes.
class DownloadTest : public FirmwareTest {
protected:
    void SetUp() override
    {
        // Makes curl ignore any proxy set in the environment, which could not reach this machine's
        // loopback address.
        qputenv("no_proxy", "*");
        m_old.PutInto(folder);
        Start();
    }

    // The press returns only when the copy has ended, so the results can be checked right after
    // it. The "Connecting" line is taken off the list, and callers see only what followed.
    void CopyFrom(quint16 port)
    {
        statusLines.clear();
        Globals.m_FirmwareServer = "127.0.0.1:" + QString::number(port);
        Press(*window, "CopyNewFilesButton");
        EXPECT_TRUE(Enabled("CopyNewFilesButton"));
        EXPECT_EQ(statusLines.takeFirst(),
                  "Connecting to " + Globals.m_FirmwareServer + ". Please be patient, this takes a few seconds.");
    }

    void ExpectFolderAsItWas()
    {
        // Hidden entries are listed too, so a leftover temporary file fails the check whatever its
        // name.
        EXPECT_THAT(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    ElementsAre(m_old.FileName(), "zeph100fwnotes.rtf"));
        EXPECT_EQ(FileContent(folder + "zeph100fwnotes.rtf"), m_old.ReleaseNotes());
        EXPECT_EQ(Available(), "01.20");
    }

private:
    // Revisions are given as one number: 120 is 01.20, and 200 is 02.00.
    const SampleFirmware m_old{120};
};

// A server that takes the connection and says nothing. Waiting for it costs no time.
class StalledDownload : public DownloadTest {
protected:
    StalledDownload()
    {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system choose a free one, which getsockname() reads back. Nothing calls
        // accept(): the kernel completes the connection from the listen queue, so the client
        // connects and then hears nothing.
        EXPECT_TRUE(bind(server, name, size) == 0 && listen(server, 1) == 0 && getsockname(server, name, &size) == 0);
        port = ntohs(address.sin_port);
    }
    ~StalledDownload() override { close(server); }

    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    quint16 port = 0;
};

// A real server, in real time.
class Download : public DownloadTest {
protected:
    Download() { QDir().mkpath(served); }

    Clock realClock;
    Seam<Clock> realTime{realClock};
    const QString served = home.path() + kServerFirmwareFolder;
    // Optional, so that a test can take the server away in the middle of a transfer.
    std::optional<FtpServer> server{home.path()};
};

TEST_F(Download, BringsTheNewestFileAndItsNotesOnce)
{
    // As large as the flash memory, so the size limit that stops an endless file has to let this
    // one through.
    const SampleFirmware newest{124, BootLoader::kFlashSize};
    SampleFirmware{121}.PutInto(served);
    // Put in last, because both revisions write the same notes file and those of 01.24 have to
    // remain.
    newest.PutInto(served);
    // If curl read the user's own settings, this would add text to the output that the program
    // evaluates.
    PutFile(InHome(".curlrc"), "write-out = \"not firmware\"\n");
    CopyFrom(server->Port());

    EXPECT_THAT(statusLines.first(5),
                ElementsAre("Connected to Quendral server.", "Copying files to \"" + folder + '"',
                            "Copied \"zeph100fw0124.hex\" from Quendral", "Copied \"zeph100fwnotes.rtf\" from Quendral",
                            "Copied 2 files from Quendral."));
    EXPECT_EQ(statusLines.last(), "Ready");
    EXPECT_TRUE(FileContent(folder + newest.FileName()) == newest.HexFile());
    EXPECT_FALSE(QFile::exists(folder + "zeph100fw0121.hex"));
    EXPECT_EQ(Available(), "01.24");

    Find<QAction>(*window, "HelpReleaseNotes").trigger();
    const QWidget* notes = LicenseViewLinux::Existing();
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->windowTitle(), "ZEPH100 Firmware Release Notes");
    EXPECT_TRUE(Find<QTextEdit>(*notes, "RtfEditField1").toPlainText().startsWith("ZEPH100 firmware 01.24"));

    // With nothing to copy, the amplifier is still asked for its revision; its silence has to
    // clear the one shown before.
    amplifier.silent = true;
    CopyFrom(server->Port());
    EXPECT_THAT(statusLines, ElementsAre(kNothingNewer, "ZEPH100 is not responding.", "Ready"));
    EXPECT_EQ(Installed(), "--");
}

TEST_F(Download, CountsOnlyWhatArrivedAndWasStored)
{
    // Capitals and a three-digit number are accepted as 01.24. No notes are served, so curl
    // reports 78, file not found, and only one file counts.
    PutFile(served + "ZEPH100FW124.HEX", SampleFirmware().HexFile());
    CopyFrom(server->Port());
    EXPECT_THAT(statusLines, Contains("Unable to copy file \"zeph100fwnotes.rtf\". Error: 78"));
    EXPECT_THAT(statusLines, Contains("Copied 1 files from Quendral."));
    EXPECT_EQ(Available(), "01.24");

    SampleFirmware{125}.PutInto(served);
    onStatusLine = [&](const QString& line) {
        // A folder under the file's name makes storing it fail with curl's write error 23,
        // although the server can send it. The notes are served as well, yet the count stays 0.
        if (line.startsWith("Connected"))
            QDir().mkpath(folder + "zeph100fw0125.hex");
    };
    CopyFrom(server->Port());
    EXPECT_THAT(statusLines, Contains("Unable to copy file \"zeph100fw0125.hex\". Error: 23"));
    EXPECT_THAT(statusLines, Contains("Copied 0 files from Quendral."));
}

TEST_F(Download, HostileNamesDontCount)
{
    // The names hold shell syntax, a curl range, an escaped path, an option and a fragment. Their
    // numbers, 994 to 999, are all above 120, so any name that was accepted would be taken as the
    // newest.
    for (const char* name : {"zeph100fw999;touch x;.hex", "zeph100fw998$(touch x).hex", "zeph100fw997[1-2].hex",
                             "zeph100fw996%2F..%2Fx.hex", "zeph100fw995 -o x.hex", "zeph100fw994#.hex"})
        PutFile(served + name, "x");
    CopyFrom(server->Port());
    EXPECT_EQ(statusLines.first(), kNothingNewer);
    ExpectFolderAsItWas();
}

TEST_F(Download, AFileWithoutEndIsGivenUp)
{
    SampleFirmware().PutInto(served);
    // Extends the file to 2^30 bytes, far beyond any firmware, and curl gives up with 63, file too
    // large.
    ASSERT_TRUE(QFile::resize(served + "zeph100fw0123.hex", 1 << 30));
    CopyFrom(server->Port());
    EXPECT_THAT(statusLines, Contains("Unable to copy file \"zeph100fw0123.hex\". Error: 63"));
    ExpectFolderAsItWas();
}

TEST_F(Download, StaysWithTheFolderForWhichItBegan)
{
    SampleFirmware{124}.PutInto(served);
    // The other folder already holds 02.00. The copy must still land in the folder it began with,
    // while the page shows the revision of the newly chosen one.
    SampleFirmware{200}.PutInto(desktop.choice.emplace(InHome("other")));
    onStatusLine = [&](const QString& line) {
        if (line.startsWith("Connecting"))
            Press(*window, "BrowseButton");
    };
    CopyFrom(server->Port());
    EXPECT_TRUE(QFile::exists(folder + "zeph100fw0124.hex"));
    EXPECT_EQ(Available(), "02.00");
}

TEST_F(Download, ACutOffTransferAndARefusedConnectionLeaveTheFolderAsItWas)
{
    // Kept because the second attempt needs the port after the server is gone.
    const quint16 port = server->Port();
    SampleFirmware().PutInto(served);
    ASSERT_TRUE(QFile::resize(served + "zeph100fw0123.hex", 1 << 30));
    Globals.m_Verbose = true;
    onStatusLine = [&](const QString& line) {
        // Verbose output brings curl's own lines into the status lines. This one shows that data
        // is flowing, so the server vanishes in mid-transfer and curl reports 18, a partial file.
        if (line.contains("bytes data]"))
            server.reset();
    };
    CopyFrom(port);
    EXPECT_THAT(statusLines, Contains("Unable to copy file \"zeph100fw0123.hex\". Error: 18"));
    EXPECT_THAT(statusLines.filter("Copied"), ElementsAre("Copied 0 files from Quendral."));
    EXPECT_THAT(statusLines.filter("#"), IsEmpty());
    ExpectFolderAsItWas();

    // Nothing listens on the port now, so the connection is refused, which is curl's error 7.
    CopyFrom(port);
    EXPECT_THAT(statusLines, ElementsAre("Unable to connect to Quendral server. Error: 7"));
    ExpectFolderAsItWas();
}

// The same server, visited with our own FTP client.
class FTPDownload : public Download {
protected:
    void Run(const QString& address)
    {
        statusLines.clear();
        Globals.m_FirmwareServer = address;
        // Disabled by hand, since no button is pressed here; the check below then proves that the
        // action enables it again.
        Find(*window, "CopyNewFilesButton").setEnabled(false);
        window->findChild<FirmwarePage*>()->FTPTimer_Action();
        EXPECT_TRUE(Enabled("CopyNewFilesButton"));
    }

    QString Copied(int count) const
    {
        return "Copied " + QString::number(count) + " files from Quendral to \"" + folder + '"';
    }
};

TEST_F(FTPDownload, BringsTheNewestPlainlyNamedFileAndItsNotesOnce)
{
    const SampleFirmware newest{124};
    newest.PutInto(served);
    // The content is good and 999 would beat 124, so only the name can rule this file out.
    PutFile(served + "zeph100fw999;x.hex", newest.HexFile());
    Run(server->Address());
    EXPECT_THAT(statusLines.mid(1, 5),
                ElementsAre("Connected to Quendral server.", "Copying files to \"" + folder + '"',
                            "Copied \"zeph100fw0124.hex\" from Quendral", "Copied \"zeph100fwnotes.rtf\" from Quendral",
                            Copied(2)));
    EXPECT_THAT(statusLines, Contains("ZEPH100 revision 01.19. RS-232 speed 38400 bps."));
    EXPECT_TRUE(FileContent(folder + newest.FileName()) == newest.HexFile());
    EXPECT_EQ(FileContent(folder + "zeph100fwnotes.rtf"), newest.ReleaseNotes());
    EXPECT_EQ(Available(), "01.24");
    // "Ready" can come after Run() has returned, so it is waited for.
    EXPECT_TRUE(WaitUntil([&] { return statusLines.contains("Ready"); }, 60s));

    amplifier.silent = true;
    Run(server->Address());
    EXPECT_THAT(statusLines, testing::IsSupersetOf<QString>({kNothingNewer, "ZEPH100 is not responding."}));
    EXPECT_EQ(Installed(), "--");
}

TEST_F(FTPDownload, CountsOnlyWhatArrivedAndVerified)
{
    // Without its last 13 characters the file still arrives completely as far as FTP can tell;
    // only verification finds it out. Three attempts are made, and each deletes its copy.
    PutFile(served + "zeph100fw0124.hex", SampleFirmware().HexFile().chopped(13));
    Run(server->Address());
    EXPECT_THAT(statusLines, Contains("Deleted file \"zeph100fw0124.hex\"").Times(3));
    EXPECT_THAT(statusLines, testing::IsSupersetOf<QString>({"Unable to copy file \"zeph100fw0124.hex\"", Copied(0)}));
    ExpectFolderAsItWas();

    // The server lists it, but can't send it.
    QDir().mkpath(served + "zeph100fw0125.hex");
    Run(server->Address());
    EXPECT_THAT(statusLines, Contains("Delete failed on \"zeph100fw0125.hex\". Error 2.").Times(3));
    EXPECT_THAT(statusLines.filter("Copied"), ElementsAre(Copied(0)));
    ExpectFolderAsItWas();

    // A good file that has come by another way since the last look at the folder is no copy.
    SampleFirmware{125}.PutInto(folder);
    Run(server->Address());
    EXPECT_THAT(statusLines.filter("Copied"), ElementsAre(Copied(0)));
}

TEST_F(FTPDownload, EndsWithTheMainWindowAndLeavesNoPartOfAFile)
{
    SampleFirmware().PutInto(served);
    ASSERT_TRUE(QFile::resize(served + "zeph100fw0123.hex", 1 << 30));
    // Looks every millisecond for the partly written file, so the window closes while the transfer
    // is under way.
    Timer watch{1ms};
    QObject::connect(&watch, &Timer::Action, [&] {
        if (QFile::exists(folder + "zeph100fw0123.hex"))
            window->close();
    });
    watch.StartRepeating();
    Run(server->Address());
    EXPECT_THAT(desktop.messages, IsEmpty());
    ExpectFolderAsItWas();
}

TEST_F(FTPDownload, SaysWhichStepFailed)
{
    const QString address = server->Address();
    QDir(served).removeRecursively();
    // Each run gets one step further back: first the directory is missing, then the server goes
    // after the directory change so that the listing fails, and last there is no server to log on
    // to.
    Run(address);

    QDir().mkpath(served);
    Globals.m_Verbose = true;
    onStatusLine = [&](const QString& line) {
        if (line == "Directory Change Complete.")
            server.reset();
    };
    Run(address);
    Run(address);
    EXPECT_THAT(desktop.messages,
                ElementsAre("Could not find /ZEPH/firmware directory on Quendral server",
                            "Error getting directory listing from ftp server.", "Logon to Quendral FTP server failed"));
    ExpectFolderAsItWas();
}

TEST_F(StalledDownload, EndsAfterAMinuteWithTheWindowLiveMeanwhile)
{
    const Duration start = Now();
    // Halfway through the wait the amplifier is asked for its revision. The answer comes before
    // the timeout, curl's error 28, which shows that the window still handles its buttons.
    clock.After(30s, [&] { Press(*window, "GetRevButton"); });
    CopyFrom(port);
    EXPECT_THAT(statusLines, ElementsAre("ZEPH100 revision 01.19. RS-232 speed 38400 bps.",
                                         "Unable to connect to Quendral server. Error: 28"));
    EXPECT_EQ(Now() - start, 60s);
    ExpectFolderAsItWas();
}

TEST_F(StalledDownload, DoesntDisturbALoadInWhichItsMinuteRunsOut)
{
    // The load starts 2 s before the 60 s run out, so the timeout falls within it. The load must
    // complete once, and the failure is reported only after its "Ready".
    clock.After(58s, [&] { Press(*window, "SendZEPHButton"); });
    CopyFrom(port);
    EXPECT_EQ(statusLines.count("Firmware load is complete"), 1);
    EXPECT_THAT(statusLines.last(2), ElementsAre("Ready", "Unable to connect to Quendral server. Error: 28"));
}

TEST_F(StalledDownload, EndsWithTheMainWindow)
{
    const Duration start = Now();
    clock.After(5s, [&] { window->close(); });
    CopyFrom(port);
    // Exactly 5 s, not 60: closing the window ends the wait at once.
    EXPECT_EQ(Now() - start, 5s);
}

TEST_F(StalledDownload, ThroughOurOwnClientEndsWithTheMainWindowToo)
{
    const Duration start = Now();
    clock.After(5s, [&] { window->close(); });
    Globals.m_FirmwareServer = "127.0.0.1:" + QString::number(port);
    window->findChild<FirmwarePage*>()->FTPTimer_Action();
    EXPECT_EQ(Now() - start, 5s);
    // Ending because the window closed is not a failed logon, so no message may appear.
    EXPECT_THAT(desktop.messages, IsEmpty());
}

} // namespace
