// SimulatedPorts: serial ports with simulated amplifiers on them, in this process and on the replaceable clock.
// It is the system's serial service while it lives.
#pragma once

#include "platform/Seam.h"
#include "platform/SerialService.h"
#include "support/Amplifier.h"

class SimulatedPorts : public SerialService {
public:
    std::map<QString, Amplifier*> amplifiers; // What opens, by path.
    QStringList listed;
    QStringList opened; // Each path that was asked for.

    QStringList PortNames() override { return listed; }
    std::unique_ptr<SerialDevice> Open(const QString& path, int bitsPerSecond) override;

private:
    Seam<SerialService> m_seam{*this};
};
