// The amplifier's fault history, a ring of 256 records, and the texts that a record is shown as.
#pragma once

#include <QByteArray>
#include <QStringList>

// In the bank EEPROM: the slot of the newest record.
inline constexpr int kFaultIndexAddress = 0x003F;

// In the serial EEPROM.
inline constexpr int kFaultTableAddress = 0x3800;
inline constexpr int kFaultSlots = 256;
inline constexpr int kFaultRecordSize = 8;
inline constexpr int kFaultTableSize = kFaultSlots * kFaultRecordSize;

// For each slot of the whole `table` that is in use, newest first: slot, fault, time stamp, frequency, variable data.
QList<QStringList> DecodeFaultTable(const QByteArray& table, quint8 newest);
