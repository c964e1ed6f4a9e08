// The layout of the amplifier's two EEPROMs, and which parts of them make up a configuration.
#pragma once

#include <QtGlobal>

#include <array>

// An address in either is 256 x page + offset. The pages of the bank EEPROM are its banks.
inline constexpr int kPageSize = 256;
inline constexpr int kBankEepromSize = 4 * kPageSize;
inline constexpr int kSerialEepromSize = 64 * kPageSize;

constexpr quint8 PageOf(int address)
{
    return static_cast<quint8>(address / kPageSize);
}

constexpr quint8 OffsetOf(int address)
{
    return static_cast<quint8>(address % kPageSize);
}

// The most bytes that one command reads or writes.
inline constexpr int kLargestChunk = 64;

// The commands that may be sent again in one whole save, restore or reading of the fault table.
inline constexpr int kResends = 5;

// A restore writes this much of the serial EEPROM. It stops one byte short of the fault table.
inline constexpr int kRestoredSerialBytes = 0x37FF;

struct MEMORYRANGE {
    quint8 bBank;
    quint8 bStartOffset;
    quint8 bEndOffset; // inclusive
    const char* pszName;

    constexpr int Address() const { return bBank * kPageSize + bStartOffset; }
    constexpr int Size() const { return bEndOffset - bStartOffset + 1; }
};

// What a restore writes of the bank EEPROM. A save takes every bank from offset 0.
inline constexpr std::array<MEMORYRANGE, 4> s_range{{
    {0, 0x20, 0xFF, "Bank 0"},
    {1, 0x00, 0xFF, "Bank 1"},
    {2, 0x00, 0xFF, "Bank 2"},
    {3, 0x00, 0xFF, "Bank 3"},
}};

constexpr int GetMemoryByteCount()
{
    int count = 0;
    for (const MEMORYRANGE& range : s_range)
        count += range.Size();
    return count;
}
