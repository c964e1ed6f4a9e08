#include "link/CooperativeThread.h"

CooperativeThread::CooperativeThread()
{
    connect(&m_bound, &Timer::Action, this, &CooperativeThread::Resume);
}

void CooperativeThread::Start(Task<bool> task)
{
    Kill();
    m_task.emplace(std::move(task)).Start();
}

void CooperativeThread::Kill()
{
    m_bound.Stop();
    m_waiting = {};
    m_task.reset();
}

void CooperativeThread::Wake()
{
    if (m_waiting && m_done())
        Resume();
}

CooperativeThread::Wait CooperativeThread::Until(std::function<bool()> done, Duration bound)
{
    m_done = std::move(done);
    m_bound.SetPeriod(bound);
    m_bound.StartOnce();
    return {{}, *this};
}

CooperativeThread::Wait CooperativeThread::Pause(Duration span)
{
    return Until([] { return false; }, span);
}

void CooperativeThread::Resume()
{
    m_bound.Stop();
    std::exchange(m_waiting, {}).resume();
}
