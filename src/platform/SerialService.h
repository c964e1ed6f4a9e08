// The system's serial ports. Tests replace the service through Seam<SerialService>.
#pragma once

#include "platform/Clock.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <memory>

// An open port: 8 data bits, no parity, 1 stop bit, no flow control, RTS low.
class SerialDevice : public QObject {
    Q_OBJECT

public:
    // False once the other end has gone, as when an adapter is unplugged.
    virtual bool IsAlive() const = 0;
    virtual void SetBaudRate(int bitsPerSecond) = 0;
    // Starts the bytes on their way without waiting for the event loop.
    virtual void Write(const QByteArray& bytes) = 0;
    // Returns when all that was written has left.
    virtual void Drain() = 0;
    // What has arrived. If nothing has, waits at most `bound` for the first byte, handling no events.
    virtual QByteArray Receive(Duration bound) = 0;

signals:
    void Readable();
};

class SerialService {
public:
    virtual ~SerialService() = default;

    // The device paths of the ports that the system lists.
    virtual QStringList PortNames();
    // Null if the port can't be opened.
    virtual std::unique_ptr<SerialDevice> Open(const QString& path, int bitsPerSecond);
};
