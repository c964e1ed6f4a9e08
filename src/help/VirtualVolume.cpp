// The engine's other source of help: a whole help folder in one archive.

#include "help/LumidexEngine.h"
#include "help/LumidexGlobals.h"
#include "help/LumidexViewer.h"
#include "help/TarArchive.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr auto kNoFolder = "A temporary help folder for extracting the VirtualVolume files could not be created.";
constexpr auto kNotCopied = "One or more VirtualVolume files could not be copied to the temporary help folder.";

// A folder that is new and that only this user can enter.
std::optional<QString> MakeTemporaryHelpFolder()
{
    const QDateTime now = LocalTime();
    const QTime time = now.time();
    const QString name =
        QString::asprintf("Help%d%d%d%d-XXXXXX", now.date().dayOfYear(), time.hour(), time.minute(), time.second());
    QTemporaryDir folder(QDir::temp().filePath(name));
    folder.setAutoRemove(false);
    return folder.isValid() ? std::optional(AsFolderPath(folder.path())) : std::nullopt;
}

bool StaysInside(const QString& path)
{
    return !path.startsWith('/') && !path.split('/').contains("..");
}

} // namespace

void LumidexEngine::VVInitialize(const QString& archiveName)
{
    LumidexViewer::CloseExisting();
    HelpFolder = MakeTemporaryHelpFolder().value_or(QString());

    const QString archive = QDir(QCoreApplication::applicationDirPath()).filePath(archiveName);
    const auto items = ReadTar(ReadWholeFile(archive).value_or(QByteArray()));
    if (HelpFolder.isEmpty() || !items) {
        LumidexGlobals.LXError(kNoFolder);
        return;
    }
    for (const TarItem& item : *items)
        VVExtract(item);
}

void LumidexEngine::VVExtract(const TarItem& item)
{
    const QString destination = HelpFolder + item.path;
    const bool allowed = item.kind != TarItem::Kind::Other && StaysInside(item.path);
    if (allowed && item.kind == TarItem::Kind::Folder) {
        if (!QDir().mkpath(destination))
            LumidexGlobals.LXError(kNoFolder);
    } else if (!allowed || !QDir().mkpath(QFileInfo(destination).path()) || !ReplaceFile(destination, item.content)) {
        LumidexGlobals.LXError(kNotCopied);
    }
}
