// Reading the amplifier's replies: "^", the command's name, a value, ";".
#pragma once

#include <QByteArray>

#include <optional>

// The text without the late answers to wake-up probes that may precede a reply.
QByteArray WithoutProbeAnswers(const QByteArray& text);

// Whether the text ends in a ";" that is more than such an answer.
bool EndsReply(const QByteArray& text);

// What stands between the echo of the command `name` and the next ";". Nothing if there is no such echo.
std::optional<QByteArray> EchoedValue(const QByteArray& reply, const QByteArray& name);

// Whether `reply`, one whole reply, begins with the echo of another command than `query`, as "^SN01234;" does for
// "^tu;". Only a bare query, "^", a name of letters and ";", is judged.
bool NamesAnotherCommand(const QByteArray& reply, const QByteArray& query);
