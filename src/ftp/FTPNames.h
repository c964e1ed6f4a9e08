// Names on their way between the wire, text and the local file system, with no byte changed or lost.
#pragma once

#include <QString>

#include <filesystem>
#include <optional>

// `encoding` is a name that QStringConverter knows, such as "ISO-8859-1" or "UTF-8".
QString DecodeText(const QByteArray& bytes, const QByteArray& encoding);
// Nothing if the encoding can't hold the text.
std::optional<QByteArray> EncodeText(const QString& text, const QByteArray& encoding);

// A name that stays inside its folder: not empty, "." or "..", and without "/" or NUL.
bool IsPlainName(const QString& name);

// With one "/" between them, also in the server's root.
QString JoinServerPath(const QString& directory, const QString& name);

// A local path as text and back. Unlike QFile's own conversion, these keep names that aren't UTF-8.
QString LocalText(const std::filesystem::path& path);
std::filesystem::path LocalPath(const QString& text);
