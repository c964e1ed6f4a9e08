#include "platform/SerialService.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include <poll.h>
#include <termios.h>

namespace {

constexpr int kDrainBoundMs = 1000;

class SystemDevice : public SerialDevice {
public:
    SystemDevice()
    {
        connect(&m_port, &QSerialPort::readyRead, this, &SerialDevice::Readable);
        connect(&m_port, &QSerialPort::errorOccurred, this, &SystemDevice::OnError);
    }

    ~SystemDevice() override { m_port.disconnect(this); }

    bool Open(const QString& path, int bitsPerSecond)
    {
        m_port.setPortName(path);
        m_port.setBaudRate(bitsPerSecond);
        if (!m_port.open(QIODevice::ReadWrite))
            return false;
        m_port.setRequestToSend(false); // Fails, harmlessly, on a port without modem lines.
        return true;
    }

    bool IsAlive() const override { return m_port.isOpen(); }
    void SetBaudRate(int bitsPerSecond) override { m_port.setBaudRate(bitsPerSecond); }

    void Write(const QByteArray& bytes) override
    {
        m_port.write(bytes);
        m_port.flush();
    }

    void Drain() override
    {
        while (IsAlive() && m_port.bytesToWrite() > 0 && m_port.waitForBytesWritten(kDrainBoundMs)) {
        }
        if (IsAlive())
            tcdrain(m_port.handle());
    }

    QByteArray Receive(Duration bound) override
    {
        m_port.waitForReadyRead(m_port.bytesAvailable() > 0 ? 0 : WholeMilliseconds(bound));
        return IsAlive() ? m_port.readAll() : QByteArray();
    }

private:
    // A port that has hung up reports errors without end, so it is closed. A healthy one can report the same errors,
    // when its bytes were taken between the event loop's noticing them and its reading them: ask the device which it
    // is.
    void OnError(QSerialPort::SerialPortError error)
    {
        const bool transferError =
            error == QSerialPort::ReadError || error == QSerialPort::WriteError || error == QSerialPort::ResourceError;
        if (!transferError || !IsAlive())
            return;
        pollfd state{m_port.handle(), 0, 0};
        if (poll(&state, 1, 0) > 0)
            m_port.close();
        else
            m_port.setReadBufferSize(0); // Resumes reading.
    }

    QSerialPort m_port;
};

} // namespace

QStringList SerialService::PortNames()
{
    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        names << port.systemLocation();
    return names;
}

std::unique_ptr<SerialDevice> SerialService::Open(const QString& path, int bitsPerSecond)
{
    auto device = std::make_unique<SystemDevice>();
    if (!device->Open(path, bitsPerSecond))
        return nullptr;
    return device;
}
