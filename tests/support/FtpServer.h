// FtpServer: a real FTP server on a free loopback port, for as long as the object lives.
#pragma once

#include "support/Daemon.h"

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

    quint16 Port() const { return m_server.FirstLine().toUShort(); }
    QString Address() const { return "127.0.0.1:" + m_server.FirstLine(); }
    // A user who may write, with kPassword.
    QString User() const { return m_kind == Kind::Vsftpd ? "anonymous" : kUser; }
    // The server's own path for an item in the folder that it serves.
    QString PathOf(const QString& name) const { return m_home + '/' + name; }
    // The file of vsftpd's self-signed certificate, which is for "localhost".
    QString Certificate() const { return m_settings.filePath("certificate.pem"); }

private:
    QStringList ScriptFor(const QString& root) const;

    Kind m_kind;
    QString m_home;
    QTemporaryDir m_settings;
    Daemon m_server;
};
