#include "ftp/FTPDataConnection.h"

#include "ftp/FTPSocketError.h"

#include <QNetworkProxy>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Bounds the memory taken by data that nobody reads yet.
constexpr qint64 kReadBufferSize = 512 * 1024;

QHostAddress PeerOf(int descriptor)
{
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    return getpeername(descriptor, address, &size) == 0 ? QHostAddress(address) : QHostAddress();
}

// Keeps the system's socket alive in `file`, after `socket` has closed its own descriptor.
void Duplicate(const QSslSocket& socket, QFile& file)
{
    const int descriptor = fcntl(static_cast<int>(socket.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle);
}

} // namespace

FTPDataConnection::FTPDataConnection(const QSslSocket& control, bool secure, std::function<void()> changed)
    : m_localAddress(control.localAddress()), m_serverAddress(control.peerAddress()), m_secure(secure),
      m_changed(std::move(changed))
{
    setProxy(QNetworkProxy::NoProxy);
    m_socket.setProxy(QNetworkProxy::NoProxy);
    if (m_secure) {
        // The configuration carries the control connection's TLS session with it.
        m_socket.setSslConfiguration(control.sslConfiguration());
        m_socket.setPeerVerifyName(control.peerVerifyName());
    }
    connect(&m_socket, &QSslSocket::connected, this, &FTPDataConnection::Event_Connected);
    connect(&m_socket, &QSslSocket::encrypted, this, &FTPDataConnection::Establish);
    connect(&m_socket, &QSslSocket::readyRead, this, m_changed);
    connect(&m_socket, &QSslSocket::bytesWritten, this, m_changed);
    connect(&m_socket, &QSslSocket::encryptedBytesWritten, this, m_changed);
    connect(&m_socket, &QSslSocket::errorOccurred, this, &FTPDataConnection::Event_Error);
}

FTPDataConnection::~FTPDataConnection()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

void FTPDataConnection::Connect(quint16 port)
{
    m_socket.connectToHost(m_serverAddress, port);
}

std::optional<quint16> FTPDataConnection::Listen(quint16 port)
{
    if (!listen(m_localAddress, port))
        return std::nullopt;
    return serverPort();
}

void FTPDataConnection::StopListening()
{
    // A connection that is waiting to be accepted would be reset, and the server would have something to say about it.
    if (isListening())
        waitForNewConnection(0);
    close();
}

void FTPDataConnection::incomingConnection(qintptr descriptor)
{
    const int incoming = static_cast<int>(descriptor);
    if (!PeerOf(incoming).isEqual(m_serverAddress) || !m_socket.setSocketDescriptor(descriptor)) {
        ::close(incoming);
        return;
    }
    close();
    Event_Connected();
}

void FTPDataConnection::Event_Connected()
{
    Duplicate(m_socket, m_witness);
    m_socket.setReadBufferSize(kReadBufferSize);
    if (!m_secure)
        return Establish();
    // The handshake's small writes would otherwise each wait for a delayed acknowledgement.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket.startClientEncryption();
}

void FTPDataConnection::Event_Error(QAbstractSocket::SocketError error)
{
    if (!m_errorCode) {
        m_errorCode = SocketErrorCode(error);
        // The socket calls a reset a close too, but only a closed connection still has its peer.
        m_closedInOrder = m_established && m_errorCode == kPeerClosed && !PeerOf(m_witness.handle()).isNull();
        m_witness.close();
    }
    m_changed();
}

void FTPDataConnection::Establish()
{
    m_established = true;
    m_changed();
}

void FTPDataConnection::Read(QByteArray& piece)
{
    piece.resize(m_established ? m_socket.bytesAvailable() : 0);
    if (!piece.isEmpty())
        piece.resize(std::max<qint64>(m_socket.read(piece.data(), piece.size()), 0));
}

bool FTPDataConnection::CanWrite() const
{
    return m_established && !m_errorCode && m_socket.bytesToWrite() + m_socket.encryptedBytesToWrite() == 0;
}

void FTPDataConnection::Write(const QByteArray& chunk)
{
    const int descriptor = static_cast<int>(m_socket.socketDescriptor());
    // Small chunks are sent far faster if the system gathers them into full packets. The close sends the rest.
    if (!std::exchange(m_corked, true)) {
        const int on = 1;
        setsockopt(descriptor, IPPROTO_TCP, TCP_CORK, &on, sizeof on);
    }
    // The socket's own write costs more than such a chunk does, so it gets only what the system doesn't take at once.
    const ssize_t sent = m_secure ? 0 : send(descriptor, chunk.data(), chunk.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent == chunk.size())
        return m_changed();
    m_socket.write(chunk.sliced(std::max<ssize_t>(sent, 0)));
    m_socket.flush();
}

void FTPDataConnection::EndWriting()
{
    // A TLS server may still be sending. That would reset a fully closed connection, and lose the end of the file.
    Duplicate(m_socket, m_readingHalf);
    connect(&m_socket, &QSslSocket::disconnected, this, [this] { shutdown(m_readingHalf.handle(), SHUT_WR); });
    m_socket.disconnectFromHost();
}
