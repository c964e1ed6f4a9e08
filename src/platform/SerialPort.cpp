#include "platform/SerialPort.h"

#include "platform/Seam.h"

#include <QScopedValueRollback>

QStringList SerialPort::PortNames()
{
    return Seam<SerialService>::Current().PortNames();
}

bool SerialPort::Open(const QString& path)
{
    Close();
    m_path = path;
    m_device = Seam<SerialService>::Current().Open(path, m_baudRate);
    if (m_device)
        connect(m_device.get(), &SerialDevice::Readable, this, &SerialPort::OnReadable);
    return IsOpen();
}

void SerialPort::Close()
{
    m_device.reset();
    m_input.clear();
}

void SerialPort::SetBaudRate(int bitsPerSecond)
{
    Drain();
    m_baudRate = bitsPerSecond;
    if (IsOpen())
        m_device->SetBaudRate(bitsPerSecond);
}

void SerialPort::Write(const QByteArray& bytes)
{
    if (IsOpen())
        m_device->Write(bytes);
}

void SerialPort::Drain()
{
    const QScopedValueRollback inside(m_insideDevice, true);
    if (IsOpen())
        m_device->Drain();
}

void SerialPort::Flush()
{
    ReadAll();
}

const QByteArray& SerialPort::LookAhead()
{
    Fetch();
    return m_input;
}

QByteArray SerialPort::Read(qsizetype most)
{
    QByteArray bytes = LookAhead().left(most);
    m_input.remove(0, bytes.size());
    return bytes;
}

QByteArray SerialPort::ReadAll()
{
    Fetch();
    return std::exchange(m_input, {});
}

bool SerialPort::WaitForInput(const std::function<bool(const QByteArray&)>& enough, Duration bound)
{
    const Duration deadline = Now() + bound;
    for (;;) {
        const Duration left = deadline - Now();
        if (enough(LookAhead()))
            return true;
        if (left <= 0ms || IsLost())
            return false;
        if (IsOpen())
            Fetch(left);
        else
            SleepCurrentThread(left);
    }
}

void SerialPort::Fetch(Duration bound)
{
    const QScopedValueRollback inside(m_insideDevice, true);
    if (IsOpen())
        m_input += m_device->Receive(bound);
}

void SerialPort::OnReadable()
{
    if (!m_insideDevice)
        emit DataAvailable();
}
