// EepromReader: the EEPROM reads of one operation, which share one allowance of resends.
#pragma once

#include "link/Transport.h"

class EepromReader {
public:
    explicit EepromReader(Transport& transport) : m_transport(transport) {}

    // Both give two hexadecimal digits for each byte, as the amplifier sent them. A bad reply is asked for again;
    // when the resends are used up, or the port is lost, they tell the user and give nothing.
    std::optional<QByteArray> ReadBank(int address, int count) { return Read("^ERP", address, count); }
    std::optional<QByteArray> ReadSerial(int address, int count) { return Read("^ERS", address, count); }

private:
    std::optional<QByteArray> Read(const QByteArray& prefix, int address, int count);

    Transport& m_transport;
    int m_retries = 0;
};
