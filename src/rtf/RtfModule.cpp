/*
 * Splits the stream into control words, labels and skipped stretches. The functions keep nothing
 * between calls: the stream's position is the one state they share, and each leaves it right
 * behind what it consumed. Callers therefore have to call them at the right place, such as
 * directly behind a backslash or inside the group to be skipped.
 */
#include "rtf/RtfModule.h"

#include "platform/Text.h"

namespace RtfModule {

namespace {

// The length in bytes of the character or escape that comes next; 0 if something else does.
int FallbackLength(const RtfStream& stream)
{
    // Backslash, quote and two hex digits.
    if (stream.NextIs(R"(\')"))
        return 4;
    for (const char* escape : {R"(\\)", R"(\{)", R"(\})", R"(\~)", R"(\-)", R"(\_)"})
        if (stream.NextIs(escape))
            return 2;
    return stream.AtEnd() || stream.NextIs("\\") || stream.NextIs("{") || stream.NextIs("}") ? 0 : 1;
}

} // namespace

bool RtfIsAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool RtfIsNumeric(char c)
{
    return (c >= '0' && c <= '9') || c == '-';
}

// From "fs24 x" it takes the word "fs", the number 24 and the one space that ends the word, and
// leaves "x". A second space would be text. After a symbol no space is taken.
void RtfParseCommand(RtfStream& stream, QByteArray& command, qint64& parameter)
{
    command = stream.ReadWhile(RtfIsAlpha).toByteArray();
    if (command.isEmpty() && !stream.AtEnd()) {
        command += stream.Read();
        if (command == "'")
            parameter = LeadingHex(stream.Read(2));
        return;
    }
    const QByteArrayView number = stream.ReadWhile(RtfIsNumeric);
    parameter = number.isEmpty() ? 1 : LeadingInteger(number);
    if (stream.NextIs(" "))
        stream.Skip(1);
}

QByteArray RtfParseLabel(RtfStream& stream)
{
    const QByteArrayView label = stream.ReadWhile([](char c) { return c != ';' && c != '\\' && c != '{' && c != '}'; });
    if (stream.NextIs(";"))
        stream.Skip(1);
    return label.toByteArray();
}

void RtfIgnoreGroup(RtfStream& stream)
{
    QByteArray command;
    qint64 parameter = 0;
    // The group's opening brace has been read already, hence a depth of 1. Escaped braces don't
    // count, as RtfParseCommand() consumes them with their backslash.
    for (qsizetype depth = 1; depth > 0 && !stream.AtEnd();) {
        const char c = stream.Read();
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\') {
            RtfParseCommand(stream, command, parameter);
            // The bytes behind "bin" are raw and may look like braces, so they are skipped by
            // number.
            if (SameText(command, "bin"))
                stream.Skip(parameter);
        }
    }
}

std::optional<uchar> RtfReadTrailByte(RtfStream& stream)
{
    stream.ReadWhile([](char c) { return c == '\r' || c == '\n'; });
    if (stream.NextIs("\\'")) {
        stream.Skip(2);
        return static_cast<uchar>(LeadingHex(stream.Read(2)));
    }
    // In some encodings, such as Shift-JIS, a second byte can have the value of a backslash or
    // brace, which RTF has to escape.
    if (stream.NextIs("\\\\") || stream.NextIs("\\{") || stream.NextIs("\\}")) {
        stream.Skip(1);
        return static_cast<uchar>(stream.Read());
    }
    if (stream.AtEnd() || stream.NextIs("\\") || stream.NextIs("{") || stream.NextIs("}"))
        return std::nullopt;
    const auto byte = static_cast<uchar>(stream.Read());
    if (byte >= ' ')
        return byte;
    stream.PutBack();
    return std::nullopt;
}

// Line ends aren't counted. With a count of 1, "\'80" goes as one unit of four bytes.
void RtfSkipFallback(RtfStream& stream, qint64 count)
{
    for (; count > 0; --count) {
        stream.ReadWhile([](char c) { return c == '\r' || c == '\n'; });
        const int length = FallbackLength(stream);
        if (length == 0)
            return;
        stream.Skip(length);
    }
}

} // namespace RtfModule
