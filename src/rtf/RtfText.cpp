#include "rtf/RtfText.h"

#include "platform/Clock.h"

#include <QHash>
#include <QLocale>

std::optional<QString> RtfTextOf(const QByteArray& word)
{
    static const QHash<QByteArray, QString> kTexts = {
        {"par", kRtfLineBreak},
        {"line", kRtfLineBreak},
        {"row", kRtfLineBreak},
        {"page", kRtfLineBreak},
        {"sect", kRtfLineBreak},
        {"column", kRtfLineBreak},
        {"\n", kRtfLineBreak},
        {"\r", kRtfLineBreak},
        {"\3", kRtfLineBreak},
        {"tab", " "},
        {"cell", " "},
        {"nestcell", " "},
        {"~", "\u00A0"}, // The no-break space
        {"_", "\u2011"}, // The non-breaking hyphen; an optional one, "-", shows nothing
        {"emdash", "—"},
        {"endash", "–"},
        {"bullet", "•"},
        {"lquote", "‘"},
        {"rquote", "’"},
        {"ldblquote", "“"},
        {"rdblquote", "”"},
        {"{", "{"},
        {"}", "}"},
        {"\\", "\\"},
    };
    if (const auto text = kTexts.constFind(word); text != kTexts.cend())
        return *text;
    if (word == "chdate" || word == "chdpl")
        return QLocale().toString(LocalTime().date(), QLocale::LongFormat);
    if (word == "chdpa")
        return QLocale().toString(LocalTime().date(), QLocale::ShortFormat);
    if (word == "chtime")
        return QLocale().toString(LocalTime().time(), QLocale::ShortFormat);
    return std::nullopt;
}
