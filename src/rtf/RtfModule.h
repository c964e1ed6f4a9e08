// RtfModule: the tokenizer, through which every piece of the reader splits a document into words.
#pragma once

#include "rtf/RtfStream.h"

#include <optional>

namespace RtfModule {

bool RtfIsAlpha(char c);
// A digit or the minus sign.
bool RtfIsNumeric(char c);

// Reads what follows a backslash: a control word with its number (1 if it has none), "'" with the escape's byte, or a
// control symbol, which leaves `parameter` alone.
void RtfParseCommand(RtfStream& stream, QByteArray& command, qint64& parameter);

// The text up to a ";", which is consumed, or up to a backslash or brace, which is not.
QByteArray RtfParseLabel(RtfStream& stream);

// Reads through the brace that closes the group in which the stream stands.
void RtfIgnoreGroup(RtfStream& stream);

// Reads the second byte of a character of two bytes, after its first: an escape, a printable byte as it is, or a
// backslash or brace written as a control symbol. Line ends before it are passed over. Nothing, and nothing read but
// line ends, if something else follows.
std::optional<uchar> RtfReadTrailByte(RtfStream& stream);

// Passes over the `count` characters or escapes that follow a Unicode character for the sake of older readers. A
// control word or a brace ends them early and stays unread.
void RtfSkipFallback(RtfStream& stream, qint64 count);

} // namespace RtfModule
