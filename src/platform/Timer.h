// Timer: a one-shot or repeating timer that runs on the replaceable clock.
#pragma once

#include "platform/Clock.h"

#include <QBasicTimer>
#include <QObject>

class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(Duration period = 0ms) : m_period(period) {}

    Duration Period() const { return m_period; }
    // Takes effect at the next start.
    void SetPeriod(Duration period) { m_period = period; }

    // Both start the period afresh.
    void StartOnce() { Start(Mode::Once); }
    void StartRepeating() { Start(Mode::Repeating); }
    void Stop();
    bool IsRunning() const { return m_mode != Mode::Off; }

    // For the clock: the period is over.
    void Expire();

signals:
    void Action();

protected:
    void timerEvent(QTimerEvent*) override { Expire(); }

private:
    friend class Clock;
    enum class Mode { Off, Once, Repeating };

    void Start(Mode mode);

    Duration m_period;
    Mode m_mode = Mode::Off;
    QBasicTimer m_systemTimer;
};
