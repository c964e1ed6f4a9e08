/*
 * Checks the help that comes with the program rather than an invented folder. The first test reads
 * the files as text and follows their links; the second opens each page in the window. Someone who
 * adds or renames a page must keep its links, its contents entry and its title in step.
 */
#include "help/HelpLinks.h"
#include "help/HelpTest.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using ShippedHelp = ProgramTest;

QStringList ValuesOf(const QString& attributes, const QString& file)
{
    // The names are spliced in as alternatives, such as "source|href|src". Only lower-case names
    // with double-quoted values are found.
    const QRegularExpression attribute("\\b(?:" + attributes + ")=\"([^\"]*)\"");
    QStringList values;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(QString::fromUtf8(FileContent(file))))
        values << match.captured(1);
    return values;
}

TEST_F(ShippedHelp, EverySourceAndLinkLeadsSomewhere)
{
    const QString folder = Globals.appHelpFolder;
    for (const QString& file : QDir(folder).entryList({"*.xml", "*.htm", "*.html"})) {
        for (const QString& link : ValuesOf("source|href|src", folder + file)) {
            // A link such as "#part" points into its own file; otherwise the file is what precedes
            // the "#".
            const QString target = SourceFile(folder, link.startsWith('#') ? file : link.section('#', 0, 0));
            EXPECT_TRUE(QFileInfo(target).isFile()) << file.toStdString() << ": " << link.toStdString();
            if (link.contains('#')) {
                EXPECT_THAT(ValuesOf("id", target), testing::Contains(link.section('#', 1)));
            }
        }
    }
    // The window opens an entry's source as it stands, so a part of a page can't be one.
    for (const char* list : {"lxtoc.xml", "lxindex.xml"})
        EXPECT_THAT(ValuesOf("source", folder + list).filter("#"), testing::IsEmpty());
}

TEST_F(ShippedHelp, EveryPageOpensWithItsRowSelected)
{
    LumidexEngine engine;
    const QStringList pages = QDir(engine.HelpFolder).entryList({"*.htm", "*.html"});
    // Guards against an empty list, with which the loop would pass without checking a page.
    EXPECT_THAT(pages, testing::IsSupersetOf({"ZEPHUtility.htm", "ZEPHUtility.html", "EnableAntennas.htm"}));
    for (const QString& page : pages) {
        engine.Run(engine.HelpFolder + page);
        const LumidexViewer* viewer = LumidexViewer::Existing();
        ASSERT_NE(viewer, nullptr);
        const auto selected = Find<QTreeWidget>(*viewer, "HelpList").selectedItems();
        ASSERT_EQ(selected.size(), 1) << page.toStdString();
        EXPECT_EQ(selected[0]->text(0), Find<HtmlView>(*viewer, "HelpView").documentTitle());
    }
}

} // namespace
