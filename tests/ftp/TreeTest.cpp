// Whole directory trees, against real servers.
#include "FTPTest.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each file's path and content. A folder's path ends in "/".
using Tree = std::map<std::string, std::string>;

// Names that a listing, a command or a local path could garble: some differ only in case, others
// begin with a star, a dot or a tilde, or hold quotes, double blanks or letters beyond ASCII. Each
// folder needs an entry of its own even if it holds files, because TreeAt reports it and the maps
// are compared whole.
const Tree kAwkwardTree{
    {"A", "upper"},
    {"a", "lower"},
    {"two  blanks", "blanks"},
    {"*x", "star"},
    {".hidden", Noise(70'000).toStdString()},
    {"up/", ""},
    {"up/B/", ""},
    {"up/B/f", "in upper"},
    {"up/b/", ""},
    {"up/b/f", "in lower"},
    {"up/empty/", ""},
    {"up/~/", ""},
    {"up/~/f", "not at home"},
    {"a \"quote\"/", ""},
    {"a \"quote\"/\"", "quote"},
    {"Gr\u00fc\u00dfe \u65e5\u672c/", ""},
    {"Gr\u00fc\u00dfe \u65e5\u672c/\u00c5\u0416", "UTF-8"},
};

void Plant(const QString& top, const Tree& tree)
{
    for (const auto& [name, content] : tree) {
        // For "up/" the parent path is "up" itself, so an entry for a folder creates that folder.
        // For "up/B/f" it is "up/B".
        const fs::path path = fs::path(top.toStdString()) / name;
        create_directories(path.parent_path());
        if (!name.ends_with('/'))
            std::ofstream(path) << content;
    }
}

// Reads a folder back in the form that Plant takes, with names relative to the top, so that the
// two maps can be compared directly. The iterator doesn't enter links to folders.
Tree TreeAt(const QString& top)
{
    Tree tree;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(top.toStdString())) {
        const std::string name = item.path().lexically_relative(top.toStdString());
        // The index alone creates the entry, with empty content.
        if (item.is_directory())
            tree[name + '/'];
        else
            tree[name].assign(std::istreambuf_iterator(std::ifstream(item.path()).rdbuf()), {});
    }
    return tree;
}

class TreeTest : public RealServerTest {
protected:
    // A QTemporaryDir can't remove names that aren't UTF-8.
    ~TreeTest() override { fs::remove_all(local.path().toStdString()); }
};

INSTANTIATE_TEST_SUITE_P(, TreeTest, kEveryServer, testing::PrintToStringParamName());

TEST_P(TreeTest, GoesUpComesBackAndIsDeletedOnAnOpenSession)
{
    Plant(Local("source"), kAwkwardTree);
    QDir(remote.path()).mkdir("top");
    LogOn();
    RunIn("top", &Session::ChangeDir);
    session.SetLocalDirectoryPathName(Local("source/"));
    // The name passed here isn't part of the tree. The comparison below shows that the upload
    // neither sends it nor stumbles over it.
    EXPECT_EQ(Run(&Session::PutDir, {"left in the queue"}), kTreeTransferred);
    EXPECT_EQ(TreeAt(Remote("top")), kAwkwardTree);

    // The download adds the folder "top" to this path itself. The path has to name "top/"
    // afterwards, which shows that the walk came back up from the sub-folders.
    session.SetLocalDirectoryPathName(Local(""));
    EXPECT_EQ(RunIn("top/", &Session::GetDir), kTreeTransferred);
    EXPECT_EQ(TreeAt(Local("top")), kAwkwardTree);
    EXPECT_EQ(session.GetLocalDirectoryPathName(), Local("top/"));

    RunIn(server.PathOf("top"), &Session::ChangeDir);
    EXPECT_EQ(Run(&Session::DeleteDir), kTreeDeleted);
    // Nothing at all is left in the root: the top directory goes along with its content.
    EXPECT_EQ(TreeAt(remote.path()), Tree());
}

TEST_P(TreeTest, GoesUpComesBackAndIsDeletedInWholeSessions)
{
    Tree tree = kAwkwardTree;
    // pyftpdlib takes only UTF-8. The other encoding shows that names are the same bytes in either.
    if (GetParam().kind == FtpServer::Kind::Vsftpd)
        tree.insert({{"caf\xe9/", ""}, {"caf\xe9/\xe9", "Latin-1"}});
    else
        session.SetServerEncoding("UTF-8");
    Plant(Local("source"), tree);

    // "top" isn't created by the test, so the first upload has to make it. The second has to
    // accept the existing directories and write the files again.
    for (int run = 0; run < 2; ++run) { // The second finds the directories there.
        session.SetLocalDirectoryPathName(Local("source/"));
        EXPECT_EQ(RunIn(server.PathOf("top"), &Session::StartPutDir), kTreeTransferred);
        EXPECT_EQ(TreeAt(Remote("top")), tree);
    }

    session.SetLocalDirectoryPathName(Local(""));
    // No directory is named: the session still has "top" from the upload, and the deletion below
    // relies on it too.
    EXPECT_EQ(Run(&Session::StartGetDir), kTreeTransferred);
    EXPECT_EQ(TreeAt(Local("top")), tree);

    EXPECT_EQ(Run(&Session::StartDeleteDir), kTreeDeleted);
    EXPECT_EQ(TreeAt(remote.path()), Tree());
}

TEST_P(TreeTest, LinksAreNeverEntered)
{
    const Tree outside{{"outside/", ""}, {"outside/precious", "keep"}};
    Plant(remote.path(), outside);
    // In order of name "a" comes before the three links and "z" after them, so a walk that stopped
    // at a link would miss one of the two.
    Plant(Remote("top"), {{"a", "first"}, {"z", ""}});
    for (const auto& [target, link] :
         {std::pair{"../outside", "folder"}, {"../outside/precious", "file"}, {"gone", "nothing"}})
        fs::create_symlink(target, Remote("top/").toStdString() + link);

    EXPECT_EQ(RunIn(server.PathOf("top"), &Session::StartGetDir), kTreeTransferred);
    // The link to a file arrives as a file with the target's content. The link to a folder and the
    // one that leads nowhere leave nothing behind.
    EXPECT_EQ(TreeAt(Local("top")), (Tree{{"a", "first"}, {"file", "keep"}, {"z", ""}}));
    EXPECT_EQ(Run(&Session::StartDeleteDir), kTreeDeleted);
    // The links are deleted with the tree, but what they pointed to is still there.
    EXPECT_EQ(TreeAt(remote.path()), outside);
}

} // namespace
