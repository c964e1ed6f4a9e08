#include "app/Window1.h"
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "state/Globals.h"
#include "support/FakeDesktop.h"
#include "support/PtyAmplifier.h"
#include "support/SampleFirmware.h"

#include <QDir>
#include <QPushButton>

namespace {

constexpr int kLineSpeed = 38400;
constexpr double kMost = 1.05;
constexpr Duration kPauseOfRestore = 3s;
// Before the load starts, after "^LD;", after the first probe, and for the reset.
constexpr Duration kPausesOfLoad = 250ms + 2s + 50ms + 2s;

// The main window, connected to an amplifier on a pseudo-terminal that is paced like a real line.
class Bench {
public:
    Bench()
    {
        SavePreferences(amplifier.Path(), Tab::Configuration);
        window.Event_Open();
    }

    // Presses the button, and times all until it can be pressed again.
    void Measure(const QString& work, const QString& buttonName, Duration pauses)
    {
        auto* button = window.findChild<QPushButton*>(buttonName);
        const qsizetype before = amplifier.Traffic();
        const Duration time = TimeOf([&] {
            button->click();
            WaitUntil([&] { return button->isEnabled(); });
        });
        Require(desktop.messages.isEmpty(), qPrintable(work));
        ReportRatio(work, time - pauses, "wire time", WireTime(amplifier.Traffic() - before, kLineSpeed), kMost);
    }

    FakeDesktop desktop;
    PtyAmplifier amplifier;
    Window1 window;
};

} // namespace

void BenchConfiguration()
{
    Bench bench;
    bench.desktop.choice = QDir::home().filePath("bench.ZEPHConfig");
    bench.Measure("save", "SaveConfigButton", 0s);
    Require(Globals.m_StatusText == "Configuration was saved", "the save");
    bench.Measure("restore, less its pause", "RestoreConfigButton", kPauseOfRestore);
    Require(Globals.m_StatusText == "Configuration was restored", "the restore");
    bench.Measure("fault table", "DisplayFaultTableButton", 0s);
}

void BenchFirmware()
{
    const SampleFirmware firmware{.size = BootLoader::kFlashSize};
    firmware.PutInto(DefaultFirmwareFolder());
    Bench bench;
    bench.Measure("firmware load, less its pauses", "SendZEPHButton", kPausesOfLoad);
    Require(bench.amplifier.With([&](Amplifier& model) { return model.bootLoader.flash == firmware.Image(); }),
            "the load");
}
