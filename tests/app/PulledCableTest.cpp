/*
 * Checks that a save, a restore, a fault table read and a firmware load each end with a message
 * when the adapter is pulled out midway. Each test sets the moment of unplugging, calls the
 * operation directly and then compares the messages. The operation's own error comes first and the
 * loss of the port after it.
 */
#include "config/ConfigFile.h"
#include "config/Eeprom.h"
#include "config/FaultTableDialog.h"
#include "config/SaveRestoreZEPHConfig.h"
#include "dialogs/ProgressWin.h"
#include "firmware/MCULoader.h"
#include "link/RadioState.h"
#include "support/Fixtures.h"
#include "support/PtyAmplifier.h"
#include "support/SampleFirmware.h"

namespace {

using testing::Contains;

// The long operations on a real pseudo-terminal, in real time, where an unplugged adapter is a real hang-up.
class PulledCable : public ProgramTest {
protected:
    PulledCable()
    {
        port.Open(amplifier.Path());
        RadioState(transport).Refresh();
    }

    // Pulls the plug when the amplifier has heard the `count`th command that begins with `start`.
    void UnplugAt(const QByteArray& start, int count = 1)
    {
        amplifier.With([&](Amplifier& model) {
            // The hook outlives this call, so it holds its own copies of start and count. Its
            // counter starts from 0 each time a hook is set.
            model.tamper = [this, start, count, seen = 0](const QByteArray& command, Amplifier::Reply&) mutable {
                if (command.startsWith(start) && ++seen == count)
                    amplifier.Unplug();
            };
        });
    }

    // A file for this amplifier that a restore takes.
    static QByteArray ConfigurationFile()
    {
        QByteArray file;
        quint32 crc = 0;
        // The checksum runs over the lines without their line ends, in the order in which they are
        // added. The closing checksum line isn't itself counted.
        const auto add = [&](const QByteArray& line) {
            file += line + kConfigLineEnd;
            crc = CalcCrc32(crc, line);
        };
        add(SerialNumberLine(123));
        // Each byte is written as two digits, hence twice as many characters as the line has
        // bytes.
        for (int address = 0; address < kBankEepromSize; address += kMem2LineBytes)
            add(Mem2Line(address, QByteArray(2 * kMem2LineBytes, '0')));
        for (int address = 0; address < kSerialEepromSize; address += kMem3LineBytes)
            add(Mem3Line(address, QByteArray(2 * kMem3LineBytes, '0')));
        return file + CrcLine(crc) + kConfigLineEnd;
    }

    // The order of these members matters: transport is built on port, and lost needs the
    // amplifier's path. Destruction runs the other way, so the port goes before the
    // pseudo-terminal that it has open.
    PtyAmplifier amplifier;
    SerialPort port;
    Transport transport{port};
    const QString lost = "Serial port " + amplifier.Path() + " was lost.";
};

TEST_F(PulledCable, EndsASaveAndSaysSo)
{
    desktop.choice = InHome("backup.ZEPHConfig");
    // Four reads succeed and cover addresses 0 to 127, so the fifth fails at 000.128. No partly
    // written file may be left behind.
    UnplugAt("^ERP", 5);
    EXPECT_FALSE(SaveRestoreZEPHConfig::Save(transport));
    EXPECT_EQ(desktop.messages, QStringList("*Unable to read EEPROM address 000.128\n" + lost));
    EXPECT_THAT(statusLines, Contains(lost));
    EXPECT_FALSE(QFile::exists(*desktop.choice));
}

TEST_F(PulledCable, EndsARestoreAndSaysSo)
{
    desktop.choice = InHome("backup.ZEPHConfig");
    PutFile(*desktop.choice, ConfigurationFile());
    UnplugAt("^EWP", 3);
    EXPECT_FALSE(SaveRestoreZEPHConfig::Restore(transport));
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].startsWith("Configuration was not restored\n" + lost + ' '));
    EXPECT_EQ(statusLines.last(), "Configuration was not restored");
}

TEST_F(PulledCable, EndsAFaultTableReadAndSaysSo)
{
    UnplugAt("^ERS", 3);
    const FaultTableDialog* window = FaultTableDialog::Instance(transport);
    // The window is still given when its read has failed.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(desktop.messages, QStringList("*Unable to read EEPROM address 056.128\n" + lost));
    EXPECT_THAT(statusLines, Contains(lost));
}

TEST_F(PulledCable, EndsALoadAndSaysSo)
{
    const SampleFirmware firmware;
    Globals.m_FolderPath = InHome("firmware/");
    firmware.PutInto(Globals.m_FolderPath);
    amplifier.With([&](Amplifier& model) {
        // Sees the bytes on their way to the boot loader. The cable goes at the first D, which the
        // program then reports as a load request without an answer.
        model.bootLoader.toBootLoader = [this](char byte) {
            if (byte == 'D')
                amplifier.Unplug();
            return byte;
        };
    });
    QLabel installed;
    // Load is called here without the page that normally surrounds it, so the test takes the lease
    // and also ends the progress window.
    const LineLease lease(transport);
    EXPECT_FALSE(MCULoader(transport, installed).Load({.m_mstrPath = firmware.FileName(), .hmcuVersion = {}}));
    EXPECT_EQ(desktop.messages, QStringList("ZEPH did not respond to firmware load request\n" + lost));
    ProgressWin::End();
}

} // namespace
