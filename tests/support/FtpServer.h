// FtpServer: a real FTP server (pyftpdlib) on a free loopback port, for as long as the object lives.
#pragma once

#include <QProcess>

class FtpServer {
public:
    // This user may write. "anonymous" may only read.
    static constexpr auto kUser = "owner";
    static constexpr auto kPassword = "s3cret-word";

    // Serves the folder `root`, which must exist. Returns once the server listens, and throws if it doesn't.
    explicit FtpServer(const QString& root);
    ~FtpServer();

    quint16 Port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};
