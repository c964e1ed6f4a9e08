#include "platform/Clock.h"

#include "platform/Seam.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <thread>

namespace {

// An event dispatcher may block after it has delivered the posted event that a wait was waiting for.
constexpr Duration kLongestBlock = 100ms;

} // namespace

int WholeMilliseconds(Duration span)
{
    const auto count = std::chrono::ceil<std::chrono::milliseconds>(span).count();
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

Duration Clock::Now()
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

QDateTime Clock::LocalTime()
{
    return QDateTime::currentDateTime();
}

void Clock::Sleep(Duration span)
{
    std::this_thread::sleep_for(span);
}

void Clock::HandleEvents(Duration bound)
{
    if (bound <= 0ms) {
        QCoreApplication::processEvents();
        return;
    }
    QTimer wakeUp;
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.setSingleShot(true);
    wakeUp.start(WholeMilliseconds(std::min(bound, kLongestBlock)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Clock::Arm(Timer& timer, Duration delay)
{
    timer.m_systemTimer.start(WholeMilliseconds(delay), Qt::PreciseTimer, &timer);
}

void Clock::Disarm(Timer& timer)
{
    timer.m_systemTimer.stop();
}

Duration Now()
{
    return Seam<Clock>::Current().Now();
}

QDateTime LocalTime()
{
    return Seam<Clock>::Current().LocalTime();
}

void SleepCurrentThread(Duration span)
{
    Seam<Clock>::Current().Sleep(span);
}

void DoEvents()
{
    Seam<Clock>::Current().HandleEvents(0ms);
}

void DoEvents(Duration span)
{
    WaitUntil([] { return false; }, span);
}

bool WaitUntil(const std::function<bool()>& done, Duration bound)
{
    const Duration deadline = Now() + bound;
    for (;;) {
        // The time is read first, so that what arrived within the bound counts however late we get to look.
        const Duration left = deadline - Now();
        if (done())
            return true;
        if (left <= 0ms)
            return false;
        Seam<Clock>::Current().HandleEvents(left);
    }
}

void WaitUntil(const std::function<bool()>& done)
{
    while (!done())
        Seam<Clock>::Current().HandleEvents(kLongestBlock);
}
