// The control words and symbols that stand for a text of their own: breaks, spaces, dashes, quotation marks, the date.
#pragma once

#include <QString>

#include <optional>

inline const QString kRtfLineBreak = "\r\n";

// `word` is in lower case. Nothing if it isn't one of them.
std::optional<QString> RtfTextOf(const QByteArray& word);
