// The lines of a listing, and the node into which they are filed.
#include "ftp/FTPDirectoryTree.h"
#include "ftp/FTPListing.h"
#include "support/Fixtures.h"

namespace {

// Puts the kind and five fields into one string. The kind is "d", "f", "df" when both flags are
// set, as for a link, or empty when neither is.
QString Parsed(const QString& line)
{
    const FTPParsedDirListLineClass entry = ParseDirListLine(line);
    const QString kind = QString(entry.IsDir ? "d" : "") + (entry.IsFile ? "f" : "");
    return QStringList{kind, entry.Name, QString::number(entry.Size), entry.ModDate, entry.ModTime, entry.Permissions}
        .join('|');
}

TEST(Listing, ReadsUnixAndDosLines)
{
    // Each line guards one rule. 5000000000 does not fit in 32 bits. One blank ends the date, so
    // "2019  edges " leaves the name " edges ". Owners called jan or may must not be taken for the
    // date: in "jan 10 2020 Mar 5 18:53" the size is 2020 and the date Mar 5. Yet a second date
    // after the first belongs to the name. An arrow splits the name only for a link, and a leading
    // blank costs the line its type and permissions.
    const std::pair<const char*, const char*> cases[]{
        {"drwxr-xr-x   2 owner group 4096 Jan  5 18:53 two  blanks", "d|two  blanks|4096|Jan 5|18:53|rwxr-xr-x"},
        {"-rw-r--r--+ 1 o g 5000000000 dec 31  2019  edges ", "f| edges |5000000000|dec 31|2019|rw-r--r--"},
        {"Drwxr-xr-x 2 no-group 512 Feb 1 9:05 a", "d|a|512|Feb 1|9:05|rwxr-xr-x"},
        {"lrwxrwxrwx 1 o g 4 Jan 5 18:53 link -> ../x", "df|link|4|Jan 5|18:53|rwxrwxrwx"},
        {"-rw-r--r-- 1 o g 7 Jan 5 18:53 no -> link", "f|no -> link|7|Jan 5|18:53|rw-r--r--"},
        {"-rw-r--r-- 1 jan may 12 Mar 5 18:53 a", "f|a|12|Mar 5|18:53|rw-r--r--"},
        {"-rw-r--r-- 1 jan 10 2020 Mar 5 18:53 a", "f|a|2020|Mar 5|18:53|rw-r--r--"},
        {"-rw-r--r-- 1 o g 7 Jan 5 2020 Mar 6 2021 a", "f|Mar 6 2021 a|7|Jan 5|2020|rw-r--r--"},
        {"prw-r--r-- 1 o g 0 Jan 5 18:53 pipe", "|pipe|0|Jan 5|18:53|rw-r--r--"},
        {" -rw-r--r-- 1 o g 7 Jan 5 18:53 indented", "|indented|7|Jan 5|18:53|"},
        {"01-05-24  06:53PM       <DIR>          pub", "d|pub|0|01-05-24|06:53PM|"},
        {"01-05-2024  18:53          1234 of  Jan 5 2020 a", "f|of  Jan 5 2020 a|1234|01-05-2024|18:53|"},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(Parsed(line), fields);

    // Lines that are no complete entry, such as a total, a date without a time or a size without a
    // name, leave every field empty and the size 0.
    for (const char* line : {"", "total 48", "-rw-r--r-- 1 o g 7 Jan", "-rw-r--r-- 1 o g 7 Jan 5 ",
                             "01-05-24 06:53PM 12", "ls: cannot open this directory at all"})
        EXPECT_EQ(Parsed(line), "||0|||") << line;
}

TEST(Listing, ANodeHandsOutTheLastListedFirst)
{
    FTPDirectoryClass node("/top", "");
    // "a" and "A" are both kept, since names on a server can differ by case alone.
    for (const char* name : {"a", "b", "A"}) {
        node.AddFile(name);
        node.AddSubDirectory(name);
    }
    // Reading a name does not remove it; deleting does. The empty name at the end stands for a
    // node with nothing left, where deleting must do no harm.
    for (const char* name : {"A", "b", "a", ""}) {
        EXPECT_EQ(node.GetNextFileName(), name);
        node.DeleteFile(name);
        EXPECT_EQ(node.GetCurrentSubDirectoryName(), name);
        EXPECT_EQ(node.GetNextSubDirectoryName(), name);
        node.DeleteSubDirectory(name);
    }
    // An emptied node reports -1, not 0, so code that uses these counts must not take 0 for empty.
    EXPECT_EQ(node.GetFileCount(), -1);
    EXPECT_EQ(node.GetSubDirectoryCount(), -1);

    // A path listed twice loses its first entry when it is left.
    for (const char* path : {"x", "y", "x"})
        node.AddSubDirectory(path);
    // From x, y, x the last is handed out, but the first x is deleted, which leaves y, x. So x
    // comes again, then y.
    for (const char* path : {"x", "x", "y", ""}) {
        EXPECT_EQ(node.GetNextSubDirectoryName(), path);
        node.DeleteSubDirectory(path);
    }
    EXPECT_EQ(node.GetSubDirectoryCount(), -1);
}

// Found by looking at every node.
qsizetype FirstNodeOf(const FTPDirectoryTree& tree, const QString& path)
{
    // The plain search against which IndexOf is checked. It returns -1 for a path that is not
    // there, as IndexOf must.
    for (qsizetype index = 0; index < tree.size(); ++index)
        if (tree.at(index).GetName() == path)
            return index;
    return -1;
}

TEST(Listing, ATreeFindsTheFirstNodeOfAPathWhateverIsAddedTakenOrRenamed)
{
    // Spellings that differ by case or by a slash are separate paths. The empty path is not added
    // by any step, so its index must stay -1.
    const QStringList paths{"/t", "/t/a", "/t/A", "/t/a/", "/t//a", "/t/b", ""};
    FTPDirectoryTree tree;
    // The steps run in this order on one tree, and their indexes rely on the steps before. Taking
    // node 1 makes a later "/t/a" the first of its path; renaming node 0 to "/t/a" then moves the
    // answer to 0.
    const std::pair<const char*, std::function<void()>> steps[]{
        {"planting", [&] { tree.Plant("/t"); }},
        {"adding",
         [&] {
             for (const char* path : {"/t/a", "/t/A", "/t/a/", "/t/a", "/t//a", "/t/a"})
                 tree.Add(path, "/t");
         }},
        {"taking the first of a path", [&] { EXPECT_EQ(tree.TakeAt(1).GetName(), "/t/a"); }},
        {"taking the last", [&] { tree.TakeAt(tree.size() - 1); }},
        {"renaming behind a node of that name", [&] { tree.Rename(tree.size() - 1, "/t/a"); }},
        {"renaming in front of it", [&] { tree.Rename(0, "/t/a"); }},
        {"replacing", [&] { tree.Replace(1, FTPDirectoryClass("/t/b", "/t")); }},
        {"planting again", [&] { tree.Plant("/t/A"); }},
    };
    // All paths are looked up after each step, also those it did not touch, so an outdated index
    // shows at the step that caused it.
    for (const auto& [step, change] : steps) {
        change();
        for (const QString& path : paths)
            EXPECT_EQ(tree.IndexOf(path), FirstNodeOf(tree, path)) << step << ": " << path.toStdString();
    }
    // Planting again discards the old nodes and leaves the new root alone.
    EXPECT_EQ(tree.size(), 1);
}

} // namespace
