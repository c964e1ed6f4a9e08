// FTPReportQueue: keeps a session's reports back until its state is settled, then delivers them in order.
//
// A report may handle events, start the next operation or even delete the session, so none may run in mid-step.
#pragma once

#include <deque>
#include <functional>
#include <memory>

class FTPReportQueue {
    struct State;

public:
    using Report = std::function<void()>;

    // Every way into a session begins with one of these. The last to end delivers; the session may be gone after that.
    class [[nodiscard]] Hold {
    public:
        explicit Hold(const FTPReportQueue& queue);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        std::shared_ptr<State> m_state;
    };

    ~FTPReportQueue() { m_state->reports.clear(); }

    // Without a hold, it is delivered at once.
    void Add(Report report);

private:
    struct State {
        std::deque<Report> reports;
        int holds = 0;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
