// The numbers by which the FTP client's error texts name a socket's errors.
#pragma once

#include <QAbstractSocket>

inline constexpr int kPeerClosed = 102;

constexpr int SocketErrorCode(QAbstractSocket::SocketError error)
{
    return error == QAbstractSocket::RemoteHostClosedError ? kPeerClosed : error;
}
