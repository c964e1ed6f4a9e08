/*
 * Checks the font and colour tables on their own, by parsing entries, looking them up and writing
 * them back, and then through whole documents. The last test lists the tables that a reading has
 * filled, including readings that break off inside a table.
 */
#include "Recorder.h"
#include "support/Fixtures.h"

#include <QFontDatabase>

namespace {

template <class Table>
Table Parsed(const QByteArray& entries)
{
    // The brace closes the table's group. The parser must use it up and stop right there, or the
    // text after the table would be damaged.
    RtfStream stream(entries + "}rest");
    Table table;
    EXPECT_TRUE(table.parse(stream));
    EXPECT_TRUE(stream.NextIs("rest"));
    return table;
}

TEST(RtfFont, ReadsEntriesAndWritesThemBack)
{
    // Character set 0, the pitch and nested groups are not written back. An entry without \f is
    // dropped and leaves nothing to the next one; \f without a number means 1, and the closing
    // brace can stand in for the last semicolon. A group after the name leaves the name empty.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", ""},
        {"{\\f0\\FROMAN\\fprq2\\fcharset0 Times New Roman;}\r\n{\\f7\\fcharset204{\\*\\panose 02}Arial;}",
         R"({\f0\FROMAN Times New Roman;}{\f7\fcharset204 Arial;})"},
        {R"(\fswiss\fcharset2 Stray;\f\fmodern One;\f2 Two)", R"({\f1\fmodern One;}{\f2 Two;})"},
        {R"({\f3\fnil Name{\*\falt Other};})", R"({\f3\fnil ;})"},
    };
    for (const auto& [entries, written] : cases)
        EXPECT_EQ(Parsed<RtfFont>(entries).getstring(), "{\\fonttbl" + written + '}');
}

TEST(RtfFont, FindsTheFirstEntryAndAddsByName)
{
    auto fonts = Parsed<RtfFont>(R"({\f0 A;}{\f3\fcharset77 B;})");
    // The new number is the count of entries plus one, here 3, which B has already. Looking up 3
    // still finds B with its 77, because the first match wins.
    fonts.addfont("courier new");
    fonts.addfont("Symbol");
    EXPECT_TRUE(fonts.getstring().endsWith(R"({\f3\fmodern courier new;}{\f4\fnil Symbol;}})"));
    // -1 stands for an entry that names no character set, 0 for a number that isn't in the table.
    EXPECT_EQ(QList({fonts.getcharset(0), fonts.getcharset(3), fonts.getcharset(9)}), QList<qint64>({-1, 77, 0}));
    EXPECT_EQ(QList({fonts.getid("SYMBOL"), fonts.getid("C")}), QList<qint64>({4, 0}));
}

TEST(RtfFont, ShowsInstalledFontsAndStartsWithTheDefaultOne)
{
    const QString installed = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toUpper();
    // \deff2 comes before the table that defines font 2, yet must hold from a onwards. The unknown
    // \f9 gives System, as does the text after the outer group.
    const Recorder read =
        Read(R"({\deff2{\fonttbl{\f1\fdecor Unheard Of;}{\f2 )" + installed.toLatin1() + R"(;}}a{\f1 b}{\f9 c}d}e)");
    EXPECT_EQ(read.At('a').font, installed);
    EXPECT_EQ(read.At('b').font, QFontDatabase::hasFamily("Zapf Chancery") ? "Zapf Chancery" : "System");
    EXPECT_EQ(read.At('c').font, "System");
    EXPECT_EQ(read.At('d').font, installed);
    EXPECT_EQ(read.At('e').font, "System");
}

TEST(RtfColor, CarriesComponentsOverAndAnswersBlackOutsideTheTable)
{
    // A component that is not named keeps the value of the entry before: 300 is cut to 255, and
    // \GREEN255 then makes yellow. The semicolon in the nested group doesn't count as an entry,
    // and the closing brace ends the last one.
    auto colors = Parsed<RtfColor>(R"(\red300;{\*\x;}\GREEN255;\red-1\blue30)");
    colors.addcolor(Qt::black);
    EXPECT_EQ(colors.getstring(), R"({\colortbl;\red255\green255\blue0;\red0\green255\blue30;\red0\green0\blue0;})");
    EXPECT_EQ(colors.getcolor(1), Qt::yellow);
    for (const int index : {-1, 0, 4})
        EXPECT_EQ(colors.getcolor(index), Qt::black);
    EXPECT_EQ(colors.getid(Qt::yellow), 1);
    EXPECT_EQ(colors.getid(Qt::red), 0);
}

TEST(RtfTables, AreListed)
{
    // Entries cut off by the end of the input are not listed, such as the font Cut and \red2. A
    // closing brace does end an entry, which is why FF000A appears twice.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({\fonttbl{\f0 Cut)", "||Stylesheets|||Encoding ansi"},
        {R"({\colortbl;\red1;\red2)", "||Colortable|010000|||Stylesheets|||Encoding ansi"},
        {R"(\mac{\fonttbl{\f4\fswiss Arial;}}{\colortbl;\red255\blue10;}{\stylesheet{\*\cs1 X;}{\s3\b\fs28 Heading)",
         "||Fonttable|4 fswiss Arial|||Colortable|FF000A|FF000A|||Stylesheets|222 -1|3 Heading1|b|fs|||Encoding ansi"},
    };
    for (const auto& [rtf, listing] : cases) {
        RtfParser parser;
        parser.Test();
        Recorder recorder;
        recorder.Read(rtf, parser);
        parser.Test();
        EXPECT_EQ(recorder.text.replace("\r\n", "|"), listing);
    }
}

} // namespace
