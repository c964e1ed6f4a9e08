// What real servers won't do on demand: odd replies, odd timing, silence and hostile names.
#include "FTPTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>

namespace {

using DriverTest = ScriptedTest;

const QString kChanged = "OK Directory Change Complete.";

TEST_F(DriverTest, EachOperationSendsItsCommands)
{
    PutFile(Local("a"), "12345");
    PutFile(Local("b"), "12345");
    for (const char* verb : {"RETR", "LIST"})
        server.On(verb, [this] { server.Deliver("12345"); });
    // The server claims 3 bytes while the local file has 5, so the two resumes differ: a download
    // goes on from the local size with REST 5, an upload from the server's size with REST 3.
    server.On("SIZE", "213  3 bytes");
    session.SetServerDirectoryPathName("d");
    LogOn();

    // The Start operations log on, change to the directory and quit by themselves, whereas the
    // others use the session that LogOn opened. Names are taken from the end of the list, so b
    // goes before a, and a rename takes b as the old name and a as the new one.
    const struct {
        Operation operation;
        QStringList names;
        QByteArray commands;
    } cases[]{
        {&Session::GetDirList, {}, "PASV|PWD|LIST"},
        {&Session::GetSingleFile, {"a"}, "PASV|TYPE I|RETR a"},
        {&Session::PutSingleFile, {"a"}, "TYPE I|PASV|STOR a"},
        {&Session::RestartGetSingleFile, {"a"}, "PASV|TYPE I|REST 5|RETR a"},
        {&Session::RestartPutSingleFile, {"a"}, "TYPE I|PASV|SIZE a|REST 3|STOR a"},
        {&Session::DeleteSingleFile, {"a"}, "PASV|TYPE I|DELE a"},
        {&Session::StartGetDirList, {}, kLogon + "CWD d|TYPE A|PASV|PWD|LIST|QUIT"},
        {&Session::StartGetFile, {"a", "b"}, kLogon + "CWD d|PASV|TYPE I|RETR b|PASV|TYPE I|RETR a|QUIT"},
        {&Session::StartPutFile, {"a", "b"}, kLogon + "CWD d|TYPE I|PASV|STOR b|PASV|STOR a|QUIT"},
        {&Session::StartDeleteFile, {"a", "b"}, kLogon + "CWD d|PASV|TYPE I|DELE b|PASV|TYPE I|DELE a|QUIT"},
        {&Session::StartRenameFile, {"a", "b"}, kLogon + "CWD d|PASV|TYPE I|RNFR b|RNTO a|QUIT"},
    };
    for (const auto& [operation, names, commands] : cases) {
        EXPECT_THAT(Run(operation, names), BeginsWith("OK "));
        EXPECT_EQ(Sent(), commands);
        // A clock left running would later report a timeout for an operation that has already
        // ended.
        EXPECT_FALSE(clock.running);
    }
}

TEST_F(DriverTest, LogonTakesOddGreetingsAndEndsOnARefusal)
{
    // A greeting with an error code doesn't stop the logon, and the 230 that follows USER ends it
    // without a PASS.
    server.greeting = "530 microsoft FTP Service";
    server.On("USER", "230 No password needed");
    EXPECT_EQ(Run(&Session::Logon), "OK Connected to Quendral server.");
    EXPECT_EQ(Sent(), "USER owner");
    EXPECT_TRUE(session.NT);

    server.On("PASS", "530 Wrong\r\n421 Go away");
    EXPECT_EQ(Run(&Session::StartGetDirList), "FAILED Error: 530 Wrong\n421 Go away\r\n");

    session.FTPS = true;
    server.On("AUTH", "502 What?");
    server.commands.clear();
    EXPECT_EQ(Run(&Session::Logon), "FAILED Error: 502 What?\r");
    // The logon has to end at the refused AUTH. Going on would send the user name and password
    // unencrypted.
    EXPECT_EQ(Sent(), "AUTH TLS");
}

TEST_F(DriverTest, OnlyAReplysLastLineCounts)
{
    LogOn();
    // A reply opened by 250- ends at a line with the same code followed by a space or nothing, so
    // neither the 550 inside it nor the indented 250 ends it. In the last case 250 has already
    // decided the outcome when 550 comes, which is logged but changes nothing.
    for (const char* reply : {"250-First\r\nThe rest\r\n550 is no code here\r\n\r\n 250 nor this\r\n250-\r\n250 Last",
                              "250-First\r\n250", "250", "250 Once\r\n250 Twice", "250 Done\r\n550 Not done"}) {
        server.On("CWD", reply);
        EXPECT_EQ(Run(&Session::ChangeDir), kChanged) << reply;
        EXPECT_EQ(status->log.last(), QString(reply).section("\r\n", -1));
    }

    server.On("CWD", [this] { server.Send("25"); });
    Start(&Session::ChangeDir);
    // Each piece is awaited before the next is sent, as TCP could otherwise join them. A line
    // counts as received only with its line feed, so neither a part of the code nor a lone
    // carriage return may settle the operation.
    Await([this] { return session.Buffer == "25"; });
    server.Send("0 In pieces\r");
    Await([this] { return session.Buffer.endsWith('\r'); });
    EXPECT_THAT(status->outcomes, testing::IsEmpty());
    server.Send("\n");
    EXPECT_EQ(Outcome(), kChanged);
}

TEST_F(DriverTest, AJumpLosesNoReceivedLine)
{
    LogOn();
    // Both lines arrive together. The 200 moves the driver on to RETR, and the 550 that is still
    // in its buffer has to serve as the reply to RETR, which gets no other.
    server.On("TYPE", "200 Fine\r\n550 Early");
    server.On("RETR", "");
    EXPECT_EQ(Run(&Session::GetSingleFile, {"a"}), "FAILED Error: 550 Early\n");
}

TEST_F(DriverTest, SuccessWaitsForDataThatComesAfterThe226)
{
    LogOn();
    const std::pair<Operation, const char*> transfers[]{{&Session::GetSingleFile, "RETR"},
                                                        {&Session::GetDirList, "LIST"}};
    for (const auto& [transfer, verb] : transfers) {
        server.On(verb, "150 Soon\r\n226 Sent");
        server.commands.clear();
        Start(transfer, {"a"});
        // The 226 is in but the data connection is still open, so success would be premature.
        // Three NOOPs show that the driver keeps waiting instead of reporting.
        AwaitCommand("NOOP", 3);
        EXPECT_THAT(status->outcomes, testing::IsEmpty());
        server.Data().write("late");
        server.Data().disconnectFromHost();
        EXPECT_THAT(Outcome(), BeginsWith("OK "));
    }
    EXPECT_EQ(FileContent(Local("a")), "late");
    EXPECT_EQ(session.DirectoryFileList, "late");
}

TEST_F(DriverTest, ADataConnectionThatIsResetIsNotComplete)
{
    LogOn();
    const std::tuple<Operation, const char*, QString> transfers[]{{&Session::GetSingleFile, "RETR", "file"},
                                                                  {&Session::GetDirList, "LIST", "directory list"}};
    for (const auto& [transfer, verb, what] : transfers) {
        server.On(verb, [this] {
            server.Data().write("the first half");
            server.Reply("150 Soon\r\n226 Sent");
        });
        // The reset waits for the first progress report, since a reset can discard data that has
        // not been read yet and the test needs a transfer that is under way.
        status->onProgress = [this] {
            // A linger time of zero makes the close send a reset instead of the normal end of the
            // connection, which would look like the end of the file.
            const linger reset{1, 0};
            setsockopt(static_cast<int>(server.Data().socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            server.Data().abort();
        };
        EXPECT_THAT(Run(transfer, {"a"}), BeginsWith("FAILED Error while receiving the " + what));
    }
    EXPECT_EQ(session.DirectoryFileList, "");
}

TEST_F(DriverTest, ADataConnectionThatNeverClosesTimesOutAndLeavesNothingBehind)
{
    LogOn();
    server.On("LIST", [this] {
        server.Data().write("left over");
        server.Reply("150 Soon\r\n226 Sent");
    });
    Start(&Session::GetDirList);
    Await([this] { return !status->progress.isEmpty() && server.commands.contains("NOOP"); });
    // The answers to NOOP must not start the clock again, or a data connection that stays open
    // would keep the operation from ever timing out.
    const int starts = clock.starts;
    AwaitCommand("NOOP", server.commands.count("NOOP") + 3);
    EXPECT_EQ(clock.starts, starts);
    EXPECT_EQ(TimeOut(), kTimedOut);

    server.On("LIST", [this] { server.Deliver("fresh"); });
    EXPECT_THAT(Run(&Session::GetDirList), BeginsWith("OK "));
    // What the timed-out listing had already received must not turn up in front of the new one.
    EXPECT_EQ(session.DirectoryFileList, "fresh");
}

TEST_F(DriverTest, SilenceTimesOutAndTheLateReplyIsNotTheNextOperations)
{
    session.SetTimeoutSeconds(60);
    LogOn();
    server.On("CWD", "");
    Start(&Session::ChangeDir);
    AwaitCommand("CWD ");
    EXPECT_EQ(clock.period, 60s);
    EXPECT_EQ(TimeOut(), kTimedOut);

    // The 250 is the overdue reply to CWD and comes in front of the reply to RMD. Taken for the
    // latter, it would report a removal that the server refused.
    server.On("RMD", "250 Changed, at last\r\n550 Not removed");
    EXPECT_EQ(Run(&Session::RemoveDir), "FAILED Error: 550 Not removed\n");

    // A line that comes while no operation runs is logged, but must not start the clock.
    server.Reply("421 Idle for too long");
    Await([this] { return status->log.last() == "421 Idle for too long"; });
    EXPECT_FALSE(clock.running);
}

TEST_F(DriverTest, ATransferThatStartsTooLateDoesNotDisturbTheNext)
{
    session.PassiveMode = false;
    LogOn();
    server.On("RETR", "");
    Start(&Session::GetSingleFile, {"slow"});
    AwaitCommand("RETR slow");
    EXPECT_EQ(TimeOut(), kTimedOut);

    server.On("RETR", [this] { server.Deliver("content"); });
    // The timed-out RETR is still owed its final reply. The 150 is only preliminary, so the driver
    // has to pass over the 426 as well before replies count for the next transfer.
    server.Reply("150 At last\r\n426 Broken");
    EXPECT_EQ(Run(&Session::GetSingleFile, {"next"}), kFileTransferred);
    EXPECT_EQ(FileContent(Local("next")), "content");
    EXPECT_FALSE(QFile::exists(Local("slow")));
}

TEST_F(DriverTest, AHandshakeThatNeverEndsTimesOut)
{
    session.FTPS = true;
    server.On("AUTH", [this] {
        // This is QObject's disconnect, not a hang-up: the server no longer hears its socket's
        // signals, so the connection stays open and the client's handshake gets no answer.
        server.Control().disconnect(&server);
        server.Reply("234 Go ahead");
    });
    Start(&Session::Logon);
    Await([this] { return status->log.contains("234 Go ahead"); });
    EXPECT_EQ(TimeOut(), kTimedOut);
}

TEST_F(DriverTest, AHangUpIsAnErrorExceptAfterQuit)
{
    for (const char* verb : {"CWD", "QUIT"})
        server.On(verb, [this] { server.Control().disconnectFromHost(); });
    LogOn();
    // The operation that is running gets the socket's error, and the next one finds the connection
    // already gone. After QUIT the same hang-up is the expected end, so it counts as success.
    EXPECT_EQ(Run(&Session::ChangeDir), "FAILED Error: 102");
    EXPECT_EQ(Run(&Session::ChangeDir), "FAILED Connection Lost.");
    LogOn();
    EXPECT_EQ(Run(&Session::Logoff), "OK Logoff Complete.");
    EXPECT_EQ(Run(&Session::StartDeleteFile, {"a"}), "OK File has been deleted.");
}

TEST_F(DriverTest, AListingThatCannotStartKeepsTheLastOne)
{
    server.On("LIST", [this] { server.Deliver("kept"); });
    EXPECT_THAT(Run(&Session::StartGetDirList), BeginsWith("OK "));
    // The Start operation has logged off by now, so this listing fails before it begins and must
    // leave the earlier result alone.
    EXPECT_EQ(Run(&Session::GetDirList), "FAILED Data Socket is no longer active.");
    EXPECT_EQ(session.DirectoryFileList, "kept");

    server.On("CWD", [this] { server.Control().disconnectFromHost(); });
    LogOn();
    EXPECT_EQ(Run(&Session::ChangeDir), "FAILED Error: 102");
    EXPECT_EQ(Run(&Session::GetDirList), "FAILED Connection Lost.");
    EXPECT_EQ(session.DirectoryFileList, "kept");

    // One that starts has nothing until its listing comes.
    LogOn();
    server.On("LIST", "");
    Start(&Session::GetDirList);
    EXPECT_EQ(session.DirectoryFileList, "");
    EXPECT_EQ(TimeOut(), kTimedOut);
}

TEST_F(DriverTest, TextThatWouldChangeACommandIsNotSent)
{
    LogOn();
    // A line break would end the command and start another one. The null is appended as a QChar
    // because a string literal would end at it, and the last character has no place in the default
    // encoding.
    for (const QString& text :
         {QString("a\r\nDELE b"), QString("a\nb"), QString("a\rb"), QString("a") + QChar::Null, QString("\u0416")}) {
        EXPECT_EQ(RunIn(text, &Session::RemoveDir), kInvalidCommand);
        EXPECT_EQ(Run([&](Session& s) { s.DirectCommand(text); }), kInvalidCommand);
    }
    // In the default encoding this letter is the single byte E9. With UTF-8 set, the letter
    // refused above goes out as D0 96.
    EXPECT_EQ(RunIn("\u00e9", &Session::ChangeDir), kChanged);
    session.SetServerEncoding("UTF-8");
    EXPECT_EQ(RunIn("\u0416", &Session::ChangeDir), kChanged);
    EXPECT_EQ(Sent(), "CWD \xe9|CWD \xd0\x96");

    session.ServerUserID = "owner\r\nDELE b";
    EXPECT_EQ(Run(&Session::Logon), kInvalidCommand);
    EXPECT_EQ(Sent(), "");
}

TEST_F(DriverTest, TheOffsetOfAResumeThatGotNoFurtherIsTakenBack)
{
    PutFile(Local("a\nb"), "12345");
    LogOn();
    // A line break is allowed in a local file name but not in a command, so the resume stops
    // between REST 5 and RETR. Without the REST 0 the server could apply the offset to the next
    // download, and c would lack its first five bytes.
    EXPECT_EQ(Run(&Session::RestartGetSingleFile, {"a\nb"}), kInvalidCommand);
    server.On("RETR", [this] { server.Deliver("whole"); });
    EXPECT_EQ(Run(&Session::GetSingleFile, {"c"}), kFileTransferred);
    EXPECT_EQ(Sent(), "PASV|TYPE I|REST 5|REST 0|PASV|TYPE I|RETR c");
}

TEST_F(DriverTest, ANameCannotLeaveTheLocalFolder)
{
    PutFile(Local("outside"), "mine");
    QDir(local.path()).mkdir("inside");
    session.SetLocalDirectoryPathName(Local("inside/"));
    server.On("RETR", [this] { server.Deliver("evil"); });
    LogOn();
    // Relative and absolute ways out of the folder, names that stand for a directory, and a name
    // with a null in it. The refusal has to come before any command, which the search for RE
    // confirms for both REST and RETR.
    for (const QString& name : QStringList{"../outside", Local("outside"), "", ".", "..", QString("a") + QChar::Null})
        for (const auto get : {&Session::GetSingleFile, &Session::RestartGetSingleFile})
            EXPECT_EQ(Run(get, {name}), "FAILED Error writing local file: " + name);
    EXPECT_FALSE(Sent().contains("RE"));

    // The name itself is harmless here, but opening it for writing would follow the link and
    // overwrite the file outside.
    QFile::link(Local("outside"), Local("inside/link"));
    EXPECT_EQ(Run(&Session::GetSingleFile, {"link"}), kFileTransferred);
    EXPECT_EQ(FileContent(Local("outside")), "mine");
}

TEST_F(DriverTest, ARawCommandsPasswordStaysOutOfTheLog)
{
    LogOn();
    const QString secret = FtpServer::kPassword;
    // The password is kept out of the log for a raw command in lower case as well as for one sent
    // by way of SITE.
    EXPECT_THAT(Run([&](Session& s) { s.DirectCommand("pass " + secret); }), BeginsWith("OK "));
    EXPECT_THAT(Run([&](Session& s) { s.SITECommand("PASSWD " + secret); }), BeginsWith("OK "));
    EXPECT_THAT(status->log.filter(secret), testing::IsEmpty());
}

TEST_F(DriverTest, ADataConnectionThatCannotBeMadeIsAnError)
{
    LogOn();
    // No numbers, too few, one that doesn't fit in a byte, and one that is no number.
    for (const QByteArray reply : {"227 No numbers", "227 (1,2,3,4,5)", "227 (1,2,3,4,256,1)", "227 (1,2,3,4,x,1)"}) {
        server.On("PASV", reply);
        EXPECT_EQ(Run(&Session::GetDirList), "FAILED Error: " + reply + '\n');
    }

    // The last two numbers are the port's high and low bytes, so this is port 0 * 256 + 1 = 1. The
    // 226 that follows must not cover up the failed connection.
    server.On("PASV", "227 Nobody listens at (127,0,0,1,0,1)");
    server.On("RETR", "150 Soon\r\n226 Sent");
    EXPECT_THAT(Run(&Session::GetSingleFile, {"a"}), BeginsWith("FAILED Error while receiving the file: "));

    session.PassiveMode = false;
    // The server already listens on this port, so the session cannot. It must fail before sending
    // a PORT that nobody would answer, and remain usable for the next command.
    session.DataPort = server.Port();
    EXPECT_THAT(Run(&Session::GetDirList), BeginsWith("FAILED Error: cannot listen"));
    EXPECT_EQ(Run(&Session::ChangeDir), kChanged);
    EXPECT_FALSE(Sent().contains("PORT"));
}

TEST_F(DriverTest, OnlyTheServerMayConnectInActiveMode)
{
    session.PassiveMode = false;
    LogOn();
    server.On("RETR", "150 Soon");
    Start(&Session::GetSingleFile, {"a"});
    AwaitCommand("RETR a");
    EXPECT_THAT(server.commands.first(), BeginsWith("PORT 127,0,0,1,"));

    QTcpSocket stranger;
    // On Linux the whole 127 network is loopback, so the test can connect from an address other
    // than the server's.
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.2")));
    stranger.connectToHost(QHostAddress::LocalHost, server.activePort);
    ASSERT_TRUE(stranger.waitForConnected());
    stranger.write("forged");
    // The stranger is dropped, yet the session has to go on listening, because the real server
    // connects after this.
    Await([&] { return stranger.state() == QAbstractSocket::UnconnectedState; });

    server.Deliver("genuine");
    EXPECT_EQ(Outcome(), kFileTransferred);
    EXPECT_EQ(FileContent(Local("a")), "genuine");
}

TEST_F(DriverTest, AnUploadWaitsForAcceptanceAndFailsIfCutShort)
{
    PutFile(Local("big"), "");
    // Resizing leaves a hole, so the file takes up hardly any disk space. Its size is far beyond
    // what socket buffers hold, so an upload cannot be finished before the server's reply is
    // handled.
    ASSERT_TRUE(QFile::resize(Local("big"), 4'000'000'000));
    LogOn();

    server.On("STOR", [this] {
        // Has the data connection ready before the refusal, so that the empty progress list shows
        // the driver waiting for the 150 and not merely for a connection.
        server.Data();
        server.Reply("553 No");
    });
    EXPECT_EQ(Run(&Session::PutSingleFile, {"big"}), "FAILED Error: 553 No\n");
    EXPECT_THAT(status->progress, testing::IsEmpty());

    // A 226 normally means success, but here it comes while most of the file is still unsent and
    // must count as a failure.
    server.On("STOR", "150 Go ahead\r\n226 Enough");
    EXPECT_EQ(Run(&Session::PutSingleFile, {"big"}), "FAILED Error: 226 Enough\n");

    server.On("STOR", [this] {
        server.Data().abort();
        server.Reply("150 Go ahead");
    });
    EXPECT_THAT(Run(&Session::PutSingleFile, {"big"}), BeginsWith("FAILED Error while sending the file: "));
}

TEST_F(DriverTest, AFullDiskFailsADownloadAndKeepsWhatFitted)
{
    server.On("RETR", [this] { server.Deliver(Noise(5000)); });
    LogOn();

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // afterwards.
    const rlimit limited{1000, unlimited.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which would kill the process by default. With the
    // signal ignored the write fails with an error, much as on a full disk.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    const QString outcome = Run(&Session::GetSingleFile, {"a"});
    // The limit applies to the whole process, so it is lifted before the checks below write any
    // output, and before the signal's handler is restored.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, handler);

    EXPECT_EQ(outcome, "FAILED Error writing local file: a");
    EXPECT_TRUE(FileContent(Local("a")) == Noise(5000).first(1000));
    EXPECT_EQ(Run(&Session::ChangeDir), kChanged);
}

TEST_F(DriverTest, AbortPassesOverTheTransfersOwnReply)
{
    LogOn();
    server.On("RETR", "150 Soon");
    // An aborted transfer may still get a reply of its own, a 426 or a 226, ahead of the one to
    // ABOR, or none at all. The change of directory after each abort would fail or be misjudged if
    // one of these were left over.
    for (const char* reply :
         {"426 Broken\r\n226 Closing", "226 Sent \"labor\"\r\n225 Nothing to do", "225 The transfer gets no reply"}) {
        server.On("ABOR", reply);
        Start(&Session::GetSingleFile, {"a"});
        Await([this] { return status->log.last() == "150 Soon"; });
        EXPECT_EQ(Run(&Session::AbortTransfer), "OK Transfer Aborted") << reply;
        EXPECT_FALSE(clock.running);
        EXPECT_EQ(Run(&Session::ChangeDir), kChanged) << reply;
    }
}

TEST_F(DriverTest, AReportMayDeleteItsSession)
{
    auto own = std::make_unique<Session>();
    own->SetLoginInfo("127.0.0.1", "owner", "word");
    own->CommandPort = server.Port();
    own->SetLocalDirectoryPathName(AsFolderPath(local.path()));
    own->FTPStatusInstance = status;
    own->AddFileName("a");
    server.On("RETR", [this] { server.Deliver("content"); });
    // Deletes the session from within its own callback, so the driver must not touch its members
    // once the report returns.
    status->onProgress = [&] { own.reset(); };
    own->StartGetFile();
    // Waits until the server sees the control connection closed too, which shows that the deleted
    // session took its sockets with it.
    Await([&] { return !own && server.Control().state() == QAbstractSocket::UnconnectedState; });
    status->outcomes.clear();
}

} // namespace
