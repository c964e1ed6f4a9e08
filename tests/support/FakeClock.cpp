/*
 * Keeps alarms sorted by due time; HandleEvents first lets Qt deliver its events, then moves the
 * time to the next alarm or the bound, and runs what is due.
 */
#include "support/FakeClock.h"

#include "platform/Timer.h"

#include <QCoreApplication>

void FakeClock::HandleEvents(Duration bound)
{
    const Duration deadline = m_now + bound;
    QCoreApplication::processEvents();
    // From 0 with a bound of 50 ms, an alarm at 30 ms stops the clock at 30; an overdue one leaves
    // it where it is.
    m_now = std::max(m_now, m_alarms.empty() ? deadline : std::min(deadline, m_alarms.begin()->first));
    // Only what is due now: an action that takes time must not keep this call going for ever.
    for (const Duration due = m_now; !m_alarms.empty() && m_alarms.begin()->first <= due;) {
        // Taken out first, because what it runs may arm or disarm timers and so change the map.
        const Alarm alarm = std::move(m_alarms.extract(m_alarms.begin()).mapped());
        if (alarm.timer)
            alarm.timer->Expire();
        else if (alarm.action)
            alarm.action();
    }
}

void FakeClock::Arm(Timer& timer, Duration delay)
{
    Disarm(timer);
    m_alarms.emplace(m_now + delay, Alarm{&timer, {}});
}

void FakeClock::Disarm(Timer& timer)
{
    std::erase_if(m_alarms, [&timer](const auto& alarm) { return alarm.second.timer == &timer; });
}

void FakeClock::After(Duration delay, std::function<void()> action)
{
    m_alarms.emplace(m_now + delay, Alarm{nullptr, std::move(action)});
}
