// Reading and replacing whole files, and the form of a folder's path.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QSaveFile;

// Nothing if the path is no regular file or can't be read to its end.
std::optional<QByteArray> ReadWholeFile(const QString& path);

// The file is replaced only by a complete one; on failure an older file stays as it was.
[[nodiscard]] bool ReplaceFile(const QString& path, const QByteArray& content);
// The same for a file that was written piece by piece: puts it in place, if all of it has reached the disk.
[[nodiscard]] bool CommitFile(QSaveFile& file);

// The folder's absolute path, ending in "/", so that a file name can be appended directly.
QString AsFolderPath(const QString& folder);
