// What a link in the help means, and what kind of file it leads to.
#pragma once

#include <QString>

enum class LinkKind { Anchor, External, Script, HelpFile };

// For the source of a contents, index or search entry.
LinkKind KindOfSource(const QString& source);
// For a link inside a page, where only web, FTP and mail addresses leave the help. Never Anchor.
LinkKind KindOfPageLink(const QString& address);

// The script that a script link holds.
QString DecodeScript(const QString& link);
// The path of the file that a source names. `helpFolder` ends in "/".
QString SourceFile(const QString& helpFolder, const QString& source);

enum class FileKind { Page, Text, Picture, Video, Audio, Unknown };

FileKind KindOfFile(const QString& path);
// Pages and texts are what the history remembers.
bool IsDocument(const QString& path);
