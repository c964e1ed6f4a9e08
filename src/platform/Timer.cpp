#include "platform/Timer.h"

#include "platform/Seam.h"

void Timer::Start(Mode mode)
{
    m_mode = mode;
    Seam<Clock>::Current().Arm(*this, m_period);
}

void Timer::Stop()
{
    m_mode = Mode::Off;
    Seam<Clock>::Current().Disarm(*this);
}

void Timer::Expire()
{
    if (m_mode == Mode::Repeating)
        StartRepeating();
    else
        Stop();
    emit Action();
}
