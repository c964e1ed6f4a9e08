#include "rtf/RtfState.h"

#include "platform/Text.h"

#include <QStringDecoder>
#include <QStringList>

#include <map>

namespace {

constexpr int kBig5 = 2563;
constexpr int kNoCodePage = -1;
constexpr char16_t kAsciiSubstitute = 0x1A;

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

// The Windows code page of each character set of a font that SetEncoding() does not map by itself.
constexpr std::pair<qint64, qint64> kCodePagesOfCharsets[] = {
    {128, 932},  {129, 949},  {134, 936},  {161, 1253}, {162, 1254}, {163, 1258},
    {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250},
};

const Encoding* EncodingOf(int code)
{
    const auto* encoding = std::ranges::find(kEncodings, code, &Encoding::code);
    return encoding == std::end(kEncodings) ? nullptr : encoding;
}

const Encoding* EncodingOfCodePage(qint64 codePage)
{
    const auto* encoding =
        codePage == kNoCodePage ? std::end(kEncodings) : std::ranges::find(kEncodings, codePage, &Encoding::codePage);
    return encoding == std::end(kEncodings) ? nullptr : encoding;
}

// What each of the 256 bytes stands for; nothing if the system has no decoder. A lead byte of a double-byte code page
// stands for nothing by itself.
QStringList CharactersOf(int code)
{
    const Encoding* encoding = EncodingOf(code);
    if (!encoding)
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

const QStringList& TableOf(int code)
{
    static std::map<int, QStringList> tables;
    const auto [table, isNew] = tables.try_emplace(std::max(code, RtfState::kMacRoman));
    if (isNew)
        table->second = CharactersOf(table->first);
    return table->second;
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
    } else if (SameText(word, "ansicp")) {
        if (const Encoding* known = EncodingOfCodePage(parameter))
            encoding = known->code;
    } else if (SameText(word, "fcharset")) {
        // A code page that the system can't decode would leave such a font's text out, so it is read as before.
        const auto* charset = std::ranges::find(kCodePagesOfCharsets, parameter, &std::pair<qint64, qint64>::first);
        const Encoding* known =
            charset == std::end(kCodePagesOfCharsets) ? nullptr : EncodingOfCodePage(charset->second);
        if (known && !TableOf(known->code).isEmpty())
            encoding = known->code;
    }
}

QString RtfState::Decode(qint64 byte) const
{
    return TableOf(encoding).value(byte);
}

bool RtfState::IsLeadByte(qint64 byte) const
{
    const QStringList& table = TableOf(encoding);
    return byte >= 0 && byte < table.size() && table[byte].isEmpty();
}

QString RtfState::Decode(uchar lead, uchar trail) const
{
    static std::map<int, QStringDecoder> decoders;
    const Encoding* known = EncodingOf(encoding);
    if (!known)
        return {};
    QStringDecoder& decoder =
        decoders.try_emplace(known->code, known->name, QStringConverter::Flag::Stateless).first->second;
    decoder.resetState();
    // The blank ends whatever the two bytes began, so that nothing of them is left waiting in the decoder.
    const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail), ' '};
    QString text = decoder(QByteArrayView(bytes, sizeof bytes));
    text.chop(1);
    // Some decoders mark a byte that belongs to no character with the ASCII substitute.
    return text.replace(QChar(kAsciiSubstitute), QChar::ReplacementCharacter);
}

QString RtfState::DecodeUnicode(qint64 unit)
{
    if (unit < -0x8000 || unit > 0xFFFF)
        return QChar(QChar::ReplacementCharacter);
    return QChar(static_cast<char16_t>(unit));
}
