// RadioState: finds the amplifier's speed and identity and keeps them in Globals.
#pragma once

#include "link/Transport.h"
#include "state/Globals.h"

class RadioState {
public:
    explicit RadioState(Transport& transport) : m_transport(transport) {}

    // Identifies the amplifier, holding the lease. True if its main firmware answered.
    bool Refresh();

    // Switches the amplifier and the port. False, with nothing sent, if that isn't needed or isn't possible.
    bool SetBaudRate(int bitsPerSecond);

    // Asks for the serial number; unless the answer is one, the number known before stays. False outside the main
    // firmware.
    bool UpdateSerialNumber();

    // "Unknown" also forgets the speed and the revision, and gives false.
    static bool setStatus(FirmwareStatus status);
    static bool isZEPH();

    // The status line that says what the last identification found, and its two sentences for the main firmware.
    static QString StatusText();
    static QString RevisionSentence();
    static QString SpeedSentence();

private:
    bool SenseStatus(int passes);
    int SenseBaudRate(int passes);
    bool TestBaudRate(int bitsPerSecond);
    bool ReadFirmWareVersions();
    std::optional<int> SendReadVersionCommand(const QByteArray& name);
    QByteArray SendReadCommand(const QByteArray& name);
    bool GetSerialNumber();
    static void ParseSerialNumberResponse(const QByteArray& reply);
    bool IsTunerInstalled();

    Transport& m_transport;
};
