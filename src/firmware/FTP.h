// FTP: a visit to the maker's server with our own FTP client. Each step returns when its operation has ended, and
// handles events meanwhile.
#pragma once

#include "firmware/VersionedFilename.h"
#include "ftp/FTPSessionClass.h"

class FTP {
public:
    // Starts a new session in place of any earlier one.
    bool FTPLogon();
    bool FTPChangeDir(const QString& path);
    // The names in the server's directory, one on each line.
    std::optional<QString> FTPGetDirectory();
    // Into the session's local directory.
    bool FTPGetFile(const QString& name);
    // This one doesn't wait.
    void FTPLogoff();

    // If the listing names a firmware file newer than `local`, fetches it into the firmware folder, again if it
    // arrives damaged. Gives the number of good files that this brought; nothing if there is no newer one.
    std::optional<int> FTPGetNewHexVersion(const QString& listing, const VersionedFilename& local);

    // Breaks off the running step, and makes every further one fail at once.
    void Close();
    bool IsClosed() const { return m_closed; }

    std::unique_ptr<FTPSessionClass> Session;

private:
    void Start(void (FTPSessionClass::*operation)());
    bool Await(void (FTPSessionClass::*operation)());
    bool FTPGetNewVersion(const QString& listing, const VersionedFilename& local);
    // A file that fails is deleted.
    bool FTPHexVerify() const;

    QString strFileName;
    bool m_closed = false;
};
