// Commands, listings and files, against real servers.
#include "FTPTest.h"

#include <QRegularExpression>

namespace {

// The tests run once for each server in kEveryServer, so what they expect has to hold for all of
// them or be made to depend on GetParam().
class TransferTest : public RealServerTest {
protected:
    // Splits at CRLF, so a line that ended in a bare LF would stay joined to the next. Sorting
    // makes the result independent of the order in which a server lists.
    QStringList Listed() const
    {
        QStringList lines = session.DirectoryFileList.split("\r\n", Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    }
};

INSTANTIATE_TEST_SUITE_P(, TransferTest, kEveryServer, testing::PrintToStringParamName());

TEST_P(TransferTest, SingleCommandsFollowOneAnother)
{
    LogOn();
    // The name stays set in the session. The ChangeDir and RemoveDir calls below name no directory
    // and work on "new" as well.
    EXPECT_EQ(RunIn("new", &Session::MakeDir), "OK Directory Created.");
    EXPECT_TRUE(QFileInfo(Remote("new")).isDir());
    EXPECT_EQ(Run(&Session::ChangeDir), "OK Directory Change Complete.");
    EXPECT_EQ(Run(&Session::GetWorkingDir), "OK The working directory has been transferred.");
    EXPECT_THAT(status->log.last(), BeginsWith("257 \"" + server.PathOf("new") + '"'));
    // Goes back up before RemoveDir, so that the session isn't inside the directory that it
    // removes.
    EXPECT_EQ(Run(&Session::ParentDir), "OK Directory Change Complete.");
    EXPECT_EQ(Run(&Session::GetStatus), "OK System information received.");
    EXPECT_EQ(Run(&Session::GetSystemInfo), "OK System information received.");
    EXPECT_EQ(Run([](Session& s) { s.DirectCommand("FEAT"); }), "OK FTP Direct Command complete");
    EXPECT_EQ(Run(&Session::RemoveDir), "OK Empty Directory Removed.");
    // The same call succeeded above. It fails now because the directory is gone.
    EXPECT_THAT(Run(&Session::ChangeDir), BeginsWith("FAILED Error: 550 "));

    PutFile(Remote("old name"), "content");
    // Names are taken from the end of the list, so the old name stands last and the new one before
    // it.
    EXPECT_EQ(Run(&Session::RenameSingleFile, {"new name", "old name"}), "OK File Rename Complete.");
    EXPECT_EQ(FileContent(Remote("new name")), "content");

    // vsftpd has no SITE commands for an anonymous user.
    if (GetParam().kind == FtpServer::Kind::Pyftpdlib) {
        // The last digit holds the rights of others: 0 takes reading away here, and the 4 of 644
        // gives it back below.
        session.ChmodMask = "600";
        EXPECT_EQ(Run(&Session::ChmodSingleFile, {"new name"}), "OK Chmod Command Complete.");
        EXPECT_FALSE(QFile::permissions(Remote("new name")) & QFile::ReadOther);
        EXPECT_EQ(Run([](Session& s) { s.SITECommand("CHMOD 644 new name"); }), "OK FTP SITE command complete");
        EXPECT_TRUE(QFile::permissions(Remote("new name")) & QFile::ReadOther);
    }

    EXPECT_EQ(Run(&Session::DeleteSingleFile, {"new name"}), "OK File has been deleted.");
    // An empty root shows that both the directory and the renamed file are gone, with nothing left
    // under the old name.
    EXPECT_TRUE(QDir(remote.path()).isEmpty());
    EXPECT_EQ(Run(&Session::Logoff), "OK Logoff Complete.");
}

TEST_P(TransferTest, ListsADirectory)
{
    LogOn();
    // An empty directory counts as a successful listing with no text, not as a failure.
    EXPECT_EQ(Run(&Session::GetDirList), "OK The file list has been transferred.");
    EXPECT_EQ(session.DirectoryFileList, "");

    PutFile(Remote("pub/a.hex"), "12345");
    PutFile(Remote("pub/.hidden"), "1");
    session.ShowInvisible = true;
    EXPECT_EQ(RunIn("pub", &Session::StartGetDirList), "OK The file list has been transferred.");
    EXPECT_EQ(session.CurrentWorkingDirectory, server.PathOf("pub"));
    // Counts only lines that give the right size with the right name: 5 for "12345" and 1 for "1".
    // Other lines that a server may add, such as "." and "..", don't matter. The hidden file is
    // expected because ShowInvisible is set.
    EXPECT_EQ(Listed().filter(QRegularExpression("^-rw.* (5 .* a.hex|1 .* .hidden)$")).size(), 2);

    // StartGetDirList was a whole session that logged off at its end, so a new logon is needed. It
    // begins at the root again, where "pub" is the only entry.
    LogOn();
    session.ShowInvisible = false;
    session.UseNameList = true;
    EXPECT_EQ(Run(&Session::GetDirList), "OK The file list has been transferred.");
    EXPECT_EQ(Listed(), QStringList{"pub"});
}

TEST_P(TransferTest, FilesOfAnySizeGoUpAndComeBack)
{
    LogOn();
    // The largest size comes first so that the empty upload replaces 3,000,001 bytes. A remote
    // copy that was overwritten without being cut off would show here.
    for (const qsizetype size : {3'000'001, 0, 1, 4096, 5000}) {
        const QByteArray content = Noise(size);
        PutFile(Local("a file"), content);
        status->progress.clear();
        EXPECT_EQ(Run(&Session::PutSingleFile, {"a file"}), kFileTransferred) << size;
        EXPECT_TRUE(FileContent(Remote("a file")) == content) << size;
        // Progress is the running total after each block of 2048 bytes: 2048, 4096, then 5000 with
        // the last 904. The total is reported once more at the end. The list was cleared just
        // before the upload, so nothing older is in it.
        if (size == 5000) {
            EXPECT_THAT(status->progress, testing::ElementsAre(2048, 4096, 5000, 5000));
        }

        // Without this the source of the upload would still lie there, and a download that wrote
        // nothing would pass. For sizes 0 and 1 the download also has to shorten the file.
        PutFile(Local("a file"), "an older copy");
        EXPECT_EQ(Run(&Session::GetSingleFile, {"a file"}), kFileTransferred) << size;
        EXPECT_TRUE(FileContent(Local("a file")) == content) << size;
    }
}

// Each name exists on one side only, or is a folder locally, so every transfer up to the check of
// "only here" has to fail. One session serves for all of them, which shows that a refusal doesn't
// end it.
TEST_P(TransferTest, ARefusedTransferHarmsNeitherCopy)
{
    PutFile(Local("only here"), "mine");
    PutFile(Remote("only there"), "theirs");
    QDir(local.path()).mkdir("folder");
    LogOn();

    EXPECT_THAT(Run(&Session::GetSingleFile, {"only here"}), BeginsWith("FAILED Error: 550 "));
    EXPECT_THAT(Run(&Session::RestartPutSingleFile, {"only here"}), BeginsWith("FAILED Error: 550 "));
    EXPECT_EQ(Run(&Session::PutSingleFile, {"only there"}), "FAILED Cannot Find File: only there");
    EXPECT_EQ(Run(&Session::RestartGetSingleFile, {"only there"}), "FAILED Error writing local file: only there");
    EXPECT_EQ(Run(&Session::PutSingleFile, {"folder"}), "FAILED Cannot open file: folder");
    EXPECT_EQ(Run(&Session::GetSingleFile, {"folder"}), "FAILED Error writing local file: folder");

    // A download that emptied the local file before the server had agreed to send would have
    // destroyed this copy.
    EXPECT_EQ(FileContent(Local("only here")), "mine");
    // The same name was refused as a resume above, for want of a local file to continue. A plain
    // download creates it.
    EXPECT_EQ(Run(&Session::GetSingleFile, {"only there"}), kFileTransferred);
    EXPECT_EQ(FileContent(Local("only there")), "theirs");
}

TEST_P(TransferTest, ResumesInBothDirections)
{
    const QByteArray content = Noise(100'000);
    // What is there already is marked, to show that it wasn't sent again.
    const QByteArray start(30'001, 'x');
    // The first 30,001 bytes are "x" and the other 69,999 come from the content. A transfer that
    // began again at 0 would put the real bytes over the marks.
    const QByteArray completed = start + content.mid(start.size());
    LogOn();

    PutFile(Remote("down"), content);
    PutFile(Local("down"), start);
    EXPECT_EQ(Run(&Session::RestartGetSingleFile, {"down"}), kFileTransferred);
    EXPECT_TRUE(FileContent(Local("down")) == completed);
    // Progress counts from the start of the file: it ends at 100,000, not at the 69,999 that were
    // sent.
    EXPECT_EQ(status->progress.last(), content.size());

    PutFile(Local("up"), content);
    PutFile(Remote("up"), start);
    for (int run = 0; run < 2; ++run) { // The second finds nothing left to send.
        EXPECT_EQ(Run(&Session::RestartPutSingleFile, {"up"}), kFileTransferred);
        EXPECT_TRUE(FileContent(Remote("up")) == completed);
    }

    // The local file has 5 bytes and the remote one 100,000, so there is no point to resume from.
    // The upload has to fail and leave the longer copy as it is.
    PutFile(Local("up"), "short");
    EXPECT_THAT(Run(&Session::RestartPutSingleFile, {"up"}), BeginsWith("FAILED "));
    EXPECT_TRUE(FileContent(Remote("up")) == completed);
}

TEST_P(TransferTest, TheOffsetOfARefusedResumeDoesNotShortenTheNextFile)
{
    // pyftpdlib refuses a path outside its root without a look at the offset, which it then still has.
    QFile::link(Local("nothing"), Remote("link"));
    // These 5 bytes make the resume ask for offset 5. If the server still applied it to the next
    // download, "from the first byte" would arrive as "the first byte".
    PutFile(Local("link"), "12345");
    PutFile(Remote("next"), "from the first byte");
    LogOn();
    EXPECT_THAT(Run(&Session::RestartGetSingleFile, {"link"}), BeginsWith("FAILED Error: 550 "));
    EXPECT_EQ(Run(&Session::GetSingleFile, {"next"}), kFileTransferred);
    EXPECT_EQ(FileContent(Local("next")), "from the first byte");
}

TEST_P(TransferTest, AbortEndsATransferAndLeavesTheSessionUsable)
{
    // More than a signed 32-bit number can hold (2,147,483,647), and long enough for the abort to
    // arrive while data is still moving.
    constexpr qint64 kHuge = 4'000'000'000; // Sparse.
    for (const QString& path : {Remote("down"), Local("up")}) {
        PutFile(path, "");
        ASSERT_TRUE(QFile::resize(path, kHuge));
    }
    PutFile(Remote("next"), "still in step");
    LogOn();

    const std::pair<Operation, QString> transfers[]{{&Session::GetSingleFile, "down"}, {&Session::PutSingleFile, "up"}};
    for (const auto& [transfer, name] : transfers) {
        // The abort is called from within the transfer's own progress report, so the transfer is
        // certain to have begun.
        status->onProgress = [this] { session.AbortTransfer(); };
        EXPECT_EQ(Run(transfer, {name}), "OK Transfer Aborted");
        // A complete download straight afterwards shows that no late reply or data of the aborted
        // transfer is taken for its own.
        EXPECT_EQ(Run(&Session::GetSingleFile, {"next"}), kFileTransferred);
        EXPECT_EQ(FileContent(Local("next")), "still in step");
    }
    // What had arrived before the abort is kept as a partial file, neither removed nor filled up.
    EXPECT_THAT(QFileInfo(Local("down")).size(), testing::AllOf(testing::Gt(0), testing::Lt(kHuge)));
    EXPECT_LT(QFileInfo(Remote("up")).size(), kHuge);
    // With no transfer running, an abort still finishes and reports the same outcome.
    EXPECT_EQ(Run(&Session::AbortTransfer), "OK Transfer Aborted");
}

// Each Start call logs on, works through its names and logs off by itself, so no LogOn is needed
// here.
TEST_P(TransferTest, WholeSessionsWorkThroughTheQueue)
{
    const QStringList names{"a", "b", "c"};
    // The size follows from the letter: "a" is 97 and gives 9700 bytes, "b" 9800 and "c" 9900.
    // Files that were mixed up would therefore differ. Noise has to give the same bytes for the
    // same size, since the content is made again for the comparison.
    const auto content = [](const QString& name) { return Noise(name[0].unicode() * 100); };
    QDir(remote.path()).mkdir("pub");
    for (const QString& name : names)
        PutFile(Local(name), content(name));

    EXPECT_EQ(RunIn("pub", &Session::StartPutFile, names), kFileTransferred);
    // The list holds pairs of new and old name. As it is taken from the end, "c" is renamed to
    // "c2" first.
    EXPECT_EQ(Run(&Session::StartRenameFile, {"a2", "a", "b2", "b", "c2", "c"}), "OK File Rename Complete.");
    EXPECT_EQ(Run(&Session::StartGetFile, {"a2", "b2", "c2"}), kFileTransferred);
    for (const QString& name : names)
        EXPECT_TRUE(FileContent(Local(name + '2')) == content(name));

    // The last name goes first, and the first refusal ends the session.
    EXPECT_THAT(Run(&Session::StartDeleteFile, {"a2", "missing", "c2"}), BeginsWith("FAILED Error: 550 "));
    // "c2" was deleted first, then "missing" was refused, so "a2" was never reached. "b2" wasn't
    // named at all.
    EXPECT_EQ(QDir(Remote("pub")).entryList(QDir::Files), (QStringList{"a2", "b2"}));
    // Only "b2" is named, yet the directory ends up empty: "a2" was still in the queue from the
    // session that failed, and goes too.
    EXPECT_EQ(Run(&Session::StartDeleteFile, {"b2"}), "OK File has been deleted.");
    EXPECT_TRUE(QDir(Remote("pub")).isEmpty());
    // The last Start call has logged off, so a single command finds no connection.
    EXPECT_EQ(Run(&Session::GetWorkingDir), "FAILED Data Socket is no longer active.");
}

} // namespace
