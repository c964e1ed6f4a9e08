#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    // The flush is ours to check: commit() would rename a file whose last buffered bytes were refused.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() && file.commit();
}

QString AsFolderPath(const QString& folder)
{
    const QString path = QDir(folder).absolutePath();
    return path.endsWith('/') ? path : path + '/';
}
