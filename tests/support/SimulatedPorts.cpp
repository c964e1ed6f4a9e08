/*
 * Offers the simulated amplifiers as serial devices. Open wraps an amplifier in a SimulatedDevice,
 * which sends bytes over a Cable and sets a timer for the next answer byte. When that fires,
 * Readable tells the listener to fetch it with Receive. Unplug reaches open devices through the
 * list that Open keeps.
 */
#include "support/SimulatedPorts.h"

#include "platform/Timer.h"
#include "support/Cable.h"

namespace {

class SimulatedDevice : public SerialDevice {
public:
    SimulatedDevice(Amplifier& amplifier, int bitsPerSecond) : m_cable(amplifier), m_baudRate(bitsPerSecond)
    {
        connect(&m_arrival, &Timer::Action, this, [this] {
            // The next arrival is set up before the signal, so nothing here is used after a
            // handler has run.
            WatchForArrival();
            emit Readable();
        });
    }

    bool IsAlive() const override { return m_plugged; }
    void SetBaudRate(int bitsPerSecond) override { m_baudRate = bitsPerSecond; }
    void Drain() override { SleepCurrentThread(m_cable.SentAt() - Now()); }

    void Write(const QByteArray& bytes) override
    {
        if (!m_plugged)
            return;
        m_cable.Send(bytes, m_baudRate, Now());
        // A running timer already waits for an earlier byte, as new answers queue behind it.
        if (!m_arrival.IsRunning())
            WatchForArrival();
    }

    QByteArray Receive(Duration bound) override
    {
        if (!m_plugged)
            return {};
        // Duration::min() also finds a byte that is already due. With one due in 20 ms, a bound of
        // 50 ms sleeps 20, and a bound of 5 ms sleeps 5 and gives nothing.
        const Duration first = m_cable.FirstArrivalAfter(Duration::min()).value_or(Duration::max());
        SleepCurrentThread(std::min(first, Now() + bound) - Now());
        return m_cable.Receive(Now());
    }

    void Unplug()
    {
        m_plugged = false;
        m_arrival.Stop();
    }

private:
    void WatchForArrival()
    {
        if (!m_plugged)
            return;
        if (const auto next = m_cable.FirstArrivalAfter(Now())) {
            m_arrival.SetPeriod(*next - Now());
            m_arrival.StartOnce();
        }
    }

    Cable m_cable;
    int m_baudRate;
    bool m_plugged = true;
    Timer m_arrival;
};

} // namespace

std::unique_ptr<SerialDevice> SimulatedPorts::Open(const QString& path, int bitsPerSecond)
{
    opened << path;
    if (!amplifiers.contains(path))
        return nullptr;
    auto device = std::make_unique<SimulatedDevice>(*amplifiers[path], bitsPerSecond);
    // The caller owns the device; the QPointer turns null once it is deleted, and Unplug skips it.
    m_open.emplace_back(path, device.get());
    return device;
}

void SimulatedPorts::Unplug(const QString& path)
{
    amplifiers.erase(path);
    listed.removeAll(path);
    for (const auto& [openedPath, device] : m_open)
        if (device && openedPath == path)
            static_cast<SimulatedDevice*>(device.data())->Unplug();
}
