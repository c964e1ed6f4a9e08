// CurlDownload: one visit to the maker's FTP server with curl, told in the status log.
#pragma once

#include "firmware/VersionedFilename.h"
#include "platform/Shell.h"

class CurlDownload {
public:
    explicit CurlDownload(Shell& shell);

    // If the server has a firmware file newer than `local`, copies it and the release notes into the firmware folder.
    // False if the server couldn't be listed, or the shell was closed.
    bool Run(const VersionedFilename& local);

private:
    int CopyFiles(const QStringList& names);
    bool CopyFile(const QString& name);
    Shell::Result Curl(const QString& option, const QString& name);
    void MyShell_DataAvailable(const QString& line);

    Shell& MyShell;
    const QString m_folder; // The user can choose another one meanwhile.
    bool bConnected = false;
};
