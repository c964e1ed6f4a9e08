#include "config/ConfigFile.h"
#include "config/ConfigParser.h"
#include "config/Eeprom.h"
#include "config/SaveRestoreZEPHConfig.h"
#include "dialogs/ProgressWin.h"
#include "link/EepromFraming.h"
#include "link/RadioState.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "state/FileTypes1.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr Duration kResetWait = 3000ms;
constexpr auto kNotRestored = "Configuration was not restored";
constexpr auto kInDoubt =
    "The ZEPH100 may now hold a mixture of old and new settings. Check the connection and restore the file again.";
constexpr auto kNothingWritten =
    "Nothing has been written to the ZEPH100. Check the connection and restore the file again.";

// The prefixes of an EEPROM's commands.
struct Memory {
    const char* write;
    const char* read;
};

constexpr Memory kBankEeprom{"^EWP", "^ERP"};
constexpr Memory kSerialEeprom{"^EWS", "^ERS"};

// One restore. The file is read once, so what is written is what was verified.
class Restorer {
public:
    explicit Restorer(Transport& transport) : m_transport(transport) {}

    bool Run(const QString& path)
    {
        const auto content = ReadWholeFile(path);
        if (Globals.m_FirmwareStatus != FirmwareStatus::Main || !content)
            return false;
        const ParsedConfig config = Verify(*content);
        if (!config.objections.isEmpty())
            return false;
        if (m_transport.IsLost())
            return Fail(kNothingWritten);
        // Lost before the reset has surely gone out, the port leaves the amplifier's state in doubt too.
        if (!RestoreData(config) || !ResetMcu())
            return Fail(kInDoubt);
        return true;
    }

private:
    // The status log is on another tab, and this must not pass for a restore that worked.
    bool Fail(const QString& outcome)
    {
        const QString lost = LostPortSentence(m_transport);
        TheDesktop().MsgBox(kNotRestored, lost.isEmpty() ? outcome : lost + ' ' + outcome);
        return false;
    }

    ParsedConfig Verify(const QByteArray& content)
    {
        constexpr auto kText = "Verifying configuration file";
        Globals.SetStatusText(kText, kVerboseOnly);
        ProgressWin::Begin("Restoring Configuration");
        ProgressWin::Log(kText);

        // The port may lead to another amplifier than the one last identified.
        RadioState(m_transport).UpdateSerialNumber();
        ParsedConfig config = ParseConfigFile(content, Globals.m_SerialNumber);
        for (const QString& objection : config.objections)
            TheDesktop().MsgBox(objection);
        return config;
    }

    bool RestoreData(const ParsedConfig& config)
    {
        constexpr auto kText = "Restoring configuration";
        Globals.SetStatusText(kText);
        ProgressWin::Log(kText);
        ProgressWin::SetMaximum(GetMemoryByteCount() + kRestoredSerialBytes);

        for (const MEMORYRANGE& range : s_range)
            if (!WriteRange(kBankEeprom, config.bankImage, range.Address(), range.Size()))
                return false;
        return WriteRange(kSerialEeprom, config.serialImage, 0, kRestoredSerialBytes);
    }

    bool WriteRange(const Memory& memory, const QByteArray& image, int start, int size)
    {
        for (int address = start; address < start + size; address += kLargestChunk) {
            const int count = std::min(kLargestChunk, start + size - address);
            if (!WriteChunk(memory, address, image.sliced(address, count)))
                return false;
            ProgressWin::AddProgress(count);
        }
        return true;
    }

    // The form of the reply to a write isn't known, so any will do; silence won't. Where the reply may have been a late
    // or stray ";", the chunk is read back, which also brings the line into step again.
    bool WriteChunk(const Memory& memory, int address, const QByteArray& data)
    {
        const auto count = static_cast<quint8>(data.size());
        const QByteArray write = FormatEWCommand(memory.write, PageOf(address), OffsetOf(address), count, data);
        const QByteArray read = FormatERCommand(memory.read, PageOf(address), OffsetOf(address), count);
        bool inDoubt = false;
        do {
            const bool answered = !m_transport.SendCommandGetResponse(write, ReplyForm::AnyText).isEmpty();
            inDoubt = inDoubt || !m_transport.IsInStep();
            if (answered && (!inDoubt || ParseERResponse(read, m_transport.SendCommandGetResponse(read)) == data))
                return true;
        } while (!m_transport.IsLost() && m_retries++ < kResends);
        return false;
    }

    // False if the port was lost meanwhile.
    bool ResetMcu()
    {
        ProgressWin::Log("Waiting 3 seconds for reset");
        m_transport.Write("^RS;");
        m_transport.Serial1.Drain();
        SleepCurrentThread(kResetWait);
        m_transport.Serial1.Flush();
        return !m_transport.IsLost();
    }

    Transport& m_transport;
    int m_retries = 0;
};

} // namespace

bool SaveRestoreZEPHConfig::Restore(Transport& transport)
{
    const LineLease lease(transport);
    const auto path =
        TheDesktop().ChooseFileToOpen("Select ZEPHConfig file", Globals.m_ConfigFolderPath, FileTypes1::All);
    if (!path)
        return false;
    Globals.m_ConfigFolderPath = AsFolderPath(QFileInfo(*path).absolutePath());
    if (!path->endsWith(kConfigExtension, Qt::CaseInsensitive)) {
        TheDesktop().MsgBox("This is not a valid ZEPHConfig file!\nRestore canceled.");
        return false;
    }

    const bool restored = Restorer(transport).Run(*path);
    transport.Write("PS1;");
    ProgressWin::End();
    if (transport.IsLost())
        Globals.SetStatusText(LostPortSentence(transport));
    Globals.SetStatusText(restored ? "Configuration was restored" : kNotRestored);
    return restored;
}
