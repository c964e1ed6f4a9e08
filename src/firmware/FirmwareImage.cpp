/*
 * Lays the records of a firmware file over a block of erased memory and makes or checks the 16-bit
 * sum of its big-endian words. Callers use absolute addresses; the index into the buffer is the
 * address less the low limit. FixupChecksum can change the first word, so it has to run before
 * bytes are taken for sending.
 */
#include "firmware/FirmwareImage.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr char kErased = '\xFF';

} // namespace

FirmwareImage::FirmwareImage(const std::vector<HexRecord>& records)
    : m_firmwareBuffer(kAddressLimitHigh - kAddressLimitLow, kErased)
{
    // Where records overlap, the later one wins.
    for (const auto& [address, data] : records)
        if (address >= kAddressLimitLow && address < kAddressLimitHigh)
            std::ranges::copy(data.left(kAddressLimitHigh - address),
                              m_firmwareBuffer.begin() + (address - kAddressLimitLow));
}

FirmwareImage::Checksum FirmwareImage::FixupChecksum()
{
    const quint16 sum = AccumulateWordSum();
    if (qFromBigEndian<quint16>(m_firmwareBuffer.constData()) != 0)
        return sum == 0 ? Checksum::Ready : Checksum::Corrupt;
    // The word needed would be zero again, which is the mark of a word not yet filled in.
    if (sum == 0)
        return Checksum::ReconciliationWordIsZero;
    // A sum of 0x1234 gives 0xEDCC; together they make 0x10000, which is zero in 16 bits.
    qToBigEndian(static_cast<quint16>(-sum), m_firmwareBuffer.data());
    return Checksum::Ready;
}

quint16 FirmwareImage::AccumulateWordSum() const
{
    quint16 sum = 0;
    for (qsizetype index = 0; index < m_firmwareBuffer.size(); index += 2)
        sum += qFromBigEndian<quint16>(m_firmwareBuffer.constData() + index);
    return sum;
}

quint32 FirmwareImage::GetHighestUsedAddress() const
{
    qsizetype highest = m_firmwareBuffer.size() - 1;
    while (highest > 0 && m_firmwareBuffer[highest] == kErased)
        --highest;
    // If the last used index is 0x1FF, this gives 0xA00.
    return kAddressLimitLow + static_cast<quint32>(highest) + 1;
}

QByteArray FirmwareImage::Bytes(quint32 address, qsizetype count) const
{
    return m_firmwareBuffer.mid(address - kAddressLimitLow, count);
}
