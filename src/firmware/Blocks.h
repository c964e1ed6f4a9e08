// The blocks in which an image travels to the boot loader: 128 bytes, their address (low byte first) and a checksum.
#pragma once

#include "firmware/FirmwareImage.h"

inline constexpr quint32 kBlockDataSize = 128;

// The image's first bytes travel last, in the end-of-download block, so the data blocks start after them.
inline constexpr quint32 kFirstBlockAddress = FirmwareImage::kAddressLimitLow + kBlockDataSize;

QByteArray ComposeBlock(const FirmwareImage& image, quint32 address);

// The end-of-download block, after which the amplifier resets.
QByteArray ComposePostLoadReset(const FirmwareImage& image);
