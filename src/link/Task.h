// Task: a coroutine that gives a result. It starts when it is awaited, and destroying it ends it wherever it is.
#pragma once

#ifndef Q_MOC_RUN // moc 6.4 fails on the concepts that this header brings in.
#include <coroutine>
#endif
#include <exception>
#include <utility>

template <class Result>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        Result result{};
        std::coroutine_handle<> caller = std::noop_coroutine();

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_value(Result value) { result = std::move(value); }
        void unhandled_exception() { std::terminate(); }
    };

    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    // For the outermost task, which nothing awaits.
    void Start() { m_handle.resume(); }

    bool await_ready() const { return m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller)
    {
        m_handle.promise().caller = caller;
        return m_handle;
    }
    Result await_resume() { return std::move(m_handle.promise().result); }

private:
    explicit Task(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};
