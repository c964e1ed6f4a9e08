#include "support/FtpServer.h"

#include <QDir>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

FtpServer::FtpServer(const QString& root, Kind kind) : m_kind(kind)
{
    QStringList arguments{"-X", "utf8"};
    if (kind == Kind::Vsftpd) {
        m_home = QDir(root).canonicalPath();
        arguments << ZEPH_SOURCE_DIR "/tests/support/vsftpd_server.py" << root << m_settings.path();
    } else {
        arguments << ZEPH_SOURCE_DIR "/tests/support/ftp_server.py" << root << kUser << kPassword;
    }

    // A test that crashes must not leave its server behind.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3", arguments);
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead())
            throw std::runtime_error("the FTP server did not start; see the packages in scripts/packages.txt");
    m_port = m_process.readLine().trimmed().toUShort();
}

FtpServer::~FtpServer()
{
    m_process.kill();
    m_process.waitForFinished();
}
