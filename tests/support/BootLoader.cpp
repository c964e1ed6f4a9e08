/*
 * Models a firmware download. D erases the flash and starts it, then each 132 bytes form a block
 * that is checked, programmed and answered. The end block closes the download and decides whether
 * the image can run.
 */
#include "support/BootLoader.h"

#include <QtEndian>

#include <numeric>
#include <utility>

namespace {

constexpr int kDataSize = 128;
constexpr int kBlockSize = 132;
constexpr char kEndMark = 0x02;

std::optional<char> Through(const BootLoader::Noise& noise, std::optional<char> byte)
{
    return noise && byte ? noise(*byte) : byte;
}

} // namespace

quint16 WordSum(const QByteArray& image)
{
    quint16 sum = 0;
    // Takes two bytes at a time, so the image must have an even length. The sum wraps at 65536.
    for (qsizetype index = 0; index < image.size(); index += 2)
        sum += qFromBigEndian<quint16>(image.data() + index);
    return sum;
}

QByteArray BootLoader::Take(char byte)
{
    // The flag speaks of this byte alone, so the caller has to ask right after each one.
    m_hasFirmware = false;
    const auto heard = Through(toBootLoader, byte);
    const auto answer = Through(fromBootLoader, heard ? Answer(*heard) : std::nullopt);
    return answer ? QByteArray(1, *answer) : QByteArray();
}

std::optional<char> BootLoader::Answer(char byte)
{
    if (m_downloading) {
        m_unfinished += byte;
        return m_unfinished.size() < kBlockSize ? std::nullopt
                                                : std::optional(Program(std::exchange(m_unfinished, {})));
    }
    if (!Wants(byte))
        return std::nullopt;
    if (byte == 'D') {
        m_downloading = true;
        flash.fill('\xFF');
    }
    return byte;
}

char BootLoader::Program(const QByteArray& block)
{
    blocks << block;
    const bool last = block[kDataSize + 2] == kEndMark;
    // Three address bytes and the checksum follow the data. The mask removes the checksum and, in
    // the end block, the mark as well. No page reaches 0x020000, so the mark can't be mistaken for
    // an address.
    const int address = qFromLittleEndian<qint32>(block.data() + kDataSize) & (last ? 0xFFFF : 0xFFFFFF);
    const int index = address - kFlashStart;
    // The first page is accepted only in the end block.
    const bool inPlace = last ? index == 0 : index > 0 && index < kFlashSize && index % kDataSize == 0;
    // A rejected block changes nothing and the download goes on, so it can be sent again.
    if (std::accumulate(block.begin(), block.end(), 0) % 256 != 0 || !inPlace)
        return 'N';

    flash.replace(index, kDataSize, block.first(kDataSize));
    if (!last)
        return 'A';
    m_downloading = false;
    m_hasFirmware = WordSum(flash) == 0;
    return 'B';
}

std::optional<QByteArray> BootLoader::Revision() const
{
    const qsizetype reply = flash.indexOf("^RV");
    return reply < 0 ? std::nullopt : std::optional(flash.mid(reply + 3, 5));
}

void BootLoader::SwitchOff()
{
    m_downloading = false;
    m_unfinished.clear();
}
