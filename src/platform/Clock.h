// Time and waiting. A wait for something ends as soon as it is there; bounds and pauses keep their full length.
#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

class Timer;

using Duration = std::chrono::microseconds;
using namespace std::chrono_literals;

// The length of a wait that lasts until more than `count` ticks of 1/60 s have passed.
constexpr Duration MoreThanTicks(int count)
{
    return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<int, std::ratio<1, 60>>(count + 1));
}

// A span as Qt's calls take it: rounded up, and never negative.
int WholeMilliseconds(Duration span);

// The system's clock. Use the functions below; tests replace this class through Seam<Clock>.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Duration Now();
    virtual QDateTime LocalTime();
    virtual void Sleep(Duration span);
    // Handles what is pending; if nothing is, waits at most `bound` for an event.
    virtual void HandleEvents(Duration bound);
    virtual void Arm(Timer& timer, Duration delay);
    virtual void Disarm(Timer& timer);
};

// Monotonic time, from an arbitrary start.
Duration Now();
QDateTime LocalTime();

// A pause during which no events are handled.
void SleepCurrentThread(Duration span);

// Handles the pending events once.
void DoEvents();

// A pause during which events are handled.
void DoEvents(Duration span);

// Handles events until `done` holds (true) or `bound` has passed (false).
bool WaitUntil(const std::function<bool()>& done, Duration bound);
void WaitUntil(const std::function<bool()>& done);
