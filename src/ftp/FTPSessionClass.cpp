// A session's settings, queues and local paths.
#include "ftp/FTPSessionClass.h"

#include "ftp/FTPCommandSocket.h"
#include "ftp/FTPDataSocket.h"
#include "ftp/FTPNames.h"
#include "platform/Files.h"

#include <unistd.h>

FTPSessionClass::FTPSessionClass(const QString& id) : ID(id)
{
    SetDataPortRange(30003, 30100);
    SetStatusReporting(true);
}

FTPSessionClass::~FTPSessionClass() = default;

void FTPSessionClass::SetLoginInfo(const QString& address, const QString& userID, const QString& password)
{
    ServerAddress = address;
    ServerUserID = userID;
    ServerPassword = password;
}

bool FTPSessionClass::VerifyNoLogin() const
{
    return ServerUserID.isEmpty() && ServerPassword.isEmpty() && ServerAddress.isEmpty();
}

void FTPSessionClass::SetStatusReporting(bool on)
{
    if (on)
        FTPStatusInstance = std::make_shared<FTPStatusClass>(this);
}

double FTPSessionClass::CalcSessionTime() const
{
    return std::chrono::duration<double>(Now() - SessionStartTime).count();
}

QString FTPSessionClass::GetNextFileName()
{
    return Files.isEmpty() ? QString() : Files.takeLast();
}

void FTPSessionClass::DeleteFileName(const QString& name)
{
    Files.removeIf([&name](const QString& queued) { return queued.compare(name, Qt::CaseInsensitive) == 0; });
}

std::optional<QFileInfo> FTPSessionClass::GetNextFolderItem()
{
    if (FileFolderItems.isEmpty())
        return std::nullopt;
    return FileFolderItems.takeLast();
}

void FTPSessionClass::SetLocalFolderItem(const QFileInfo& item)
{
    LocalDirectory = item.isDir() ? AsFolderPath(item.filePath()) : GetDirFromPath(item.absoluteFilePath());
    if (!item.isDir())
        AddFileName(item.fileName());
}

QString FTPSessionClass::GetDirFromPath(const QString& path)
{
    return path.first(path.lastIndexOf(FileDelimiter) + 1);
}

QString FTPSessionClass::UpOneLocalDirectory(const QString& path)
{
    return GetDirFromPath(path.left(path.size() - 1));
}

QString FTPSessionClass::GetFileFromPath(const QString& path)
{
    return path.section('/', -1);
}

void FTPSessionClass::DeleteLocalFile(const std::filesystem::path& item)
{
    unlink(item.c_str());
}

void FTPSessionClass::DeleteLocalFile(const QString& name) const
{
    if (IsPlainName(name))
        DeleteLocalFile(LocalPath(LocalDirectory) / LocalPath(name));
}
