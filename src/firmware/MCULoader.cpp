/*
 * Takes one firmware file from disk to a running amplifier. Load drives the steps in order: the
 * hex text is parsed and checked, made into an image, sent block by block over the boot loader
 * link, and the amplifier is then asked for its revision. Results pass between the steps as bools
 * and empty optionals, while the reason for a failure is reported where it happens, in the status
 * log, the progress window or a message box. The image is complete and its checksum settled before
 * download mode is entered, so a bad file is turned away before any block is sent.
 */
#include "firmware/MCULoader.h"

#include "dialogs/ProgressWin.h"
#include "firmware/Blocks.h"
#include "link/RadioState.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QLabel>

namespace {

constexpr auto kBlockAcknowledged = "A";
constexpr auto kEndAcknowledged = "B";
constexpr quint32 kBytesPerProgressStep = 256;
constexpr Duration kPauseForReset = 2000ms;

void Report(HexError error)
{
    switch (error) {
    case HexError::MissingEndRecord:
        return Globals.SetStatusText("Missing intel hex end-of-file record");
    case HexError::BadCharacter:
        return TheDesktop().MsgBox("ERROR: Bad character in BIN file");
    case HexError::WrongChecksum:
        return Globals.SetStatusText("intel hex line checksum error");
    case HexError::UnknownRecordType:
        return Globals.SetStatusText("Unrecognized intel hex record type");
    }
}

// An error outweighs the records: if the parser sets one, it is reported and whatever was read is
// dropped. A file that can't be read gives the same empty result, but without a report from here.
std::optional<std::vector<HexRecord>> ReadRecords(const QString& path)
{
    const auto text = ReadWholeFile(path);
    if (!text)
        return std::nullopt;
    HexFile file = ParseIntelHex(*text);
    // A member of a local object isn't moved from implicitly, so without std::move all the records
    // would be copied.
    if (!file.error)
        return std::move(file.records);
    Report(*file.error);
    return std::nullopt;
}

// The status line is written before the box opens, so the log already holds the fault while the
// user reads the message.
void Alarm(const QString& statusLine, const QString& message, const QString& explanation = {})
{
    Globals.SetStatusText(statusLine);
    TheDesktop().Beep();
    TheDesktop().MsgBox(message, explanation);
}

} // namespace

bool MCULoader::Load(const VersionedFilename& file)
{
    const auto image = PrepareImage(file.m_mstrPath);
    // The order of the chain matters: without an image the amplifier isn't put into download mode,
    // and without download mode no block is sent.
    const bool sent = image && m_bootLoader.EnterDownloadMode() && SendImage(*image, file.m_mstrPath);
    // An amplifier that can't be identified has no revision to compare, so the load ends before
    // the check.
    if (sent && !IdentifyAfterReset())
        return false;
    // The expected revision comes from the file's name, not from the image.
    const bool loaded = sent && VerifyRevision(file.Revision());

    ReportRetries();
    // Replaces the "Loading" that SendImage put there, also when a block or the revision check has
    // failed.
    m_installed.setText(Globals.m_strMcuVersion);
    return loaded;
}

bool MCULoader::Verify(const QString& path)
{
    return ReadRecords(path).has_value();
}

// The file is read and parsed twice, once to validate it and once to fill the image, so the second
// reading has to be checked as well.
std::optional<FirmwareImage> MCULoader::PrepareImage(const QString& name)
{
    ProgressWin::Log("Verifying file " + Quoted(name));
    if (!ValidateIntelHex(name))
        return std::nullopt;

    ProgressWin::Log("Preparing ZEPH100 for firmware download");
    auto image = FillFirmwareBuffer(name);
    if (!image)
        return std::nullopt;

    // Works on the image itself, so it has to run before the image is handed on for sending.
    const FirmwareImage::Checksum checksum = image->FixupChecksum();
    if (checksum == FirmwareImage::Checksum::Ready)
        return image;
    Globals.SetStatusText(checksum == FirmwareImage::Checksum::Corrupt
                              ? "Input hex file is corrupt, check sum is not zero"
                              : "The computed checksum reconciliation word is zero");
    return std::nullopt;
}

bool MCULoader::ValidateIntelHex(const QString& name)
{
    // The folder and the name are simply joined, so m_FolderPath has to end with a separator.
    if (!Verify(Globals.m_FolderPath + name)) {
        ProgressWin::Log(Quoted(name) + " verification failed");
        Globals.SetStatusText("Verification of firmware file " + Quoted(name) + " failed");
        return false;
    }
    ProgressWin::Log(Quoted(name) + " verification succeeded");
    Globals.SetStatusText(" firmware file " + Quoted(name) + " verified", kVerboseOnly);
    return true;
}

std::optional<FirmwareImage> MCULoader::FillFirmwareBuffer(const QString& name)
{
    const auto records = ReadRecords(Globals.m_FolderPath + name);
    return records ? std::optional(FirmwareImage(*records)) : std::nullopt;
}

bool MCULoader::SendImage(const FirmwareImage& image, const QString& name)
{
    const quint32 end = image.GetHighestUsedAddress();
    // The bar counts addresses, not blocks, so its maximum is the image's highest used address.
    ProgressWin::SetMaximum(static_cast<int>(end));
    ProgressWin::SetProgress(0);
    m_installed.setText("Loading");
    const QString sending = "Sending firmware file " + Quoted(name) + " to ZEPH100";
    Globals.SetStatusText(sending);
    ProgressWin::Log(sending);

    int blockNumber = 0;
    // Blocks are numbered from 0, and the closing reset block takes the number after the last one:
    // after data blocks 0, 1 and 2 it is block 3.
    for (quint32 address = kFirstBlockAddress; address < end; address += kBlockDataSize, ++blockNumber) {
        // One failed block ends the load without the closing block. The address in the message is
        // decimal.
        if (!m_bootLoader.WriteBlockToRadio(ComposeBlock(image, address), blockNumber, kBlockAcknowledged)) {
            Globals.SetStatusText("Firmware Block write failed at address: " + QString::number(address));
            return false;
        }
        // The bar moves, and events are handled, only when the next address is a multiple of 256:
        // at 512, say, but not at 576.
        if (const quint32 next = address + kBlockDataSize; next % kBytesPerProgressStep == 0) {
            ProgressWin::SetProgress(static_cast<int>(next));
            DoEvents();
        }
    }

    if (m_bootLoader.WriteBlockToRadio(ComposePostLoadReset(image), blockNumber, kEndAcknowledged))
        return true;
    Globals.SetStatusText("ZEPH100 did not acknowledge end of download");
    Globals.SetStatusText("Firmware load failed. Verify file source.");
    TheDesktop().MsgBox(
        "ZEPH100 did not acknowledge end of download.  Firmware load failed. Verify file source and revision.",
        LostPortSentence(m_transport));
    return false;
}

bool MCULoader::IdentifyAfterReset()
{
    ProgressWin::Log("Waiting 2 seconds for reset to complete");
    // The closing block has just asked for a reset, so the identification has to wait until that
    // is over.
    DoEvents(kPauseForReset);
    const bool identified = RadioState(m_transport).Refresh();
    // Sent whether or not the amplifier was identified, and before the alarm can open its message
    // box.
    m_transport.Write("PS1;");
    if (!identified)
        Alarm("ZEPH100 is not responding", "Firmware load failed", LostPortSentence(m_transport));
    return identified;
}

bool MCULoader::VerifyRevision(const QString& expected)
{
    ProgressWin::Log("Verifying firmware load");
    Globals.SetStatusText("Verifying firmware load", kVerboseOnly);

    // Uses the version that the identification left in Globals, so that has to come first. Both
    // sides are text made by RevisionText: a file version of "0123" and a reported number of 123
    // give the same revision.
    const QString reported = RevisionText(Globals.m_dwMcuVersion);
    if (reported != expected) {
        Alarm("Firmware verification failed",
              "Loaded firmware revision " + Quoted(expected) + ". ZEPH100 responded with revision " + Quoted(reported));
        return false;
    }

    const QString revisions = "Loaded firmware revision " + expected + "\nZEPH100 responded with revision " + reported;
    Globals.SetStatusText(revisions);
    ProgressWin::Log(revisions);
    ProgressWin::Log("Firmware load is complete");
    Globals.SetStatusText("Firmware load is complete");
    return true;
}

void MCULoader::ReportRetries() const
{
    // Without retries in total there is no highest count worth telling either, so a smooth load
    // logs nothing here.
    if (m_bootLoader.TotalBlockRetries() == 0)
        return;
    Globals.SetStatusText("Total number of block retries was " + QString::number(m_bootLoader.TotalBlockRetries()),
                          kVerboseOnly);
    Globals.SetStatusText("Greatest number of retries for any block was " +
                              QString::number(m_bootLoader.HighestBlockRetries()),
                          kVerboseOnly);
}
