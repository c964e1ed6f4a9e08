// FakeClock: time that passes only while the program waits, and then at no cost. It is the clock while it lives.
#pragma once

#include "platform/Clock.h"
#include "platform/Seam.h"

#include <QPointer>

#include <map>

class FakeClock : public Clock {
public:
    Duration Now() override { return m_now; }
    QDateTime LocalTime() override { return m_localTime; }
    void Sleep(Duration span) override { m_now += std::max(span, Duration(0)); }
    void HandleEvents(Duration bound) override;
    void Arm(Timer& timer, Duration delay) override;
    void Disarm(Timer& timer) override;

    // The date and time stand still.
    void SetLocalTime(const QDateTime& time) { m_localTime = time; }

    // Runs `action` as an event, like a click, the first time that the program handles events after `delay`.
    void After(Duration delay, std::function<void()> action);

private:
    struct Alarm {
        QPointer<Timer> timer;
        std::function<void()> action;
    };

    Duration m_now{};
    QDateTime m_localTime{QDate(2024, 3, 5), QTime(9, 15, 2)};
    std::multimap<Duration, Alarm> m_alarms;
    Seam<Clock> m_seam{*this};
};
