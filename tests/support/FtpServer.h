// FtpServer: a real FTP server on a free loopback port, for as long as the object lives.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

class FtpServer {
public:
    // vsftpd also speaks TLS. It is not confined to its folder, which takes root, so root runs it as "nobody": the
    // folder and what a test puts there must be open to all.
    enum class Kind { Pyftpdlib, Vsftpd };

    // On pyftpdlib this user may write, and "anonymous" may only read.
    static constexpr auto kUser = "owner";
    static constexpr auto kPassword = "s3cret-word";

    // Serves the folder `root`, which must exist. Returns once the server listens, and throws if it doesn't.
    explicit FtpServer(const QString& root, Kind kind = Kind::Pyftpdlib);
    ~FtpServer();

    quint16 Port() const { return m_port; }
    // A user who may write, with kPassword.
    QString User() const { return m_kind == Kind::Vsftpd ? "anonymous" : kUser; }
    // The server's own path for an item in the folder that it serves.
    QString PathOf(const QString& name) const { return m_home + '/' + name; }
    // The file of vsftpd's self-signed certificate, which is for "localhost".
    QString Certificate() const { return m_settings.filePath("certificate.pem"); }

private:
    Kind m_kind;
    QString m_home;
    QTemporaryDir m_settings;
    QProcess m_process;
    quint16 m_port = 0;
};
