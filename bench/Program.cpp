/*
 * Times how long the real program takes to show its first window, and what it uses while idle and
 * while polling an amplifier. XServer runs one program at a time on an Xvfb of its own and learns
 * from X events when a window appears. BenchStart compares the program with two smaller ones,
 * BenchPoll the time of a poll with the time its bytes need on the wire. Both save the preferences
 * before Start, because the program is a separate process that shares no Globals with the bench.
 */
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "support/Daemon.h"
#include "support/PtyAmplifier.h"

#include <memory>
#include <xcb/xcb.h>

namespace {

constexpr int kStarts = 9;
constexpr Duration kSettlingTime = 2s;
constexpr Duration kWatchTime = 10s;

// An X server on which one program at a time runs.
class XServer {
public:
    XServer()
        : m_name(':' + m_server.FirstLine()), m_connection(xcb_connect(qPrintable(m_name), nullptr), xcb_disconnect)
    {
        Require(!xcb_connection_has_error(m_connection.get()), "connecting to Xvfb");
        // The root reports the mapping of its direct children, which without a window manager are
        // the programs' own top-level windows.
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
        xcb_change_window_attributes(m_connection.get(), root, XCB_CW_EVENT_MASK, &events);
        // xcb buffers requests, so without this the program might map its window before the server
        // knows that we watch.
        xcb_flush(m_connection.get());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_name);
        // Our own environment says offscreen, set in main, and a program that inherited that would
        // never map a window here.
        environment.insert("QT_QPA_PLATFORM", "xcb");
        m_program.setProcessEnvironment(environment);
    }
    ~XServer() { Stop(); }

    // Ends the program that is running, and gives the time until this one's first window is on the screen.
    Duration Start(const QString& program)
    {
        Stop();
        return TimeOf([&] {
            m_program.start(program, {});
            Require(m_program.waitForStarted(), "starting the program");
            while (NextEvent() != XCB_MAP_NOTIFY) {
            }
        });
    }

    qint64 Pid() const { return m_program.processId(); }

    // The share of a core that the program uses once it has settled, in per cent.
    double Load() const
    {
        SleepCurrentThread(kSettlingTime);
        const Duration before = ProcessorTime(Pid());
        SleepCurrentThread(kWatchTime);
        return 100.0 * (ProcessorTime(Pid()) - before) / kWatchTime;
    }

private:
    void Stop()
    {
        m_program.kill();
        m_program.waitForFinished();
    }

    int NextEvent()
    {
        const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_wait_for_event(m_connection.get()), free);
        Require(event != nullptr, "watching the display");
        return event->response_type;
    }

    // Xvfb picks a free display and writes its number to descriptor 1, so a first line of "99"
    // becomes the name ":99". Declared first, because m_name and m_connection are made from it.
    Daemon m_server{"Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24"}};
    QString m_name;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    QProcess m_program;
};

} // namespace

void BenchStart()
{
    SavePreferences({}, Tab::Port);
    XServer display;
    const Duration empty = Median(kStarts, [&] { return display.Start(ZEPH_EMPTY_WINDOW); });
    const Duration tabbed = Median(kStarts, [&] { return display.Start(ZEPH_TABBED_WINDOW); });
    const Duration start = Median(kStarts, [&] { return display.Start(ZEPH_PROGRAM); });
    ReportRatio("start to first window", start, "tabbed window", tabbed, 2);
    ReportAside("start to an empty window", empty);
    // Start has ended the smaller programs by now, so these figures are for ZEPH_PROGRAM, which
    // must stay the last one started.
    ReportFigure("idle, share of a core", display.Load(), "%", 0.1);
    ReportFigure("idle, resident", ResidentMegabytes(display.Pid()), "MB", 60);
}

void BenchPoll()
{
    // From the arrival of a poll's first command to that of its last, the line carries all that lies between them.
    Amplifier model;
    qsizetype bytes = 0;
    qsizetype bytesPerPoll = 0;
    model.tamper = [&](const QByteArray& command, const Amplifier::Reply& reply) {
        // The count covers the same span as the times below: "^an;" is left out but its reply
        // counts, and "^xp;" counts but its reply doesn't, as that is added after the total is
        // taken.
        bytes = command == "^an;" ? 0 : bytes + command.size();
        if (command == "^xp;")
            bytesPerPoll = bytes;
        bytes += reply.bytes.size();
    };
    PtyAmplifier amplifier(model);
    SavePreferences(amplifier.Path(), Tab::Operate);
    XServer display;
    display.Start(ZEPH_PROGRAM);
    const double load = display.Load();

    amplifier.With([&](const Amplifier& polled) {
        std::vector<Duration> polls;
        Duration start{};
        for (const auto& [time, text] : polled.commands) {
            if (text == "^an;")
                start = time;
            else if (text == "^xp;")
                polls.push_back(time - start);
        }
        Require(!polls.empty(), "polling");
        ReportRatio("one poll", Median(polls), "wire time", WireTime(bytesPerPoll, polled.baudRate), 1.15);
    });
    ReportFigure("polling, share of a core", load, "%", 1);
}
