// AmplifierMemory: what the simulated amplifier stores (both EEPROMs, the fault history in them and the antenna
// enables) and the commands that reach it.
#pragma once

#include <QByteArray>

#include <optional>

class AmplifierMemory {
public:
    // Bank b, offset o holds 64b + o; serial address hi:lo holds hi + lo.
    AmplifierMemory();

    // `body` is a command in upper case, without its "^" and ";". Nothing if it isn't one of the memory's.
    std::optional<QByteArray> Answer(const QByteArray& body);

    // Empties the fault table. The next record goes into the slot after `newest`.
    void ClearFaults(quint8 newest = 255);
    void AddFault(char code, int seconds, int frequency, int value);

    // By address, 256 x page + offset.
    QByteArray bankEeprom;
    QByteArray serialEeprom;
    QByteArray antennaEnables = "11111111111";

private:
    QByteArray AnswerAntennaEnables(const QByteArray& digits);
};
