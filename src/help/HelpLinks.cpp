/*
 * Sorts links by their wording and files by their extension, and turns links into script text or
 * paths, without looking at the disk. Entry sources and page links have their own tests for
 * external links, then share the choice between script and help file.
 */
#include "help/HelpLinks.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr auto kScriptMark = "LXScript:";

bool Holds(const QString& link, const char* text)
{
    return link.contains(text, Qt::CaseInsensitive);
}

bool IsMailAddress(const QString& link)
{
    return link.startsWith("mailto:", Qt::CaseInsensitive);
}

LinkKind ScriptOrFile(const QString& link)
{
    return Holds(link, kScriptMark) ? LinkKind::Script : LinkKind::HelpFile;
}

QString Unescaped(QString text)
{
    return text.replace("%20", " ").replace("%26", "&");
}

} // namespace

LinkKind KindOfSource(const QString& source)
{
    if (source.startsWith('#'))
        return LinkKind::Anchor;
    if ((Holds(source, "://") || IsMailAddress(source)) && !source.contains(' '))
        return LinkKind::External;
    return ScriptOrFile(source);
}

LinkKind KindOfPageLink(const QString& address)
{
    if (Holds(address, "http://") || Holds(address, "https://") || Holds(address, "ftp://") || IsMailAddress(address))
        return LinkKind::External;
    return ScriptOrFile(address);
}

QString DecodeScript(const QString& link)
{
    // Takes what follows the mark, up to a second mark if there is one: "LXScript:Say%20'hi'"
    // gives Say "hi". Without a mark the result is empty.
    return Unescaped(link.split(kScriptMark, Qt::KeepEmptyParts, Qt::CaseInsensitive).value(1)).replace('\'', '"');
}

QString SourceFile(const QString& helpFolder, const QString& source)
{
    return QDir::cleanPath(helpFolder + Unescaped(source));
}

FileKind KindOfFile(const QString& path)
{
    static const std::pair<FileKind, QStringList> kExtensions[] = {
        {FileKind::Page, {"htm", "html"}},
        {FileKind::Text, {"txt"}},
        {FileKind::Picture, {"jpeg", "jpg", "gif", "png"}},
        {FileKind::Video, {"mov", "mpeg", "mpg", "avi", "swf"}},
        {FileKind::Audio, {"mp3", "mp2", "aif", "aiff", "wav", "mid", "midi"}},
    };
    // Only the part after the last dot counts: "notes.old.TXT" is a text, and a name without a dot
    // is Unknown.
    const QString extension = QFileInfo(path).suffix();
    for (const auto& [kind, extensions] : kExtensions)
        if (extensions.contains(extension, Qt::CaseInsensitive))
            return kind;
    return FileKind::Unknown;
}

bool IsDocument(const QString& path)
{
    const FileKind kind = KindOfFile(path);
    return kind == FileKind::Page || kind == FileKind::Text;
}
