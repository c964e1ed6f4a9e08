// FTPDataConnection: the socket under one transfer, connected to the server or by it, in clear text or with TLS.
#pragma once

#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

#include <functional>
#include <optional>

class FTPDataConnection : public QTcpServer {
public:
    // The server is `control`'s peer. `changed` is called from inside the socket whenever there is something new to
    // look at, so it must do no more than take note.
    FTPDataConnection(const QSslSocket& control, bool secure, std::function<void()> changed);
    ~FTPDataConnection() override;

    void Connect(quint16 port);
    // Waits for the server and for nobody else. Gives the port, which the system chooses if `port` is 0.
    std::optional<quint16> Listen(quint16 port);
    void StopListening();

    // It was connected, secured if it was to be, and then closed by the server with nothing lost on the way.
    bool ClosedInOrder() const { return m_closedInOrder; }
    std::optional<int> ErrorCode() const { return m_errorCode; }

    // Replaces `piece` with all that has arrived.
    void Read(QByteArray& piece);
    // Open, with all that was written handed to the system.
    bool CanWrite() const;
    void Write(const QByteArray& chunk);
    // Tells the server that all has been sent.
    void EndWriting();

private:
    void incomingConnection(qintptr descriptor) override;
    void Event_Connected();
    void Event_Error(QAbstractSocket::SocketError error);
    void Establish();

    QHostAddress m_localAddress;
    QHostAddress m_serverAddress;
    bool m_secure;
    std::function<void()> m_changed;
    bool m_established = false;
    bool m_closedInOrder = false;
    bool m_corked = false;
    std::optional<int> m_errorCode;
    QFile m_witness; // Shows how the connection ended.
    QFile m_readingHalf;
    QSslSocket m_socket;
};
