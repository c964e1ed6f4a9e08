// LinkTest: a simulated amplifier on an open port, on a fake clock.
#pragma once

#include "link/RadioState.h"
#include "support/Fixtures.h"
#include "support/SimulatedPorts.h"

inline const QString kAmplifierPort = "/dev/ttyZEPH0";

// The amplifier is there, and listed, for a test that builds the main window.
class AmplifierTest : public ProgramTest {
protected:
    AmplifierTest()
    {
        ports.amplifiers[kAmplifierPort] = &amplifier;
        ports.listed << kAmplifierPort;
    }

    // Pulls out the amplifier's adapter when it hears the `count`th command that begins with `start`.
    void UnplugAt(const QByteArray& start, int count = 1)
    {
        amplifier.tamper = [=, this, seen = 0](const QByteArray& command, Amplifier::Reply&) mutable {
            if (command.startsWith(start) && ++seen == count)
                Unplug();
        };
    }

    void Unplug()
    {
        unpluggedAt = Now();
        ports.Unplug(kAmplifierPort);
    }

    // Plugs the adapter in again, for the next open of the port.
    void PlugIn()
    {
        ports.amplifiers[kAmplifierPort] = &amplifier;
        ports.listed = {kAmplifierPort};
        unpluggedAt.reset();
    }

    FakeClock clock;
    Amplifier amplifier;
    SimulatedPorts ports;
    std::optional<Duration> unpluggedAt;
    const QString lostPort = "Serial port " + kAmplifierPort + " was lost.";
};

class LinkTest : public AmplifierTest {
protected:
    LinkTest() { port.Open(kAmplifierPort); }

    // Identifies the amplifier, then has it forget that exchange.
    void Connect()
    {
        RadioState(transport).Refresh();
        DoEvents(50ms);
        port.Flush();
        amplifier.Forget();
    }

    SerialPort port;
    Transport transport{port};
};
