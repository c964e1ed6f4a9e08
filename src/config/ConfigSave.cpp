/*
 * Asks for a file name and writes the amplifier's configuration there as text: lines about the
 * save and the device, both EEPROMs in hexadecimal, and a closing CRC line. Save holds a lease on
 * the line throughout and leaves the work to a Saver, whose steps run in order until one fails.
 * They all write through WriteLine, which keeps the running CRC, so the CRC line has to come last.
 * The target file is replaced only by the commit after the final step.
 */
#include "config/ConfigFile.h"
#include "config/Eeprom.h"
#include "config/EepromReader.h"
#include "config/SaveRestoreZEPHConfig.h"
#include "dialogs/ProgressWin.h"
#include "link/RadioState.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Version.h"
#include "state/FileTypes1.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace {

constexpr auto kSavingText = "Saving ZEPH100 Configuration";

// Without a fresh answer the result is empty, so a number left in Globals by an earlier query
// isn't used.
std::optional<qint64> AskSerialNumber(Transport& transport)
{
    return RadioState(transport).UpdateSerialNumber() ? std::optional(Globals.m_SerialNumber) : std::nullopt;
}

QString CreateTimeStampedFilename(Transport& transport)
{
    // Taken before the amplifier is asked, so that waiting for its reply doesn't shift the time in
    // the name.
    const QDateTime start = LocalTime();
    return ConfigFileName(AskSerialNumber(transport), start);
}

// One save. Unless it runs to its end, an older file of that name stays as it was.
class Saver {
public:
    Saver(Transport& transport, const QString& path) : m_transport(transport), m_reader(transport), filestream(path) {}

    bool Run()
    {
        if (Globals.m_FirmwareStatus != FirmwareStatus::Main || !filestream.open(QIODevice::WriteOnly))
            return false;
        Globals.SetStatusText(kSavingText);
        ProgressWin::Begin(kSavingText);
        ProgressWin::Log(kSavingText);
        // The first step that fails ends the chain, so its text stays in m_ErrorText and the file
        // is not committed.
        return SaveCreationTime() && SaveZEPHUtilVersionInfo() && SaveFirmwareRevisionInfo() &&
               SaveZEPHSerialNumber() && SaveEEPROMData() && CommitFile(filestream);
    }

    // Each step sets it before it starts, so after a failure it is the reason.
    QString m_ErrorText;

private:
    bool SaveCreationTime()
    {
        m_ErrorText = "Error saving creation time.";
        return std::ranges::all_of(CreationTimeLines(LocalTime()),
                                   [this](const QByteArray& line) { return WriteLine(line); });
    }

    bool SaveZEPHUtilVersionInfo()
    {
        m_ErrorText = "Error writing ZEPH Utility Revision info";
        return WriteLine(UtilityRevisionLine(ShortVersion()));
    }

    bool SaveFirmwareRevisionInfo()
    {
        m_ErrorText = "Error writing Firmware Revision";
        return WriteLine(FirmwareRevisionLine(Globals.m_strMcuVersion));
    }

    bool SaveZEPHSerialNumber()
    {
        m_ErrorText = "Error writing ZEPH Serial Number.";
        const auto serialNumber = AskSerialNumber(m_transport);
        // A number that can't be read is no failure: the line is left out and the save goes on.
        return !serialNumber || WriteLine(SerialNumberLine(*serialNumber));
    }

    bool SaveEEPROMData()
    {
        m_ErrorText = "Error saving EEPROM Data.";
        ProgressWin::SetMaximum(GetMemoryByteCount() + kSerialEepromSize - 1);
        // && evaluates from left to right, so m_dwCrc32 is read only after both memories have been
        // written and covers all the lines above.
        return SaveMemory(kBankEepromSize, kMem2LineBytes, &EepromReader::ReadBank, Mem2Line) &&
               SaveMemory(kSerialEepromSize, kMem3LineBytes, &EepromReader::ReadSerial, Mem3Line) &&
               WriteLine(CrcLine(m_dwCrc32));
    }

    // Serves both memories: `read` fetches one line's bytes as digits and `line` formats them.
    // Each step reads a full line, at 0, 32, 64 and so on for the bank EEPROM, so `size` must be a
    // multiple of `lineBytes`.
    bool SaveMemory(int size, int lineBytes, decltype(&EepromReader::ReadBank) read, decltype(&Mem2Line) line)
    {
        for (int address = 0; address < size; address += lineBytes) {
            const auto digits = (m_reader.*read)(address, lineBytes);
            if (!digits) {
                // Replaces the step's own text, because here the reading failed and not the file.
                m_ErrorText = "Error reading EEPROM Data.";
                return false;
            }
            if (!WriteLine(line(address, *digits))) {
                TheDesktop().MsgBox("Error " + QString::number(m_writeError) + " writing EEPROM data to file.");
                return false;
            }
            ProgressWin::AddProgress(lineBytes);
        }
        return true;
    }

    bool WriteLine(const QByteArray& line)
    {
        // The line end is left out of the CRC, which matches the parser, where it is stripped
        // before the line is counted.
        m_dwCrc32 = CalcCrc32(m_dwCrc32, line);
        const QByteArray bytes = line + kConfigLineEnd;
        // Flushed line by line, so that the step that fails is the one that is reported.
        const bool written = filestream.write(bytes) == bytes.size() && filestream.flush();
        // Copied at once, before another call can change errno. It means something only if the
        // write failed.
        m_writeError = errno;
        return written;
    }

    Transport& m_transport;
    EepromReader m_reader;
    QSaveFile filestream;
    quint32 m_dwCrc32 = 0;
    int m_writeError = 0;
};

} // namespace

bool SaveRestoreZEPHConfig::Save(Transport& transport)
{
    const LineLease lease(transport);
    const auto path = TheDesktop().ChooseFileToSave(
        "Save As", Globals.m_ConfigFolderPath + CreateTimeStampedFilename(transport), FileTypes1::ZEPHConfig);
    if (!path)
        return false;
    // Remembered even if the save then fails.
    Globals.m_ConfigFolderPath = AsFolderPath(QFileInfo(*path).absolutePath());

    Saver saver(transport, *path);
    const bool saved = saver.Run();
    if (transport.IsLost())
        Globals.SetStatusText(LostPortSentence(transport));
    Globals.SetStatusText(saved ? "Configuration was saved" : "Configuration was not saved - " + saver.m_ErrorText);
    ProgressWin::End();
    return saved;
}
