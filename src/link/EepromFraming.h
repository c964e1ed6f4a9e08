// The frames of the EEPROM commands: prefix, page, offset, count, any data, a checksum and ";".
#pragma once

#include <QByteArray>

#include <optional>

// `prefix` is "^ERP" or "^ERS".
QByteArray FormatERCommand(const QByteArray& prefix, quint8 page, quint8 offset, quint8 count);

// `prefix` is "^EWP" or "^EWS". The first `count` bytes of `data` are sent.
QByteArray FormatEWCommand(const QByteArray& prefix, quint8 page, quint8 offset, quint8 count, const QByteArray& data);

QByteArray ByteArrayToHex(const QByteArray& data, quint8 count);

// The bytes in the reply to a read command; nothing unless its echo, length, digits and checksum are all right.
std::optional<QByteArray> ParseERResponse(const QByteArray& command, const QByteArray& reply);

// Whether `reply`, one whole reply, can be the answer to `command`. A read's repeats the read's first ten characters;
// no other command is answered with what begins as a read's reply, be its checksum right or wrong.
bool MayAnswer(const QByteArray& command, const QByteArray& reply);

// The byte that brings the sum of `bytes` to 0, modulo 256.
quint8 ZeroSumChecksum(QByteArrayView bytes);
