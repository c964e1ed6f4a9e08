#include "firmware/Blocks.h"

#include "link/EepromFraming.h"

namespace {

// In place of the address's third byte.
constexpr quint32 kEndOfDownload = 0x02;

char ComputeBlockChecksum(const QByteArray& bytes)
{
    return static_cast<char>(ZeroSumChecksum(bytes));
}

QByteArray Compose(const FirmwareImage& image, quint32 address, quint32 thirdByte)
{
    QByteArray block = image.Bytes(address, kBlockDataSize);
    for (const quint32 byte : {address, address >> 8, thirdByte})
        block += static_cast<char>(byte);
    return block + ComputeBlockChecksum(block);
}

} // namespace

QByteArray ComposeBlock(const FirmwareImage& image, quint32 address)
{
    return Compose(image, address, address >> 16);
}

QByteArray ComposePostLoadReset(const FirmwareImage& image)
{
    return Compose(image, FirmwareImage::kAddressLimitLow, kEndOfDownload);
}
