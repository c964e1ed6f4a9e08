/*
 * Runs the amplifier behind the master end of a pseudo-terminal, on a thread that Serve keeps
 * going. In each round Exchange passes what the program wrote to the cable, writes out the answers
 * that are due, and tells ppoll how long to wait. The mutex guards the model and the cable, which
 * With and Traffic reach from other threads.
 */
#include "support/PtyAmplifier.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr Duration kIdleWait = 20ms;

int LineSpeed(int terminal)
{
    static const std::map<speed_t, int> kSpeeds{{B4800, 4800}, {B9600, 9600}, {B19200, 19200}, {B38400, 38400}};
    termios settings{};
    tcgetattr(terminal, &settings);
    const auto speed = kSpeeds.find(cfgetospeed(&settings));
    return speed == kSpeeds.end() ? 115200 : speed->second;
}

} // namespace

PtyAmplifier::PtyAmplifier(Amplifier amplifier) : m_amplifier(std::move(amplifier))
{
    // Non-blocking, so that Exchange's read, made with the mutex held, returns at once when there
    // is no input.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        throw std::system_error(errno, std::generic_category(), "no pseudo-terminal");
    m_path = ptsname(m_master);
    m_slave = open(qPrintable(m_path), O_RDWR | O_NOCTTY | O_CLOEXEC);

    termios raw{};
    tcgetattr(m_slave, &raw);
    // Without raw mode the terminal would echo the amplifier's answers back to it and alter line
    // ends.
    cfmakeraw(&raw);
    tcsetattr(m_slave, TCSANOW, &raw);
    m_thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

PtyAmplifier::~PtyAmplifier()
{
    // Stops and joins the thread before the descriptors that it uses are closed.
    m_thread = {};
    close(m_slave);
    if (m_master >= 0)
        close(m_master);
}

qsizetype PtyAmplifier::Traffic()
{
    const std::lock_guard lock(m_mutex);
    return m_cable.Traffic();
}

void PtyAmplifier::Serve(const std::stop_token& stop)
{
    prctl(PR_SET_TIMERSLACK, 1); // The usual slack is a fifth of a byte at 38400.
    while (!stop.stop_requested() && !m_unplugged) {
        // Fits in the nanoseconds field, since Exchange gives at most kIdleWait.
        const timespec wait{0, std::chrono::nanoseconds(Exchange()).count()};
        pollfd input{m_master, POLLIN, 0};
        ppoll(&input, 1, &wait, nullptr);
    }
    if (m_unplugged) {
        close(m_master);
        // Tells the destructor not to close it again.
        m_master = -1;
    }
}

// Moves what is due in both directions, and gives the time until more is.
Duration PtyAmplifier::Exchange()
{
    const std::lock_guard lock(m_mutex);
    char input[512];
    const ssize_t count = read(m_master, input, sizeof input);
    const Duration now = Clock().Now();
    if (count > 0)
        m_cable.Send(QByteArray(input, count), LineSpeed(m_slave), now);

    if (const QByteArray output = m_cable.Receive(now); !output.isEmpty())
        std::ignore = write(m_master, output.data(), output.size()); // What nobody reads overflows, as on a real line.
    // FirstArrivalAfter looks strictly past `now`, so the wait is above zero; with nothing under
    // way it is kIdleWait.
    return std::min(m_cable.FirstArrivalAfter(now).value_or(Duration::max()) - now, kIdleWait);
}
