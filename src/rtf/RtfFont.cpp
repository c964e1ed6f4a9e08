/*
 * Reads a font table into a list of entries, picks an installed font for an entry, and writes the
 * list back as RTF. Reading depends on order: the word "f" opens an entry through Add(), and the
 * words and the name behind it go to the newest entry. The list keeps the order of the document,
 * while an index beside it leads from a font's number to its place in the list.
 */
#include "rtf/RtfFont.h"

#include "platform/Text.h"
#include "rtf/RtfModule.h"
#include "rtf/RtfState.h"

#include <QFontDatabase>
#include <QSet>

using namespace RtfModule;

namespace {

struct Family {
    const char* word;
    const char* usualFont;
    bool knownByFont; // Whether a font that is added under this name joins the family.
};

// Also stands in for an unknown family, in getfont() and addfont(). Arial is the usual font of
// "fswiss" too; since this entry isn't known by its font, an added Arial joins "fswiss".
constexpr Family kNoFamily = {"fnil", "Arial", false};
constexpr Family kFamilies[] = {
    {"froman", "Times New Roman", true},
    {"fswiss", "Arial", true},
    {"fmodern", "Courier New", true},
    {"fscript", "Script", false},
    {"fdecor", "Zapf Chancery", false},
    {"ftech", "Symbol", false},
    kNoFamily,
};

// The result points into the constant table and is null for a word that names no family.
const Family* FindFamily(QByteArrayView word)
{
    for (const Family& family : kFamilies)
        if (SameText(word, family.word))
            return &family;
    return nullptr;
}

// The set of names is made once, so a font that is installed while the program runs isn't found.
// The length is tested first, which spares converting a huge name from a damaged table. Case
// doesn't matter.
bool IsInstalled(QByteArrayView font)
{
    constexpr qsizetype kLongestName = 256;
    static const QSet<QString> kInstalled = [] {
        QSet<QString> names;
        for (const QString& name : QFontDatabase::families())
            names << name.toLower();
        return names;
    }();
    return font.size() <= kLongestName && kInstalled.contains(QString::fromLatin1(font).toLower());
}

} // namespace

// Takes entries with braces of their own, "{\f0\fswiss Arial;}", and entries that stand directly
// in the table. The flag tells the two closing braces apart: if it is set, the brace ends an
// entry, otherwise the table.
bool RtfFont::parse(RtfStream& stream)
{
    bool inEntryGroup = false;
    while (!stream.AtEnd()) {
        const char c = stream.Read();
        if (c == '{') {
            // A group inside an entry holds extras, such as an alternative name, and would
            // otherwise overwrite the entry's fields.
            if (std::exchange(inEntryGroup, true))
                RtfIgnoreGroup(stream);
        } else if (c == '}') {
            if (!std::exchange(inEntryGroup, false))
                return true;
        } else if (c == '\\') {
            ParseWord(stream);
        } else if (c != '\r' && c != '\n') {
            // The byte belongs to the name, so it goes back. RtfParseLabel() takes at least this
            // byte, even a lone ";", so the loop moves on.
            stream.PutBack();
            const QByteArray name = RtfParseLabel(stream);
            if (!m_entries.empty())
                m_entries.back().name = name;
        }
    }
    return false;
}

// For "\f1\froman\fcharset0 Times New Roman;" three calls give an entry with number 1, family
// "froman" and charset 0. Words before the first "f" have no entry to go to and are dropped.
void RtfFont::ParseWord(RtfStream& stream)
{
    QByteArray word;
    qint64 parameter = 0;
    RtfParseCommand(stream, word, parameter);
    if (SameText(word, "f"))
        Add({.name = {}, .id = parameter, .family = {}});
    else if (m_entries.empty())
        return;
    else if (SameText(word, "fcharset"))
        m_entries.back().charset = parameter;
    else if (FindFamily(word))
        m_entries.back().family = word;
}

void RtfFont::Add(Entry entry)
{
    // Must come before push_back(), while the size is still the index of the new entry.
    if (!m_indexOfId.contains(entry.id))
        m_indexOfId.insert(entry.id, m_entries.size());
    m_entries.push_back(std::move(entry));
}

QString RtfFont::getfont(qint64 id) const
{
    if (!m_indexOfId.contains(id))
        return RtfState::kSystemFont;
    const Entry& entry = m_entries[m_indexOfId[id]];
    if (IsInstalled(entry.name))
        return QString::fromLatin1(entry.name);
    const Family* family = FindFamily(entry.family);
    // An entry without a family word gets the usual font of "fnil".
    const char* usual = family ? family->usualFont : kNoFamily.usualFont;
    return IsInstalled(usual) ? usual : RtfState::kSystemFont;
}

qint64 RtfFont::getcharset(qint64 id) const
{
    // An entry that named no character set gives -1, unlike a missing entry.
    return m_indexOfId.contains(id) ? m_entries[m_indexOfId[id]].charset : 0;
}

qint64 RtfFont::getid(QByteArrayView name) const
{
    for (const Entry& entry : m_entries)
        if (SameText(entry.name, name))
            return entry.id;
    return 0;
}

void RtfFont::addfont(const QByteArray& name)
{
    // In an empty table "Courier New" gets number 1 and the family "fmodern", and getstring()
    // writes it as "{\f1\fmodern Courier New;}".
    Entry entry{.name = name, .id = count() + 1, .family = kNoFamily.word, .charset = 0};
    for (const Family& family : kFamilies)
        if (family.knownByFont && SameText(name, family.usualFont))
            entry.family = family.word;
    Add(std::move(entry));
}

QByteArray RtfFont::getstring() const
{
    QByteArray text = "{\\fonttbl";
    for (const Entry& entry : m_entries) {
        text += "{\\f" + QByteArray::number(entry.id);
        // Leaves out both 0 and the -1 of an entry that named none.
        if (entry.charset > 0)
            text += "\\fcharset" + QByteArray::number(entry.charset);
        if (!entry.family.isEmpty())
            text += '\\' + entry.family;
        text += ' ' + entry.name + ";}";
    }
    return text + '}';
}
