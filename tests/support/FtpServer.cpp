/*
 * Picks the Python script for the kind of server and starts it on the folder.
 */
#include "support/FtpServer.h"

#include <QDir>

FtpServer::FtpServer(const QString& root, Kind kind)
    : m_kind(kind), m_home(kind == Kind::Vsftpd ? QDir(root).canonicalPath() : QString()),
      m_server("/usr/bin/python3", QStringList{"-X", "utf8"} + ScriptFor(root))
{
}

// Called while m_server is being built, so it may use m_kind and m_settings, which are declared
// before it.
QStringList FtpServer::ScriptFor(const QString& root) const
{
    if (m_kind == Kind::Vsftpd)
        return {ZEPH_SOURCE_DIR "/tests/support/vsftpd_server.py", root, m_settings.path()};
    return {ZEPH_SOURCE_DIR "/tests/support/ftp_server.py", root, kUser, kPassword};
}
