#include "link/EepromFraming.h"

#include "platform/Text.h"

namespace {

constexpr qsizetype kPrefixLength = 4;
constexpr qsizetype kEchoLength = 10;
constexpr qsizetype kEmptyFrameLength = 13;
constexpr qsizetype kHeaderBytes = 3; // page, offset, count
constexpr auto kReadName = "^ER";

QByteArray Frame(const QByteArray& prefix, quint8 page, quint8 offset, quint8 count, const QByteArray& dataDigits)
{
    const QByteArray digits = Hex2(page) + Hex2(offset) + Hex2(count) + dataDigits;
    return prefix + digits + Hex2(ZeroSumChecksum(QByteArray::fromHex(digits))) + ';';
}

bool IsERCommand(const QByteArray& command)
{
    return command.size() == kEmptyFrameLength && StartsWithText(command, kReadName);
}

// Whether the text begins as a read's reply does, with "^ERP" or "^ERS" and the page, offset and count, whatever
// follows.
bool BeginsWithReadEcho(const QByteArray& text)
{
    const bool read = StartsWithText(text, "^ERP") || StartsWithText(text, "^ERS");
    return read && text.size() >= kEchoLength && HexPairs(text.sliced(kPrefixLength, 2 * kHeaderBytes)).has_value();
}

} // namespace

QByteArray FormatERCommand(const QByteArray& prefix, quint8 page, quint8 offset, quint8 count)
{
    return Frame(prefix, page, offset, count, {});
}

QByteArray FormatEWCommand(const QByteArray& prefix, quint8 page, quint8 offset, quint8 count, const QByteArray& data)
{
    return Frame(prefix, page, offset, count, ByteArrayToHex(data, count));
}

QByteArray ByteArrayToHex(const QByteArray& data, quint8 count)
{
    return data.left(count).toHex().toUpper();
}

std::optional<QByteArray> ParseERResponse(const QByteArray& command, const QByteArray& reply)
{
    if (command.size() != kEmptyFrameLength || !StartsWithText(reply, command.first(kEchoLength)))
        return std::nullopt;
    const qint64 count = LeadingHex(command.sliced(kEchoLength - 2, 2));
    if (reply.size() != kEmptyFrameLength + 2 * count)
        return std::nullopt;
    const auto bytes = HexPairs(reply.sliced(kPrefixLength).chopped(1));
    if (!bytes || ZeroSumChecksum(*bytes) != 0)
        return std::nullopt;
    return bytes->sliced(kHeaderBytes, count);
}

bool MayAnswer(const QByteArray& command, const QByteArray& reply)
{
    return IsERCommand(command) ? StartsWithText(reply, command.first(kEchoLength)) : !BeginsWithReadEcho(reply);
}

quint8 ZeroSumChecksum(QByteArrayView bytes)
{
    quint8 checksum = 0;
    for (const char byte : bytes)
        checksum -= static_cast<quint8>(byte);
    return checksum;
}
