#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "dialogs/LicenseViewLinux.h"
#include "dialogs/ProgressWin.h"
#include "help/LumidexEngine.h"
#include "help/LumidexViewer.h"
#include "platform/Files.h"
#include "rtf/RtfEditField.h"
#include "state/Globals.h"

#include <QDir>
#include <QTreeWidget>

namespace {

constexpr int kRuns = 3;
constexpr qsizetype kMegabyte = 1 << 20;
// Four times the work may take this much longer and still count as linear.
constexpr double kLinear = 5;

QByteArray RepeatedTo(qsizetype size, const QByteArray& text)
{
    return text.repeated(size / text.size());
}

// The time to open the release notes, once they are read and laid out as far as the window shows them.
Duration TimeToShowRtf(const QByteArray& rtf)
{
    const QString path = QDir::home().filePath("notes.rtf");
    Require(ReplaceFile(path, rtf), "writing the document");
    return Median(kRuns, [&] {
        const Duration time = TimeOf([&] {
            Require(LicenseViewLinux::ShowFile(path, "Notes"), "showing the document");
            DoEvents();
            // Painting lays out whatever is in sight that the view hasn't laid out yet.
            LicenseViewLinux::Existing()->findChild<RtfEditField*>()->viewport()->repaint();
        });
        LicenseViewLinux::Existing()->close();
        DoEvents();
        return time;
    });
}

QByteArray Notes(qsizetype size)
{
    const QByteArray paragraph = R"({\b\fs28 A change}\par The tuner now {\i remembers} its {\cf1 last setting} for )"
                                 R"(each band and antenna, also after a fault \u8212? and a restart.\par )";
    return R"({\rtf1\ansi{\colortbl;\red200\green0\blue0;})" + RepeatedTo(size, paragraph) + '}';
}

// One paragraph without a space, in which the view can break lines only between letters.
QByteArray WithoutASpace(qsizetype size)
{
    return R"({\rtf1\ansi )" + QByteArray(size, 'x') + '}';
}

// Bold and plain by turns, in runs of a few letters with no space between them.
QByteArray ShortBoldRuns(qsizetype size)
{
    return R"({\rtf1\ansi )" + RepeatedTo(size, R"({\b Tune}Band)") + '}';
}

// What a damaged or hostile file may hold: groups opened without end.
QByteArray OpenBraces(qsizetype size)
{
    return R"({\rtf1 Before the groups. )" + QByteArray(size, '{') + "Inside the groups.";
}

Duration TimeToLog(int lines)
{
    ProgressWin::Begin();
    const Duration time = TimeOf([&] {
        for (int line = 0; line < lines; ++line)
            ProgressWin::Log("Sending block " + QString::number(line));
    });
    ProgressWin::End();
    return time;
}

// Pages of 10 KB, of which every tenth ends with the word "needle".
void WriteHelp(const QString& folder, int pages)
{
    const QByteArray text = RepeatedTo(10 * 1024, "<p>Press <b>Tune</b> &amp; wait until the relays are quiet.</p>\n");
    QByteArray contents;
    QDir().mkpath(folder);
    for (int page = 0; page < pages; ++page) {
        const QByteArray name = "page" + QByteArray::number(page) + ".htm";
        contents += "<page name='" + name + "' source='" + name + "'/>";
        Require(ReplaceFile(folder + name, "<body>" + text + (page % 10 ? "" : "needle")), "writing a page");
    }
    Require(ReplaceFile(folder + "lxtoc.xml", "<book>" + contents + "</book>") &&
                ReplaceFile(folder + "lxindex.xml", "<helpindex/>"),
            "writing the contents");
}

Duration TimeToSearch(int pages)
{
    Globals.appHelpFolder = AsFolderPath(QDir::home().filePath(QString::number(pages)));
    WriteHelp(Globals.appHelpFolder, pages);
    LumidexEngine engine;
    const Duration time =
        Median(kRuns, [&] { return TimeOf([&] { engine.Run(LumidexEngine::SearchTerm{"needle"}); }); });
    Require(LumidexViewer::Existing()->findChild<QTreeWidget*>("SearchList")->topLevelItemCount() == pages / 10,
            "the search");
    LumidexViewer::CloseExisting();
    return time;
}

} // namespace

void BenchRtf()
{
    const Duration one = TimeToShowRtf(Notes(kMegabyte));
    ReportTime("1 MB of RTF", one, 1s);
    ReportRatio("4 MB of RTF", TimeToShowRtf(Notes(4 * kMegabyte)), "1 MB", one, kLinear);

    const Duration unbroken = TimeToShowRtf(WithoutASpace(kMegabyte));
    ReportTime("1 MB of RTF without a space", unbroken, 1s);
    ReportRatio("4 MB of RTF without a space", TimeToShowRtf(WithoutASpace(4 * kMegabyte)), "1 MB", unbroken, kLinear);

    const Duration runs = TimeToShowRtf(ShortBoldRuns(kMegabyte));
    ReportTime("1 MB of RTF in short bold runs", runs, 1s);
    ReportRatio("4 MB of RTF in short bold runs", TimeToShowRtf(ShortBoldRuns(4 * kMegabyte)), "1 MB", runs, kLinear);

    const Duration eight = TimeToShowRtf(OpenBraces(8 * kMegabyte));
    ReportRatio("32 MB of open braces", TimeToShowRtf(OpenBraces(32 * kMegabyte)), "8 MB", eight, kLinear);
    const QByteArray braces = OpenBraces(32 * kMegabyte);
    ReportFigure("32 MB of open braces: growth of memory", MemoryGrowthOf([&] { TimeToShowRtf(braces); }), "MB", 200);
}

void BenchProgressLog()
{
    const Duration few = TimeToLog(2000);
    ReportRatio("8,000 lines of progress log", TimeToLog(8000), "2,000", few, kLinear);
}

void BenchHelp()
{
    LumidexEngine engine;
    const auto open = [&] {
        engine.Run();
        DoEvents();
    };
    ReportTime("opening the help window", TimeOf(open), 200ms);

    const Duration thousand = TimeToSearch(1000);
    ReportTime("search of 1,000 help pages", thousand, 1s);
    ReportRatio("search of 4,000 help pages", TimeToSearch(4000), "1,000", thousand, kLinear);
}
