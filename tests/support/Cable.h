// Cable: carries bytes to a simulated amplifier and back, each taking the time that it takes on a real line.
#pragma once

#include "platform/SerialPort.h"
#include "support/Amplifier.h"

#include <deque>
#include <optional>

class Cable {
public:
    explicit Cable(Amplifier& amplifier) : m_amplifier(amplifier) {}

    void Send(const QByteArray& bytes, int bitsPerSecond, Duration now);
    // When the last byte sent has reached the amplifier.
    Duration SentAt() const { return m_sentAt; }

    // Takes the amplifier's bytes that have arrived by `now`.
    QByteArray Receive(Duration now);
    std::optional<Duration> FirstArrivalAfter(Duration time) const;

    // The bytes that have travelled, both ways.
    qsizetype Traffic() const { return m_traffic; }

private:
    struct Arrival {
        Duration time;
        char byte;
    };

    Amplifier& m_amplifier;
    Duration m_sentAt{};
    Duration m_answeredAt{};
    std::deque<Arrival> m_arrivals;
    qsizetype m_traffic = 0;
};
