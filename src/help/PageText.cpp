#include "help/PageText.h"

#include "help/HelpLinks.h"
#include "platform/Files.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr auto kHighlightStart = R"(<span style="font-weight: bold;background: #FFFF66;">)";
constexpr auto kHighlightEnd = "</span>";
constexpr char16_t kMinusSign = 8722;

struct Reference {
    const char* name;
    char16_t code;
};

// The names of symbols match in any letter case.
constexpr Reference kSymbols[] = {
    {"quot", 34}, {"reg", 174},    {"copy", 169},   {"trade", 8482}, {"pound", 163},  {"cent", 162},  {"euro", 8364},
    {"deg", 176}, {"minus", 8722}, {"plusmn", 177}, {"ne", 8800},    {"infin", 8734}, {"micro", 181}, {"apos", 39},
    {"yen", 165}, {"mdash", 8212}, {"szlig", 223},  {"iexcl", 161},  {"iquest", 191},
};

// The names of letters match exactly, since their case tells capitals from small letters.
constexpr Reference kLetters[] = {
    {"Agrave", 192}, {"Aacute", 193}, {"Acirc", 194},  {"Atilde", 195}, {"Auml", 196},   {"Aring", 197},
    {"agrave", 224}, {"aacute", 225}, {"acirc", 226},  {"atilde", 227}, {"auml", 228},   {"aring", 229},
    {"Ccedil", 199}, {"ccedil", 231}, {"Egrave", 200}, {"Eacute", 201}, {"Ecirc", 202},  {"Euml", 203},
    {"egrave", 232}, {"eacute", 233}, {"ecirc", 234},  {"euml", 235},   {"Igrave", 204}, {"Iacute", 205},
    {"Icirc", 206},  {"Iuml", 207},   {"igrave", 236}, {"iacute", 237}, {"icirc", 238},  {"iuml", 239},
    {"Ntilde", 209}, {"ntilde", 241}, {"Ograve", 210}, {"Oacute", 211}, {"Ocirc", 212},  {"Otilde", 213},
    {"Ouml", 214},   {"ograve", 242}, {"oacute", 243}, {"ocirc", 244},  {"otilde", 245}, {"ouml", 246},
    {"Ugrave", 217}, {"Uacute", 218}, {"Ucirc", 219},  {"Uuml", 220},   {"ugrave", 249}, {"uacute", 250},
    {"ucirc", 251},  {"uuml", 252},   {"Yacute", 221}, {"Yuml", 376},   {"yacute", 253}, {"yuml", 255},
    {"oelig", 339},  {"OElig", 338},  {"aelig", 230},  {"AElig", 198},
};

using ReferenceTable = QHash<QString, QChar>;

// From what stands between "&" and ";" to the character.
template <std::size_t count>
ReferenceTable TableOf(const Reference (&references)[count])
{
    ReferenceTable table;
    for (const auto& [name, code] : references) {
        // Nobody types a true minus sign into the search field.
        const QChar character = code == kMinusSign ? u'-' : code;
        table.insert(name, character);
        table.insert(code == '\'' ? "#039" : '#' + QString::number(code), character);
    }
    return table;
}

// What the search sees in place of a tag or a character reference.
QString PlainFormOf(const QString& markup)
{
    static const ReferenceTable symbols = TableOf(kSymbols);
    static const ReferenceTable letters = TableOf(kLetters);
    if (markup.startsWith('<'))
        return " ";
    const QString name = markup.mid(1).chopped(1);
    const QString lowered = name.toLower();
    if (lowered == "amp")
        return "&";
    const QChar character = letters.value(name, symbols.value(lowered));
    return character.isNull() ? markup : character;
}

// Where the body starts; a page without a body tag is all body.
qsizetype BodyStart(const QString& html)
{
    return std::max<qsizetype>(0, html.indexOf("<body", 0, Qt::CaseInsensitive));
}

// The page's body, with each tag and character reference passed through `onMarkup` and the text between them through
// `onText`.
template <class OnText, class OnMarkup>
QString RewriteBody(const QString& html, OnText onText, OnMarkup onMarkup)
{
    static const QRegularExpression markup("<[^>]*>|&#?[A-Za-z0-9]+;");
    QString result;
    qsizetype done = BodyStart(html);
    for (const QRegularExpressionMatch& match : markup.globalMatch(html, done)) {
        result += onText(html.mid(done, match.capturedStart() - done));
        result += onMarkup(match.captured());
        done = match.capturedEnd();
    }
    return result + onText(html.mid(done));
}

// A pattern that matches just this text.
QString ConvertSafeText(const QString& text)
{
    return QRegularExpression::escape(text);
}

} // namespace

QString StripHTML(const QString& html)
{
    return RewriteBody(html, std::identity(), PlainFormOf);
}

bool SearchPage(const QString& term, const QString& helpFolder, const QString& source)
{
    if (KindOfSource(source) != LinkKind::HelpFile)
        return false;
    const auto content = ReadWholeFile(SourceFile(helpFolder, source));
    return content && StripHTML(QString::fromUtf8(*content)).contains(term, Qt::CaseInsensitive);
}

QString SearchHighlight(const QString& term, const QString& page)
{
    const QString html = QString::fromUtf8(ReadWholeFile(page).value_or(QByteArray()));
    const QRegularExpression hit(ConvertSafeText(term), QRegularExpression::CaseInsensitiveOption);
    const QString marked = kHighlightStart + term.toUpper().toHtmlEscaped() + kHighlightEnd;
    const auto mark = [&](const QString& text) { return text.split(hit).join(marked); };
    return html.left(BodyStart(html)) + RewriteBody(html, mark, std::identity());
}
