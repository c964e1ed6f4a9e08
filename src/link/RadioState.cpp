/*
 * Identifies the amplifier in steps: it tries the speeds until one answers, asks for the model,
 * and, if the main firmware replies, reads the revision, the serial number and whether there is a
 * tuner. Each step needs the one before it, so Refresh stops at the first that fails. The results
 * live in Globals, not in the object, which is why the sentences for the status line can be
 * static. SetBaudRate and UpdateSerialNumber rely on the status found earlier and do nothing
 * outside the main firmware.
 */
#include "link/RadioState.h"

#include "link/Reply.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// Pairs a speed with the command that switches the amplifier to it.
struct Speed {
    int bitsPerSecond;
    const char* command;
};

// In the order in which they are tried.
constexpr Speed kSpeeds[] = {{38400, "^brp3;"}, {19200, "^brp2;"}, {9600, "^brp1;"}, {4800, "^brp0;"}};

// The two model names differ only in case, and that alone tells the main firmware from the boot
// loader, so the test for them must respect case.
constexpr auto kModel = "ZEPH100";
constexpr auto kBootLoaderModel = "zeph100";
constexpr int kUnreadableRevision = 9999;
constexpr qint64 kLargestSerialNumber = 65535;

constexpr Duration kAnswerBound = MoreThanTicks(6);
constexpr Duration kRevisionBound = MoreThanTicks(12);
constexpr Duration kPauseAfterPass = 30ms;
constexpr Duration kPauseForSwitch = 50ms;

bool InMainFirmware()
{
    return Globals.m_FirmwareStatus == FirmwareStatus::Main;
}

// The serial number that an answer to "^sn;" gives: digits alone, and no more than 65535.
std::optional<qint64> SerialNumberIn(const QByteArray& reply)
{
    const auto digits = EchoedValue(reply, "sn");
    const auto isDigit = [](char c) { return DigitValue(c, 10) >= 0; };
    // The test for an empty value is needed because all_of is true for no characters. A sign or a
    // blank is refused too.
    if (!digits || digits->isEmpty() || !std::ranges::all_of(*digits, isDigit))
        return std::nullopt;
    const qint64 number = LeadingInteger(*digits);
    // Five digits can exceed the limit: "70000" passes the test for digits but gives no number,
    // whereas "01234" gives 1234.
    return number <= kLargestSerialNumber ? std::optional(number) : std::nullopt;
}

} // namespace

bool RadioState::Refresh()
{
    const LineLease lease(m_transport);
    // The result says only that the main firmware answered; an unreadable revision or serial
    // number doesn't make it false.
    return SenseStatus(1) && InMainFirmware() && ReadFirmWareVersions();
}

bool RadioState::SenseStatus(int passes)
{
    // Resetting first means that a failure below leaves no speed or revision from an earlier
    // identification.
    setStatus(FirmwareStatus::Unknown);
    Globals.m_device = "UNKNOWN";
    if (SenseBaudRate(passes) == 0)
        return false;

    SerialPort& port = m_transport.Serial1;
    m_transport.Write("^I;");
    port.WaitForInput([](const QByteArray& input) { return ContainsText(input, kModel); }, kAnswerBound);
    const QByteArray answer = port.ReadAll();

    if (answer.contains(kBootLoaderModel)) {
        setStatus(FirmwareStatus::BootLoader);
        Globals.m_device = kModel;
    } else if (answer.contains(kModel)) {
        setStatus(FirmwareStatus::Main);
        m_transport.Write(";");
        port.Flush();
        Globals.m_device = kModel;
    }
    // True for any answer, even one that names no known model. The status is then still Unknown,
    // so the caller has to check it as well.
    return !answer.isEmpty();
}

// TestBaudRate records the speed that answered in Globals, and any_of stops there; 0 means that
// none did. A pass without an answer leaves the port at 4800, the last speed tried.
int RadioState::SenseBaudRate(int passes)
{
    Globals.m_dwBaudRate = 0;
    for (int pass = 0; pass < passes; ++pass) {
        if (std::ranges::any_of(kSpeeds, [this](const Speed& speed) { return TestBaudRate(speed.bitsPerSecond); }))
            break;
        SleepCurrentThread(kPauseAfterPass);
    }
    return Globals.m_dwBaudRate;
}

bool RadioState::TestBaudRate(int bitsPerSecond)
{
    SerialPort& port = m_transport.Serial1;
    port.Flush();
    port.SetBaudRate(bitsPerSecond);
    port.Write(";;");
    // Any byte ends the wait, so garbage received at a wrong speed rejects that speed without
    // waiting out the bound.
    port.WaitForInput([](const QByteArray& input) { return !input.isEmpty(); }, kAnswerBound);
    if (!port.ReadAll().contains(';'))
        return false;
    Globals.m_dwBaudRate = bitsPerSecond;
    return true;
}

bool RadioState::setStatus(FirmwareStatus status)
{
    Globals.m_FirmwareStatus = status;
    if (status != FirmwareStatus::Unknown)
        return true;
    Globals.m_dwBaudRate = 0;
    Globals.m_dwMcuVersion = 0;
    Globals.m_strMcuVersion = "--";
    return false;
}

bool RadioState::isZEPH()
{
    return Globals.m_device == kModel;
}

QString RadioState::StatusText()
{
    if (InMainFirmware())
        return RevisionSentence() + SpeedSentence();
    return Globals.m_FirmwareStatus == FirmwareStatus::BootLoader ? "ZEPH100 waiting for firmware load."
                                                                  : "ZEPH100 is not responding.";
}

QString RadioState::RevisionSentence()
{
    return "ZEPH100 revision " + Globals.m_strMcuVersion + ". ";
}

QString RadioState::SpeedSentence()
{
    return "RS-232 speed " + QString::number(Globals.m_dwBaudRate) + " bps.";
}

bool RadioState::ReadFirmWareVersions()
{
    Globals.m_dwMcuVersion = SendReadVersionCommand("RV").value_or(kUnreadableRevision);
    Globals.m_strMcuVersion =
        Globals.m_dwMcuVersion == kUnreadableRevision ? "N/A" : RevisionText(Globals.m_dwMcuVersion);
    const bool asked = GetSerialNumber();
    Globals.m_TunerInstalled = IsTunerInstalled();
    return asked;
}

std::optional<int> RadioState::SendReadVersionCommand(const QByteArray& name)
{
    const QByteArray text = SendReadCommand(name); // such as "01.19"
    // Also refuses a value cut short by the time limit, such as "01.1".
    if (text.size() != 5)
        return std::nullopt;
    // "01.19" gives 1 * 100 + 19 = 119; the character in the middle isn't checked.
    return static_cast<int>(LeadingInteger(text.first(2)) * 100 + LeadingInteger(text.last(2)));
}

QByteArray RadioState::SendReadCommand(const QByteArray& name)
{
    SerialPort& port = m_transport.Serial1;
    m_transport.Write('^' + name + ';');
    // A late reply to another command may come first.
    const auto echoed = [&name](const QByteArray& input) {
        // Only text up to the last ";" counts, so a half-received "^RV01." doesn't end the wait.
        // Without a ";" the index is -1 and the text searched is empty.
        return EchoedValue(input.first(input.lastIndexOf(';') + 1), name).has_value();
    };
    port.WaitForInput(echoed, kRevisionBound);
    return EchoedValue(port.ReadAll(), name).value_or(QByteArray()).trimmed();
}

bool RadioState::GetSerialNumber()
{
    // Clearing first keeps the number of a previously connected amplifier from surviving an
    // unreadable answer; UpdateSerialNumber alone would keep it.
    Globals.m_SerialNumber = 0;
    return UpdateSerialNumber();
}

bool RadioState::UpdateSerialNumber()
{
    if (!InMainFirmware())
        return false;
    ParseSerialNumberResponse(m_transport.SendCommandGetResponse("^sn;"));
    // True once the question was asked, even if no usable answer came.
    return true;
}

// Any other answer counts as none.
void RadioState::ParseSerialNumberResponse(const QByteArray& reply)
{
    Globals.m_SerialNumber = SerialNumberIn(reply).value_or(Globals.m_SerialNumber);
}

bool RadioState::IsTunerInstalled()
{
    const auto value = EchoedValue(m_transport.SendCommandGetResponse("^tu;"), "tu");
    // "^tu1;" gives the value "1" and so true. No answer counts as no tuner.
    return value && value->startsWith('1');
}

bool RadioState::SetBaudRate(int bitsPerSecond)
{
    const auto* speed = std::ranges::find(kSpeeds, bitsPerSecond, &Speed::bitsPerSecond);
    if (bitsPerSecond == Globals.m_dwBaudRate || speed == std::end(kSpeeds) || !InMainFirmware())
        return false;

    const LineLease lease(m_transport);
    SerialPort& port = m_transport.Serial1;
    Globals.SetStatusText("Setting Baud Rate to " + QString::number(bitsPerSecond), kVerboseOnly);
    m_transport.Write(speed->command);
    // The command must leave at the old speed, so the output is drained before the port changes
    // over. The pause gives the amplifier time to switch, and no reply is awaited.
    port.Drain();
    SleepCurrentThread(kPauseForSwitch);
    port.Flush();
    port.SetBaudRate(bitsPerSecond);
    Globals.m_dwBaudRate = bitsPerSecond;
    return true;
}
