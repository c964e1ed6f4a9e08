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

    FakeClock clock;
    Amplifier amplifier;
    SimulatedPorts ports;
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
