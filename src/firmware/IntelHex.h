// Reading the Intel hexadecimal object format, in which firmware files come.
#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

enum class HexError { MissingEndRecord, BadCharacter, WrongChecksum, UnknownRecordType };

struct HexRecord {
    quint32 address; // with the offset of the last extended-address record
    QByteArray data;
};

struct HexFile {
    std::vector<HexRecord> records; // The data records, in the file's order.
    std::optional<HexError> error;
};

// Reads up to the end-of-file record or the first error.
HexFile ParseIntelHex(QByteArrayView text);
