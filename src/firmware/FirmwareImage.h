// FirmwareImage: the part of the microcontroller's program memory that a load replaces.
#pragma once

#include "firmware/IntelHex.h"

class FirmwareImage {
public:
    // The boot loader keeps the memory outside these limits for itself. The high one is the first address after them.
    static constexpr quint32 kAddressLimitLow = 0x800;
    static constexpr quint32 kAddressLimitHigh = 0x1FD80;

    enum class Checksum { Ready, ReconciliationWordIsZero, Corrupt };

    // What no record sets is erased memory. A record that starts outside the limits is ignored; one that runs out of
    // them is cut.
    explicit FirmwareImage(const std::vector<HexRecord>& records);

    // The words of a sound image add up to zero. A file whose first word is zero leaves it to us to make them.
    Checksum FixupChecksum();

    // The address after the highest byte that isn't erased.
    quint32 GetHighestUsedAddress() const;

    QByteArray Bytes(quint32 address, qsizetype count) const;

private:
    quint16 AccumulateWordSum() const;

    QByteArray m_firmwareBuffer;
};
