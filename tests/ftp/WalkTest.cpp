// The walks through a tree, with a server that lists what it likes and is where it says.
#include "FTPTest.h"

#include <unistd.h>

namespace {

// A line in the long form of a listing. The 7 is the length of "content", which is what the
// scripted RETR delivers. This line ends in CRLF and a folder's in a bare LF, so the walks have to
// cope with both in one listing.
QByteArray FileLine(const QByteArray& name)
{
    return "-rw-r--r-- 1 o g 7 Jan 5 18:53 " + name + "\r\n";
}

QByteArray FolderLine(const QByteArray& name)
{
    return "drwxr-xr-x 2 o g 512 Jan 5 18:53 " + name + "\n";
}

// A small imaginary server. CWD and CDUP change directory, PWD reports it, and LIST looks it up in
// listings. Nothing is ever removed: DELE and RMD leave the listings as they are. Tests alter
// listings and links to make the server say something unexpected.
class WalkTest : public ScriptedTest {
protected:
    WalkTest()
    {
        FTPHooks.messageBox = [this](const QString& text) { boxes << text; };
        // Cuts off "CWD " and leaves the path as it was sent.
        server.On("CWD", [this] { MoveTo(server.commands.last().mid(4)); });
        server.On("CDUP", [this] { MoveTo(".."); });
        server.On("PWD", [this] { server.Reply("257 \"" + directory.toLatin1() + '"'); });
        server.On("LIST", [this] { server.Deliver(listings.value(directory)); });
        server.On("RETR", [this] { server.Deliver("content"); });
    }

    // An absolute path replaces the current directory and a relative one is added to it. Then
    // links may lead elsewhere: with "/a/b" linked to "/outside", CWD is answered with 250 as
    // usual, and only the next PWD gives the true place away. A step above the root can come out
    // as "/..", which links turns back into "/".
    void MoveTo(const QString& path)
    {
        directory = QDir::cleanPath(QDir(directory).filePath(path));
        directory = links.value(directory, directory);
        server.Reply("250 Done");
    }

    QString directory = "/";
    // A directory without an entry here isn't refused but lists as empty.
    QMap<QString, QByteArray> listings{
        {"/", FolderLine("a")},
        {"/a", "total 3\r\n" + FolderLine(".") + FolderLine("..") + FileLine("f1") + FolderLine("b") + FileLine("f2")},
        {"/a/b", FileLine("g")},
    };
    QMap<QString, QString> links{{"/..", "/"}}; // Directories that turn out to be somewhere else.
    QStringList boxes;
};

TEST_F(WalkTest, EachWalkSendsItsCommands)
{
    EXPECT_EQ(RunIn("/a", &Session::StartGetDir), kTreeTransferred);
    // Files are handled before sub-directories, and the last name goes first: f2, f1, then b. The
    // "total" line and the entries "." and ".." lead to no command.
    EXPECT_EQ(Sent(), kLogon + "TYPE A|PASV|CWD /a|PWD|LIST -a|TYPE I|PASV|RETR /a/f2|TYPE I|PASV|RETR /a/f1|"
                               "PASV|CWD /a/b|PWD|LIST -a|TYPE I|PASV|RETR /a/b/g|CDUP|PWD|CDUP|QUIT");

    // The top is given as "a", but the later commands use "/a", the path that the server reported.
    // Each directory is left with CDUP before its RMD, so the session never stands in what it
    // removes.
    EXPECT_EQ(RunIn("a", &Session::StartDeleteDir), kTreeDeleted);
    EXPECT_EQ(Sent(), kLogon + "TYPE A|PASV|CWD a|PWD|LIST -a|DELE /a/f2|DELE /a/f1|"
                               "PASV|CWD /a/b|PWD|LIST -a|DELE /a/b/g|CDUP|RMD /a/b|PWD|CDUP|RMD /a|QUIT");

    PutFile(Local("source/sub/b.txt"), "b");
    PutFile(Local("source/empty"), "");
    // "cycle" leads back to the folder above it, so an upload that followed links would never end.
    // The expected commands have nothing for either link, nor for the empty file.
    QFile::link(Local("source"), Local("source/sub/cycle"));
    QFile::link(Local("gone"), Local("source/nothing"));
    session.SetLocalDirectoryPathName(Local("source/"));
    EXPECT_EQ(RunIn("/a", &Session::StartPutDir), kTreeTransferred);
    EXPECT_EQ(Sent(), kLogon + "CWD /a|TYPE I|PASV|CWD sub|PASV|STOR b.txt|PASV|CDUP|PASV|CDUP|QUIT");
    EXPECT_THAT(boxes, testing::IsEmpty());
}

// Paths are matched exactly: those that differ in case or in a slash are other directories, and a directory that is
// listed twice is walked twice.
TEST_F(WalkTest, EachWalkFindsItsDirectoriesByTheirExactPaths)
{
    listings = {
        {"/a", FolderLine("b") + FolderLine("B") + FileLine("f") + FolderLine("b")},
        {"/a/b", FileLine("g")},
        {"/a/B", FolderLine("b") + FolderLine("c") + FileLine("h")},
        {"/a/B/b", FileLine("i")},
        {"/a/B/c", ""},
    };
    // The server's name for the top is the one that its sub-directories know.
    for (const QByteArray top : {"/a", "/a/"}) {
        // The order is by name, backwards, not that of the listing: "/a" lists b, B, b and is
        // walked b, b, B, since lower case sorts after upper case.
        EXPECT_EQ(RunIn(top, &Session::StartGetDir), kTreeTransferred);
        EXPECT_EQ(Sent(), kLogon + "TYPE A|PASV|CWD " + top +
                              "|PWD|LIST -a|TYPE I|PASV|RETR /a/f|"
                              "PASV|CWD /a/b|PWD|LIST -a|TYPE I|PASV|RETR /a/b/g|CDUP|PWD|"
                              "PASV|CWD /a/b|PWD|LIST -a|TYPE I|PASV|RETR /a/b/g|CDUP|PWD|"
                              "PASV|CWD /a/B|PWD|LIST -a|TYPE I|PASV|RETR /a/B/h|"
                              "PASV|CWD /a/B/c|PWD|LIST -a|TYPE I|PASV|CDUP|PWD|"
                              "PASV|CWD /a/B/b|PWD|LIST -a|TYPE I|PASV|RETR /a/B/b/i|CDUP|PWD|CDUP|PWD|CDUP|QUIT");
    }
    // The deepest file, below two folders that each have a neighbour whose name differs from
    // theirs only in case or by a letter.
    EXPECT_EQ(FileContent(Local("a/B/b/i")), "content");

    // The listings don't change when something is deleted, so "/a/b" is found and deleted twice,
    // once for each time it is listed.
    EXPECT_EQ(RunIn("/a", &Session::StartDeleteDir), kTreeDeleted);
    EXPECT_EQ(Sent(), kLogon + "TYPE A|PASV|CWD /a|PWD|LIST -a|DELE /a/f|"
                               "PASV|CWD /a/b|PWD|LIST -a|DELE /a/b/g|CDUP|RMD /a/b|PWD|"
                               "PASV|CWD /a/b|PWD|LIST -a|DELE /a/b/g|CDUP|RMD /a/b|PWD|"
                               "PASV|CWD /a/B|PWD|LIST -a|DELE /a/B/h|PASV|CWD /a/B/c|PWD|LIST -a|CDUP|RMD /a/B/c|PWD|"
                               "PASV|CWD /a/B/b|PWD|LIST -a|DELE /a/B/b/i|CDUP|RMD /a/B/b|PWD|CDUP|RMD /a/B|PWD|"
                               "CDUP|RMD /a|QUIT");
}

TEST_F(WalkTest, ADownloadEndsHoweverItsTopIsWritten)
{
    // Each top with the place where g must land. The local folder takes the name of the directory
    // that is reached: "a/b/" gives "b/g", while "/a/b/.." is "/a" and gives "a/b/g". For "/", and
    // for ".." from the root, there is no such name, and "a" comes directly below the local
    // folder.
    const std::pair<QString, QString> cases[]{{"/", "a/b/g"}, {"a/b/", "b/g"}, {"/a/b/..", "a/b/g"}, {"..", "a/b/g"}};
    LogOn();
    for (const auto& [top, file] : cases) {
        // Three cases expect the same file, so each gets a folder of its own. Otherwise the copy
        // from an earlier one would pass for it.
        const QTemporaryDir folder(Local("XXXXXX"));
        // The session stays open, so a relative top would start from wherever the last walk ended.
        directory = "/";
        session.SetLocalDirectoryPathName(folder.path());
        EXPECT_EQ(RunIn(top, &Session::GetDir), kTreeTransferred);
        EXPECT_EQ(FileContent(folder.filePath(file)), "content");
        // A root joined to a name with one more slash would give "//a".
        EXPECT_FALSE(Sent().contains("//"));
    }
}

TEST_F(WalkTest, AListingThatComesAfterThe226IsWaitedFor)
{
    // The replies say that the listing is complete before any of it was sent. The data follows
    // only once the client sends NOOP, so a walk that trusted the 226 would find an empty
    // directory. The NOOP handler first replaces itself, because the data connection can be used
    // and closed only once.
    server.On("LIST", [this] {
        server.Reply("150 Soon\r\n226 Sent");
        server.On("NOOP", [this] {
            server.On("NOOP", "200 Fine");
            server.Reply("200 Fine");
            server.Data().write(FileLine("late"));
            server.Data().disconnectFromHost();
        });
    });
    EXPECT_EQ(RunIn("/a", &Session::StartGetDir), kTreeTransferred);
    EXPECT_EQ(FileContent(Local("a/late")), "content");
    EXPECT_EQ(Run(&Session::StartDeleteDir), kTreeDeleted);
    EXPECT_TRUE(server.commands.contains("DELE /a/late"));
}

TEST_F(WalkTest, AHostileOrUnreadableListingEndsTheWalkBeforeAnythingIsTouched)
{
    PutFile(Local("evil"), "mine");
    // Names that lead out of the folder, by "..", by "." or as an absolute path, a name with a
    // zero byte in it, a link called "..", and a line whose date has another form. The length 3 is
    // needed because the text would otherwise end at the zero byte.
    for (const QByteArray& line :
         {FileLine("../evil"), FolderLine("../evil"), FileLine(Local("evil").toUtf8()), FileLine(".."), FileLine("."),
          FileLine(QByteArray("a\0b", 3)), QByteArray("lrwxrwxrwx 1 o g 1 Jan 5 18:53 .. -> x\n"),
          QByteArray("-rw-r--r-- 1 o g 7 2024-01-05 18:53 unknown form\n")}) {
        // "harmless" comes last and would therefore be handled first. Ending at LIST shows that
        // the whole listing is checked before the first file is fetched or deleted.
        listings["/a"] = line + FileLine("harmless");
        for (const auto walk : {&Session::StartGetDir, &Session::StartDeleteDir}) {
            session.SetLocalDirectoryPathName(Local(""));
            EXPECT_THAT(RunIn("/a", walk), BeginsWith("FAILED Error")) << line.constData();
            EXPECT_TRUE(Sent().endsWith("LIST -a")) << line.constData();
        }
    }
    EXPECT_EQ(FileContent(Local("evil")), "mine");
}

TEST_F(WalkTest, TheFirstRefusalEndsAWalk)
{
    const std::pair<Operation, QByteArray> cases[]{{&Session::StartGetDir, "RETR"}, {&Session::StartDeleteDir, "DELE"}};
    for (const auto& [walk, verb] : cases) {
        server.On(verb, "550 No");
        EXPECT_EQ(RunIn("/a", walk), "FAILED Error: 550 No\n");
        // f2 is the first file handled. The walk stops there and sends neither f1's command nor a
        // QUIT.
        EXPECT_TRUE(Sent().endsWith(verb + " /a/f2"));
    }
}

TEST_F(WalkTest, ADownloadEndsIfItsLocalFolderCannotBeMade)
{
    PutFile(Local("a/b"), "a file is in the way");
    EXPECT_EQ(RunIn("/a", &Session::StartGetDir), "FAILED Error writing local file: b");
    // If the walk went on without its folder "b", the file g from "/a/b" would land one level too
    // high, in "a".
    EXPECT_FALSE(QFile::exists(Local("a/g")));
}

TEST_F(WalkTest, ADownloadThatLosesItsWayEndsWithAnError)
{
    for (const char* target : {"/a", "/else/where"}) {
        // CWD to "/a/b" succeeds but leads elsewhere: first back to the parent, then to a place
        // outside the tree.
        links["/a/b"] = target;
        session.SetLocalDirectoryPathName(Local(""));
        EXPECT_THAT(RunIn("/a", &Session::StartGetDir), BeginsWith("FAILED Error: "));
    }
    // "/else/where" has no listing and so counts as empty. The second text names "/else" because
    // that is where CDUP leads from there.
    EXPECT_EQ(boxes, (QStringList{"NEXTPORT oops /a", "NEXTSUBDIR oops /else"}));
}

TEST_F(WalkTest, ADownloadThatIsLedBackToItsTopEndsWithAnError)
{
    // The root lists "a" again, so a walk that trusted it would go round forever. The count below
    // shows that "/a" was entered only once.
    links["/a/b"] = "/";
    EXPECT_THAT(RunIn("/a", &Session::StartGetDir), BeginsWith("FAILED Error: "));
    EXPECT_EQ(server.commands.count("CWD /a"), 1);
}

TEST_F(WalkTest, NothingIsDeletedInADirectoryThatIsNotTheOneNamed)
{
    // Takes the outcome of a walk that has already run, and checks the message boxes, the last
    // command, and that no DELE or RMD was sent. The exchange empties boxes, so each call sees
    // only those of its own walk.
    const auto expectNothingDeleted = [this](const QString& outcome, const QStringList& box, const QByteArray& last) {
        EXPECT_THAT(outcome, BeginsWith("FAILED Error: "));
        EXPECT_EQ(std::exchange(boxes, {}), box);
        const QByteArray sent = Sent();
        EXPECT_TRUE(sent.endsWith(last) && !sent.contains("DELE") && !sent.contains("RMD")) << sent.constData();
    };

    // Without a name there is nothing to delete, so not even a logon may happen. Every text ends
    // with an empty one, which is why the empty log is checked as well.
    expectNothingDeleted(RunIn("", &Session::StartDeleteDir), {}, "");
    EXPECT_THAT(status->log, testing::IsEmpty());
    // The server reports "/a", which differs from the "/a/" that was asked for by the slash. For a
    // deletion that is enough to stop, although a download accepts it.
    expectNothingDeleted(RunIn("/a/", &Session::StartDeleteDir), {"oops /a"}, "LIST -a");

    LogOn();
    expectNothingDeleted(RunIn("/A", &Session::DeleteDir), {"oops /a"}, "CDUP");

    // Now the difference comes further down: the top is right, but "/a/b" turns out to be
    // "/outside". Its listing is still read, and the walk has to end before "precious" is deleted.
    listings["/a"] = FolderLine("b");
    listings["/outside"] = FileLine("precious");
    links["/a/b"] = "/outside";
    expectNothingDeleted(RunIn("/a", &Session::StartDeleteDir), {"oops /outside"}, "LIST -a");

    // A 257 without a quoted path tells no directory. As no name was given either, there is
    // nothing to compare it with, and the walk ends at PWD.
    server.On("PWD", "257 Somewhere");
    LogOn();
    expectNothingDeleted(RunIn("", &Session::DeleteDir), {}, "PWD");
}

TEST_F(WalkTest, TheRootCanBeEmptiedOnRequest)
{
    listings["/"] = FileLine("f");
    EXPECT_EQ(RunIn("/", &Session::StartDeleteDir), kTreeDeleted);
    // The root already ends in a slash, so the path must be "/f" and not "//f".
    EXPECT_TRUE(server.commands.contains("DELE /f"));
}

TEST_F(WalkTest, AnUploadMakesEachDirectoryOnlyOnce)
{
    PutFile(Local("sub/f"), "f");
    // Every CWD fails, even after MKD. The upload may try MKD once and CWD once more. If it
    // repeated the pair until CWD worked, it would never end.
    server.On("CWD", "550 Not there");
    EXPECT_EQ(RunIn("/a", &Session::StartPutDir), "FAILED Error: 550 Not there\n");
    EXPECT_EQ(Sent(), kLogon + "CWD /a|MKD /a|CWD /a");
    LogOn();
    EXPECT_EQ(Run(&Session::PutDir), "FAILED Error: 550 Not there\n");
    EXPECT_EQ(Sent(), "TYPE I|PASV|CWD sub|MKD sub|CWD sub");
}

TEST_F(WalkTest, AnUploadsEntriesAreNotLeftAsNamesForTheNextOperation)
{
    PutFile(Local("f"), "f");
    // The upload's way back up succeeds in one round and is refused in the other. After either,
    // the deletion must find only "old" in the queue and not "f".
    for (const char* reply : {"250 Done", "550 No"}) {
        server.On("CDUP", reply);
        RunIn("/a", &Session::StartPutDir);
        server.commands.clear();
        EXPECT_EQ(RunIn("", &Session::StartDeleteFile, {"old"}), "OK File has been deleted.");
        EXPECT_EQ(Sent(), kLogon + "PASV|TYPE I|DELE old|QUIT");
    }
}

TEST_F(WalkTest, AnUploadOfATreeThatCannotBeReadSendsNothing)
{
    PutFile(Local("top/locked/f"), "f");
    // The first path doesn't exist and the second is a file, so neither can be read as a folder.
    for (const char* top : {"missing/", "top/locked/f"}) {
        session.SetLocalDirectoryPathName(Local(top));
        EXPECT_EQ(Run(&Session::StartPutDir), "FAILED Cannot find this path: " + Local(top));
    }

    LogOn();
    session.SetLocalDirectoryPathName(Local("top/"));
    // QTemporaryDir gives its folder to its owner alone. The other user below must be able to pass
    // through it, or the error would name the wrong folder.
    chmod(qPrintable(local.path()), 0755);
    chmod(qPrintable(Local("top/locked")), 0);
    const uid_t user = geteuid();
    std::ignore = seteuid(user == 0 ? 65534 : user); // Root can read anything.
    // Start and not Run, because the user is switched back right after it: the local tree has to
    // be read within this call. The outcome is awaited later.
    Start(&Session::PutDir);
    std::ignore = seteuid(user);
    // Gives the rights back, so that the temporary folder can be removed with its content.
    chmod(qPrintable(Local("top/locked")), 0700);
    EXPECT_EQ(Outcome(), "FAILED Cannot open file: " + Local("top/locked"));
    // The unreadable folder lies below the top, yet nothing was sent: the whole tree is read
    // before the first command.
    EXPECT_EQ(Sent(), "");
}

} // namespace
