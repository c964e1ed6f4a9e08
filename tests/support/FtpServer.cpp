#include "support/FtpServer.h"

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

FtpServer::FtpServer(const QString& root)
{
    // A test that crashes must not leave its server behind.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3",
                    {"-X", "utf8", ZEPH_SOURCE_DIR "/tests/support/ftp_server.py", root, kUser, kPassword});
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead())
            throw std::runtime_error("the FTP server did not start; it needs the package python3-pyftpdlib");
    m_port = m_process.readLine().trimmed().toUShort();
}

FtpServer::~FtpServer()
{
    m_process.kill();
    m_process.waitForFinished();
}
