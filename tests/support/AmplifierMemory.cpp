/*
 * Answers the commands that read and write two EEPROM images and the antenna enables, and puts
 * fault records into those images. Frames carry address, count, data and a checksum in hex, and
 * all their bytes must add up to zero modulo 256.
 */
#include "support/AmplifierMemory.h"

#include "platform/Text.h"

#include <numeric>

namespace {

constexpr int kNewestFaultAddress = 0x3F;
constexpr int kFaultTableAddress = 0x3800;

quint8 Sum(const QByteArray& bytes)
{
    return static_cast<quint8>(std::accumulate(bytes.begin(), bytes.end(), 0));
}

QByteArray LittleEndian(int value, int size)
{
    QByteArray bytes;
    for (int byte = 0; byte < size; ++byte)
        bytes += static_cast<char>(value >> (8 * byte));
    return bytes;
}

// A frame that is damaged or reaches outside the memory does nothing and gets no reply.
QByteArray AnswerEeprom(const QByteArray& name, const QByteArray& digits, QByteArray& memory)
{
    const QByteArray frame = HexPairs(digits).value_or(QByteArray());
    // The shortest frame is a read: two address bytes, the count and the checksum. 00 05 01 FA
    // adds up to 256 and so passes.
    if (frame.size() < 4 || Sum(frame) != 0)
        return {};
    const int address = static_cast<quint8>(frame[0]) * 256 + static_cast<quint8>(frame[1]);
    const int count = static_cast<quint8>(frame[2]);
    const QByteArray data = frame.sliced(3).chopped(1);
    const bool writing = name.startsWith("EW");
    if (address + count > memory.size() || data.size() != (writing ? count : 0))
        return {};

    if (writing) {
        memory.replace(address, count, data);
        return ";";
    }
    QByteArray reply = frame.first(3) + memory.sliced(address, count);
    // Makes the reply add up to zero too: byte 5 of the fresh bank EEPROM comes back as 00 05 01
    // 05 F5.
    reply += static_cast<char>(-Sum(reply));
    return '^' + name + reply.toHex().toUpper() + ';';
}

} // namespace

AmplifierMemory::AmplifierMemory()
{
    // The cast keeps the low byte: address 0x105, which is bank 1 and offset 5, holds 64 + 5 = 69.
    for (int address = 0; address < 0x400; ++address)
        bankEeprom += static_cast<char>(address / 256 * 64 + address);
    for (int address = 0; address < 0x4000; ++address)
        serialEeprom += static_cast<char>(address / 256 + address);
}

// An empty array means that the command was the memory's but gets no reply, whereas nullopt lets
// the caller go on trying.
std::optional<QByteArray> AmplifierMemory::Answer(const QByteArray& body)
{
    const QByteArray name = body.left(3);
    if (name == "ERP" || name == "EWP")
        return AnswerEeprom(name, body.mid(3), bankEeprom);
    if (name == "ERS" || name == "EWS")
        return AnswerEeprom(name, body.mid(3), serialEeprom);
    if (name == "AEA")
        return AnswerAntennaEnables(body.mid(3));
    return std::nullopt;
}

QByteArray AmplifierMemory::AnswerAntennaEnables(const QByteArray& digits)
{
    if (digits.isEmpty())
        return "^AEA" + antennaEnables + ';';
    // Digits of any other length are ignored, and neither case is answered.
    if (digits.size() == antennaEnables.size())
        antennaEnables = digits;
    return {};
}

void AmplifierMemory::ClearFaults(quint8 newest)
{
    std::fill(serialEeprom.begin() + kFaultTableAddress, serialEeprom.end(), '\xFF');
    bankEeprom[kNewestFaultAddress] = static_cast<char>(newest);
}

void AmplifierMemory::AddFault(char code, int seconds, int frequency, int value)
{
    // The cast wraps the slot: after 255 comes 0, where the first record goes once the table is
    // cleared. A record has 1 + 3 + 2 + 2 = 8 bytes, so 256 slots fill 0x3800 up to the end of the
    // memory exactly, and the next one overwrites slot 0.
    const auto slot = static_cast<quint8>(bankEeprom[kNewestFaultAddress] + 1);
    const QByteArray record = code + LittleEndian(seconds, 3) + LittleEndian(frequency, 2) + LittleEndian(value, 2);
    serialEeprom.replace(kFaultTableAddress + slot * record.size(), record.size(), record);
    bankEeprom[kNewestFaultAddress] = static_cast<char>(slot);
}
