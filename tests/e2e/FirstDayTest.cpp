// The real program on a real desktop, with a simulated amplifier on a pseudo-terminal and a real FTP server.

#include "e2e/XSession.h"
#include "state/Globals.h"
#include "state/VellEasyPrefs.h"
#include "support/Fixtures.h"
#include "support/FtpServer.h"
#include "support/PtyAmplifier.h"
#include "support/SampleFirmware.h"

#include <QDir>

namespace {

// Each method is one step of the owner's day, worked through the screen alone, with the simulated
// amplifier and the files as a second witness. The steps wait for visible text or a file, not for
// fixed times.
class FirstDayTest : public ProgramTest {
protected:
    FirstDayTest()
    {
        firmware.PutInto(served.path() + kServerFirmwareFolder);
        // The program is a process of its own and learns the server's address only from this file,
        // so it must be written before the start.
        VellEasyPrefs prefs;
        prefs.SetPrefString("FirmwareServer", server.Address());
        EXPECT_TRUE(prefs.Write());
        amplifier.With([](Amplifier& model) {
            model.memory.ClearFaults();
            // This is the fault that ReadTheFaults() expects: 93,784 s = 86,400 + 2 * 3,600 + 3 *
            // 60 + 4, shown as 1D02H03M04S, and 25 is shown as SWR 2.5:1.
            model.memory.AddFault('S', 93'784, 14070, 25);
        });
    }

    void AcceptTheLicence()
    {
        // Must precede start(), or the program would open on the desktop of whoever runs the test.
        program.setProcessEnvironment(screen.Environment());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(ZEPH_PROGRAM, {});
        screen.Click("Yes");
        screen.WaitFor("Quendral ZEPH Utility Revision");
    }

    void Connect()
    {
        screen.Click("Device path");
        // Selects what the field holds, so that the typed path replaces it.
        screen.Key("ctrl+a");
        screen.Type(amplifier.Path());
        screen.Click("Use the typed device path");
        screen.Click("Test Communications");
        screen.WaitFor("ZEPH100 revision 01.19.");
        screen.Click("OK");
        screen.WaitFor("S/N 00123 on " + amplifier.Path() + " at 38400 bps");
    }

    void Operate()
    {
        screen.Click("Operate");
        screen.WaitFor("14070");
        screen.Click("2");
        screen.Click("Tune");
        screen.WaitFor("TUNED");
        EXPECT_EQ(amplifier.With([](Amplifier& model) { return model.values["AN"]; }), "2");
    }

    void DownloadFirmware()
    {
        screen.Click("Firmware");
        screen.Click("Copy New Files from Quendral");
        screen.WaitFor("Copied 2 files from Quendral.");
        screen.WaitFor("Ready");

        screen.Click("Help");
        screen.Click("Release Notes");
        screen.WaitFor("ZEPH100 firmware 01.23");
        screen.Click("Ok");
    }

    void LoadFirmware()
    {
        screen.Click("Send Firmware to ZEPH100");
        // Connect() saw 01.19, so this revision can only show once the new firmware answers.
        screen.WaitFor("ZEPH100 revision 01.23. RS-232 speed 38400 bps.");
        EXPECT_TRUE(screen.Shows("Firmware load is complete"));
        EXPECT_TRUE(amplifier.With([](Amplifier& model) { return model.bootLoader.flash; }) == firmware.Image());
    }

    void Save()
    {
        screen.Click("Configuration");
        screen.Click("Save Configuration...");
        screen.Click("Save");
        screen.WaitUntil("the saved file", [] { return !SavedFiles().isEmpty(); });
    }

    void Restore()
    {
        constexpr int kTunerMemory = 0x1234;
        // The postfix step returns the saved byte and leaves a different one behind: 5 is returned
        // and 6 stored. Without the change, a restore that did nothing would pass. It has to come
        // after Save().
        const char saved = amplifier.With([](Amplifier& model) { return model.memory.serialEeprom[kTunerMemory]++; });
        screen.Click("Restore Configuration...");
        screen.Click(SavedFiles().first());
        screen.Click("Open");
        screen.WaitFor("Restoring Configuration");
        // Leaves the page once the restore has begun; it must still finish. ReadTheFaults()
        // therefore has to go back to the Configuration page first.
        screen.Click("Firmware");
        screen.WaitFor("Configuration was restored");
        EXPECT_EQ(amplifier.With([](Amplifier& model) { return model.memory.serialEeprom.at(kTunerMemory); }), saved);
    }

    void ReadTheFaults()
    {
        screen.Click("Configuration");
        screen.Click("Display Fault Table...");
        screen.WaitFor("S HI SWR\n1D02H03M04S\n14070\nSWR 2.5:1");
        screen.Click("Close");
    }

    void SendACommand()
    {
        screen.Click("Command Tester");
        screen.Click("Command");
        screen.Type("^sv;");
        screen.WaitFor("^sv;^SV13800;");
    }

    void ReadTheHelp()
    {
        screen.Key("F1");
        screen.WaitFor("Welcome to ZEPH Utility");
    }

    void Quit()
    {
        screen.Key("ctrl+q");
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);

        // Read by a fresh object after the process has ended, so these values come from what the
        // program stored.
        VellEasyPrefs prefs;
        prefs.Read();
        EXPECT_EQ(prefs.GetPrefNumber("First"), 1);
        EXPECT_EQ(prefs.GetPrefString("PortField"), amplifier.Path());
    }

    static QStringList SavedFiles() { return QDir(DefaultConfigurationFolder()).entryList({"SN00123.*.ZEPHConfig"}); }

    // The order of the members matters: the server needs the path of the folder before it, and the
    // program, being last, is destroyed first, while its desktop and amplifier still exist.
    const SampleFirmware firmware;
    QTemporaryDir served;
    FtpServer server{served.path()};
    PtyAmplifier amplifier;
    XSession screen;
    QProcess program;
};

// The steps depend on their order: LoadFirmware() sends what DownloadFirmware() fetched, and
// Restore() opens the file that Save() wrote.
TEST_F(FirstDayTest, AnOwnerDoesEverythingOnce)
{
    AcceptTheLicence();
    Connect();
    Operate();
    DownloadFirmware();
    LoadFirmware();
    Save();
    Restore();
    ReadTheFaults();
    SendACommand();
    ReadTheHelp();
    Quit();
}

} // namespace
