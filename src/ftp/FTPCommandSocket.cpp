#include "ftp/FTPCommandSocket.h"

#include "ftp/FTPSessionClass.h"
#include "ftp/FTPSocketError.h"

#include <QNetworkProxy>
#include <QSslConfiguration>

// Every handler is queued. Outside the socket's own calls it may delete the socket, and a report that handles events
// loses no signal.
FTPCommandSocket::FTPCommandSocket(FTPSessionClass& session) : Session(session)
{
    connect(this, &QSslSocket::readyRead, this, &FTPCommandSocket::Event_DataAvailable, Qt::QueuedConnection);
    connect(this, &QSslSocket::errorOccurred, this, &FTPCommandSocket::Event_Error, Qt::QueuedConnection);
    connect(this, &QSslSocket::connected, this, [this] { setSocketOption(LowDelayOption, 1); });
    setProxy(QNetworkProxy::NoProxy);
    setPeerVerifyName(Session.ServerAddress);
    // PASV and PORT can carry no other kind of address.
    connectToHost(Session.ServerAddress, Session.CommandPort, ReadWrite, IPv4Protocol);
}

void FTPCommandSocket::Secure(const std::function<void()>& whenSecure)
{
    // Anyone on the way could have added clear text, to be taken as the server's protected replies.
    Session.Buffer.clear();
    skip(bytesAvailable());

    QSslConfiguration configuration = sslConfiguration();
    configuration.setPeerVerifyMode(VerifyPeer);
    // Servers want each data connection to resume this connection's TLS session.
    configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    setSslConfiguration(configuration);
    connect(this, &QSslSocket::encrypted, this, whenSecure, Qt::QueuedConnection);
    startClientEncryption();
}

void FTPCommandSocket::Event_DataAvailable()
{
    if (bytesAvailable() > 0)
        Session.ReceiveReplies(readAll());
}

void FTPCommandSocket::Event_Error(SocketError error)
{
    Session.ControlConnectionFailed(SocketErrorCode(error));
}
