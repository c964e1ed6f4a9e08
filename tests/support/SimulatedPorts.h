// SimulatedPorts: serial ports with simulated amplifiers on them, in this process and on the replaceable clock.
// It is the system's serial service while it lives.
#pragma once

#include "platform/Seam.h"
#include "platform/SerialService.h"
#include "support/Amplifier.h"

#include <QPointer>

class SimulatedPorts : public SerialService {
public:
    std::map<QString, Amplifier*> amplifiers; // What opens, by path.
    QStringList listed;
    QStringList opened; // Each path that was asked for.

    QStringList PortNames() override { return listed; }
    std::unique_ptr<SerialDevice> Open(const QString& path, int bitsPerSecond) override;

    // Pulls out the adapter: the ports open on `path` are gone at once, and it is no longer listed or opened.
    void Unplug(const QString& path);

private:
    std::vector<std::pair<QString, QPointer<SerialDevice>>> m_open;
    Seam<SerialService> m_seam{*this};
};
