// SerialPort: the program's one serial port. Closed, it acts as a line on which nobody answers; lost, as when its
// adapter is unplugged, it also ends every wait for input at once.
#pragma once

#include "platform/SerialService.h"

#include <functional>

// A start bit, eight data bits and a stop bit for each byte.
constexpr Duration WireTime(qsizetype bytes, int bitsPerSecond)
{
    return Duration(bytes * 10'000'000 / bitsPerSecond);
}

class SerialPort : public QObject {
    Q_OBJECT

public:
    static QStringList PortNames();

    // Closes the port, then opens the device at the speed last set.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_device && m_device->IsAlive(); }
    // Gone since it was opened, until the next Open or Close.
    bool IsLost() const { return m_device && !m_device->IsAlive(); }
    // The device last opened, or asked for.
    const QString& Path() const { return m_path; }

    int BaudRate() const { return m_baudRate; }
    // Takes effect at once, after what was written has left at the old speed.
    void SetBaudRate(int bitsPerSecond);

    void Write(const QByteArray& bytes);
    // Returns when all that was written has left.
    void Drain();
    // Discards the input. What was written still goes out.
    void Flush();

    // All that has arrived, left in place.
    const QByteArray& LookAhead();
    QByteArray Read(qsizetype most);
    QByteArray ReadAll();

    // Waits, handling no events, until `enough` holds for the input (true), `bound` has passed or the port is lost.
    // Takes nothing.
    bool WaitForInput(const std::function<bool(const QByteArray&)>& enough, Duration bound);

signals:
    // Bytes have arrived. Raised by the event loop only, never from inside one of the calls above.
    void DataAvailable();

private:
    void Fetch(Duration bound = 0ms);
    void OnReadable();

    std::unique_ptr<SerialDevice> m_device;
    QString m_path;
    QByteArray m_input;
    int m_baudRate = 38400;
    bool m_insideDevice = false;
};
