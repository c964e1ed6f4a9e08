// zeph-bench [NAME...]: measures the named kinds of work, or all of them. Run it on an idle machine.

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "platform/Widgets.h"
#include "state/VellEasyPrefs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <iostream>

namespace {

struct Benchmark {
    const char* name;
    void (*run)();
};

constexpr Benchmark kBenchmarks[] = {
    {"config", BenchConfiguration},
    {"firmware", BenchFirmware},
    {"start", BenchStart},
    {"poll", BenchPoll},
    {"rtf", BenchRtf},
    {"log", BenchProgressLog},
    {"help", BenchHelp},
    {"terminal", BenchTerminal},
    {"ftp", BenchFtpFile},
    {"tree", BenchFtpTree},
    {"listing", BenchFtpListing},
};

// Gives the benchmark an empty home, deleted when it returns, and fresh Globals, so that files and
// state of the one before don't carry over.
void Run(const Benchmark& benchmark)
{
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    Globals = {};
    Globals.appHelpFolder = ZEPH_SOURCE_DIR "/src/resources/Help/";
    benchmark.run();
}

} // namespace

// An empty `port` stands for none and turns PortCheck off.
void SavePreferences(const QString& port, Tab tab)
{
    VellEasyPrefs prefs;
    prefs.SetPrefNumber("First", 1);
    prefs.SetPrefNumber("Tab", static_cast<int>(tab));
    prefs.SetPrefBoolean("PortCheck", !port.isEmpty());
    prefs.SetPrefString("PortField", port);
    Require(prefs.Write(), "writing the preferences");
}

int main(int argc, char* argv[])
try {
    // Has to come before QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    UseDesignFontSize();

    QStringList known;
    for (const Benchmark& benchmark : kBenchmarks)
        known << benchmark.name;
    // Names are checked only as their turn comes: "rtf nonsense" measures rtf first and then ends
    // with 2.
    for (const QString& name : argc > 1 ? QApplication::arguments().mid(1) : known) {
        if (!known.contains(name)) {
            std::cerr << "usage: zeph-bench [" << qPrintable(known.join(" | ")) << "]...\n";
            return 2;
        }
        // `known` was filled in the order of kBenchmarks, so an index fits both.
        Run(kBenchmarks[known.indexOf(name)]);
    }
    return 0;
} catch (const std::exception& error) {
    // A failed Require ends up here and drops the benchmarks still to come; a missed target alone
    // leaves the exit code at 0.
    std::cerr << "zeph-bench: " << error.what() << '\n';
    return 1;
}
