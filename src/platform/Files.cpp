#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

bool ReplaceFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && CommitFile(file);
}

bool CommitFile(QSaveFile& file)
{
    // commit() checks neither the flush nor the sync, and a network disk may say only at the sync that it is full.
    // EINVAL is a file system that has no sync.
    return file.flush() && (fsync(file.handle()) == 0 || errno == EINVAL) && file.commit();
}

QString AsFolderPath(const QString& folder)
{
    const QString path = QDir(folder).absolutePath();
    return path.endsWith('/') ? path : path + '/';
}
