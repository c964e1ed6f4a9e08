// FTPCommandSocket: a session's control connection, which feeds it the server's reply lines.
#pragma once

#include <QSslSocket>

#include <functional>

class FTPSessionClass;

class FTPCommandSocket : public QSslSocket {
public:
    // Starts connecting to the session's server, in clear text.
    explicit FTPCommandSocket(FTPSessionClass& session);

    // Switches to TLS. A certificate that isn't trusted, or is another host's, is a socket error.
    void Secure(const std::function<void()>& whenSecure);

private:
    void Event_DataAvailable();
    void Event_Error(SocketError error);

    FTPSessionClass& Session;
};
