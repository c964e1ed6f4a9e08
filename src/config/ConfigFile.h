// The configuration file: its name, its lines and the CRC that guards them. Lines are given without their ends.
#pragma once

#include <QByteArrayList>
#include <QDateTime>

#include <optional>

inline constexpr auto kConfigExtension = "ZEPHConfig";
inline constexpr auto kConfigLineEnd = "\r\n";

// How the lines that a restore reads begin.
inline constexpr auto kSerialNumberKeyword = "ZEPH100 Serial Number";
inline constexpr auto kMem2Keyword = "MEM2 "; // the bank EEPROM
inline constexpr auto kMem3Keyword = "MEM3 "; // the serial EEPROM
inline constexpr auto kCrcKeyword = "CRC32 ";

inline constexpr int kMem2LineBytes = 32;
inline constexpr int kMem3LineBytes = 64;

QString ConfigFileName(std::optional<qint64> serialNumber, const QDateTime& time);

QByteArrayList CreationTimeLines(const QDateTime& time);
QByteArray UtilityRevisionLine(const QString& version);
QByteArray FirmwareRevisionLine(const QString& revision);
QByteArray SerialNumberLine(qint64 serialNumber);
// `digits` are two hexadecimal digits for each byte.
QByteArray Mem2Line(int address, const QByteArray& digits);
QByteArray Mem3Line(int address, const QByteArray& digits);
// The last line. It holds the complement of `crc`, the CRC-32 of all lines above it.
QByteArray CrcLine(quint32 crc);

// The CRC-32 of a text whose CRC-32 is `crc`, continued by `line`. That of no text is 0.
quint32 CalcCrc32(quint32 crc, QByteArrayView line);
