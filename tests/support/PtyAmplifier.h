// PtyAmplifier: a simulated amplifier on a real pseudo-terminal, in real time, paced at the line's speed.
// Destroying it, or Unplug(), is pulling the plug: the line hangs up.
#pragma once

#include "support/Cable.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

class PtyAmplifier {
public:
    explicit PtyAmplifier(Amplifier amplifier = {});
    ~PtyAmplifier();

    // The device path to open.
    QString Path() const { return m_path; }

    // The model runs on a thread of its own, so it is reached only through this.
    template <class Use>
    auto With(Use use)
    {
        const std::lock_guard lock(m_mutex);
        return use(m_amplifier);
    }

    qsizetype Traffic();

    // Also from the model's own callbacks. The line hangs up at once; what is still on its way is lost.
    void Unplug() { m_unplugged = true; }

private:
    void Serve(const std::stop_token& stop);
    Duration Exchange();

    Amplifier m_amplifier;
    Cable m_cable{m_amplifier};
    std::mutex m_mutex;
    std::atomic<bool> m_unplugged = false;
    int m_master = -1;
    int m_slave = -1; // Kept open, so that the line doesn't hang up between the program's opens.
    QString m_path;
    std::jthread m_thread;
};
