// CooperativeThread: runs a task on the main thread, between events, so that it can be killed at once.
#pragma once

#include "link/Task.h"
#include "platform/Timer.h"

#include <optional>

class CooperativeThread : public QObject {
public:
    CooperativeThread();

    // Runs the task up to its first wait.
    void Start(Task<bool> task);
    void Kill();
    bool IsRunning() const { return m_task && !m_task->await_ready(); }

    // Has a waiting task look at its condition again.
    void Wake();

    // For the task to await: it goes on at a Wake() at which `done` holds, or when `bound` has passed.
    struct Wait : std::suspend_always {
        CooperativeThread& thread;
        void await_suspend(std::coroutine_handle<> task) { thread.m_waiting = task; }
    };
    [[nodiscard]] Wait Until(std::function<bool()> done, Duration bound);
    [[nodiscard]] Wait Pause(Duration span);

private:
    void Resume();

    std::optional<Task<bool>> m_task;
    std::coroutine_handle<> m_waiting;
    std::function<bool()> m_done;
    Timer m_bound;
};
