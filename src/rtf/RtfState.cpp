#include "rtf/RtfState.h"

#include "platform/Text.h"

#include <QStringDecoder>
#include <QStringList>

#include <map>

namespace {

constexpr int kBig5 = 2563;
constexpr int kNoCodePage = -1;

struct Encoding {
    int code;
    int codePage;
    const char* name;
};

constexpr Encoding kEncodings[] = {
    {RtfState::kMacRoman, kNoCodePage, "macintosh"},
    {1045, 860, "IBM860"},
    {1047, 862, "IBM862"},
    {1048, 863, "IBM863"},
    {1049, 864, "IBM864"},
    {1050, 865, "IBM865"},
    {1051, 866, "IBM866"},
    {1053, 874, "windows-874"},
    {1056, 932, "cp932"},
    {1057, 936, "cp936"},
    {1058, 949, "cp949"},
    {1059, 950, "cp950"},
    {RtfState::kWindowsLatin1, 1252, "windows-1252"},
    {1281, 1250, "windows-1250"},
    {1282, 1251, "windows-1251"},
    {1283, 1253, "windows-1253"},
    {1284, 1254, "windows-1254"},
    {1285, 1255, "windows-1255"},
    {1286, 1256, "windows-1256"},
    {1287, 1257, "windows-1257"},
    {1288, 1258, "windows-1258"},
    {1296, 1361, "cp1361"},
    {kBig5, kNoCodePage, "Big5"},
};

// What each of the 256 bytes stands for; nothing if the system has no decoder.
QStringList CharactersOf(int code)
{
    const auto* encoding = std::ranges::find(kEncodings, code, &Encoding::code);
    if (encoding == std::end(kEncodings))
        return {};
    QStringDecoder decoder(encoding->name);
    QStringList characters;
    for (int byte = 0; byte < 256 && decoder.isValid(); ++byte) {
        // Or the lead byte of a double-byte character would join the byte after it.
        decoder.resetState();
        characters << decoder(QByteArray(1, static_cast<char>(byte)));
    }
    return characters;
}

} // namespace

void RtfState::SetPlain()
{
    bold = italic = underline = outline = shadow = capitals = smallcapitals = false;
    expanded = 0;
}

void RtfState::SetEncoding(QByteArrayView word, qint64 parameter)
{
    const auto isCharset = [&](int number) { return SameText(word, "fcharset") && parameter == number; };
    if (SameText(word, "mac") || isCharset(77)) {
        encoding = kMacRoman;
    } else if (SameText(word, "ansi") || SameText(word, "pc") || SameText(word, "pca") || isCharset(0)) {
        encoding = kWindowsLatin1;
    } else if (isCharset(136)) {
        encoding = kBig5;
    } else if (SameText(word, "ansicp") && parameter != kNoCodePage) {
        const auto* known = std::ranges::find(kEncodings, parameter, &Encoding::codePage);
        if (known != std::end(kEncodings))
            encoding = known->code;
    }
}

QString RtfState::Decode(qint64 byte) const
{
    static std::map<int, QStringList> tables;
    const auto [table, isNew] = tables.try_emplace(std::max(encoding, kMacRoman));
    if (isNew)
        table->second = CharactersOf(table->first);
    return table->second.value(byte);
}

QString RtfState::DecodeUnicode(qint64 unit)
{
    if (unit < -0x8000 || unit > 0xFFFF)
        return QChar(QChar::ReplacementCharacter);
    return QChar(static_cast<char16_t>(unit));
}
