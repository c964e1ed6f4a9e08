#include "firmware/BootLoaderLink.h"

#include "dialogs/ProgressWin.h"
#include "link/RadioState.h"
#include "platform/Desktop.h"
#include "platform/Text.h"

namespace {

const QByteArray kStartBootLoader = "^LD;";
const QByteArray kProbe = ".";
const QByteArray kDownloadRequest = "D";
constexpr char kFill = '\xAA';

constexpr int kProbes = 30;
constexpr int kSends = 5;

constexpr Duration kPauseForBootLoader = 2000ms;
constexpr Duration kPauseAfterProbe = 50ms;
constexpr Duration kRequestPoll = 5ms;
constexpr Duration kRequestBound = MoreThanTicks(1200);
constexpr Duration kAcknowledgementBound = MoreThanTicks(120);
constexpr Duration kFillBound = MoreThanTicks(5);

void Trace(const QString& line)
{
    if (Globals.m_TraceMode)
        ProgressWin::Log(line);
}

void TraceResponse(const QByteArray& reply, Duration sentAt)
{
    const auto waited = std::chrono::round<std::chrono::milliseconds>(Now() - sentAt);
    Trace("Response " + Quoted(QString::fromLatin1(reply)) + ' ' + QString::number(waited.count()) + " ms");
}

} // namespace

bool BootLoaderLink::EnterDownloadMode()
{
    Globals.SetStatusText("Preparing ZEPH for MCU firmware download", kVerboseOnly);
    if (Globals.m_FirmwareStatus == FirmwareStatus::Main)
        LeaveMainFirmware();
    ProbeForBootLoader();
    if (Globals.m_FirmwareStatus != FirmwareStatus::BootLoader || IsLost())
        return Refuse("ZEPH failed to enter firmware load mode");

    const QByteArray tcResponse = RequestDownload();
    if (tcResponse.isEmpty())
        return Refuse("ZEPH did not respond to firmware load request");
    if (!SameText(tcResponse, kDownloadRequest))
        return Refuse("ZEPH responded incorrectly to firmware load request");
    return true;
}

void BootLoaderLink::LeaveMainFirmware()
{
    Trace("Send " + Quoted(kStartBootLoader));
    m_transport.Write(kStartBootLoader);
    DoEvents(kPauseForBootLoader);
    Trace("Timer Elapsed 2000 ms");
}

void BootLoaderLink::ProbeForBootLoader()
{
    for (int probe = 0; probe < kProbes && !IsLost(); ++probe) {
        m_transport.Write(kProbe);
        DoEvents(kPauseAfterProbe);
        if (m_transport.Serial1.Read(1) == kProbe) {
            RadioState::setStatus(FirmwareStatus::BootLoader);
            return;
        }
    }
}

// Other characters end nothing. Gives the answer, or else what the last look found.
QByteArray BootLoaderLink::RequestDownload()
{
    m_transport.Serial1.Flush();
    Trace("Send " + Quoted(kDownloadRequest));
    m_transport.Write(kDownloadRequest);

    const Duration sentAt = Now();
    QByteArray reply;
    do
        reply = NextByte(kRequestPoll);
    while (!SameText(reply, kDownloadRequest) && Now() - sentAt < kRequestBound && !IsLost());
    TraceResponse(reply, sentAt);
    return reply;
}

bool BootLoaderLink::WriteBlockToRadio(const QByteArray& block, int blockNumber, const QByteArray& acknowledgement)
{
    int retries = 0;
    bool acknowledged = false;
    Resynchronization last;
    for (; retries < kSends && !IsLost(); ++retries) {
        acknowledged = SameText(SendBlock(block), acknowledgement);
        if (acknowledged)
            break;
        last = SynchronizeToBlockBoundary(block.size());
    }

    m_dwHighestBlockRetries = std::max(m_dwHighestBlockRetries, retries);
    m_dwTotalBlockRetries += retries;

    if (acknowledged && retries > 0)
        Globals.SetStatusText("Resynchronized at block " + QString::number(blockNumber) + ", response " +
                                  QString::fromLatin1(last.reply) + ", sent " + QString::number(last.bytesSent) + ", " +
                                  QString::number(retries + 1) + " attempts",
                              kVerboseOnly);
    return acknowledged;
}

QByteArray BootLoaderLink::SendBlock(const QByteArray& block)
{
    if (Globals.m_TraceMode)
        Trace("Send " + QString::number(block.size()) + " bytes 0x" + block.toHex().toUpper());
    // A character left over from the last block would be taken for this one's answer. Every answer would then count
    // for the block after its own, and a rejected block would never be sent again.
    m_transport.Serial1.Flush();
    m_transport.Serial1.Write(block);

    const Duration sentAt = Now();
    const QByteArray reply = NextByte(kAcknowledgementBound);
    TraceResponse(reply, sentAt);
    return reply;
}

// The boot loader counts bytes, and answers when it has a block's worth. The next byte then starts a block again.
BootLoaderLink::Resynchronization BootLoaderLink::SynchronizeToBlockBoundary(qsizetype blockSize)
{
    return SynchronizeCommon(kFill, blockSize);
}

BootLoaderLink::Resynchronization BootLoaderLink::SynchronizeCommon(char fill, qsizetype most)
{
    m_transport.Serial1.Flush();

    Resynchronization result;
    while (result.reply.isEmpty() && result.bytesSent < most && !IsLost()) {
        m_transport.Serial1.Write(QByteArray(1, fill));
        ++result.bytesSent;
        result.reply = NextByte(kFillBound);
    }

    if (Globals.m_TraceMode && result.reply.isEmpty())
        Globals.SetStatusText("Did not resynchronize... Resending Block", kVerboseOnly);
    else if (Globals.m_TraceMode)
        Globals.SetStatusText("Regained synchronization with " + QString::fromLatin1(result.reply) + " after " +
                              QString::number(result.bytesSent) + " bytes");
    return result;
}

// Events are handled meanwhile: the boot loader may take seconds to answer, or never do.
QByteArray BootLoaderLink::NextByte(Duration bound)
{
    SerialPort& port = m_transport.Serial1;
    WaitUntil([&port] { return !port.LookAhead().isEmpty() || port.IsLost(); }, bound);
    return port.Read(1);
}

bool BootLoaderLink::IsLost() const
{
    return m_transport.IsLost();
}

bool BootLoaderLink::Refuse(const QString& message) const
{
    TheDesktop().MsgBox(message, LostPortSentence(m_transport));
    return false;
}
