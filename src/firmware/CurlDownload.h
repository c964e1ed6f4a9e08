// CurlDownload: one visit to the maker's FTP server with curl, told in the status log.
#pragma once

#include "firmware/VersionedFilename.h"
#include "platform/Shell.h"

class CurlDownload {
public:
    // `local` is the newest file in the firmware folder.
    CurlDownload(Shell& shell, VersionedFilename local);

    // If the server has a newer firmware file, copies it and the release notes into the firmware folder.
    // False if the server couldn't be listed, or the shell was closed.
    bool Run();

private:
    bool cURLGetNewVersion(const QString& listing);
    int CopyFiles(const QStringList& names);
    bool CopyFile(const QString& name);
    Shell::Result Curl(const QString& option, const QString& name);
    void MyShell_DataAvailable(const QString& line);

    Shell& MyShell;
    // Copies, because the user can choose another folder meanwhile.
    const QString m_folder;
    const VersionedFilename m_local;
    QString strFileName;
    bool bConnected = false;
};
