/*
 * Measures time and memory, and prints a table row for each figure with the verdict on its target.
 * Durations are turned into milliseconds for the table, and PrintRow lines up the columns. A
 * missed target only marks its row, while a failed Require throws and so ends the run with main's
 * message.
 */
#include "bench/Report.h"

#include "platform/Text.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

double Milliseconds(Duration time)
{
    return std::chrono::duration<double, std::milli>(time).count();
}

double MegabytesOf(const QString& process, const QString& field)
{
    QFile status("/proc/" + process + "/status");
    Require(status.open(QIODevice::ReadOnly), "reading the memory use");
    // The kernel gives kB after the field's name: "VmRSS: 51200 kB" comes out as 50.
    return LeadingNumber(QString(status.readAll()).section(field, 1)) / 1024;
}

QString Figure(double figure, const QString& unit)
{
    return QString::number(figure, 'f', figure < 100 ? 2 : 0) + ' ' + unit;
}

void PrintRow(const QString& work, const QString& figure, const QString& beside, const QString& target,
              const char* verdict)
{
    std::printf("%-38s %10s  %-38s %-16s %s\n", qPrintable(work), qPrintable(figure), qPrintable(beside),
                qPrintable(target), verdict);
    // Shows the row at once even when the output goes to a pipe, where stdout is buffered in
    // blocks.
    std::fflush(stdout);
}

} // namespace

Duration TimeOf(const std::function<void()>& work)
{
    const Duration start = Now();
    work();
    return Now() - start;
}

Duration Median(std::vector<Duration> times)
{
    std::ranges::sort(times);
    // Needs at least one time. Of an even number it takes the upper of the middle two, such as the
    // third of four.
    return times[times.size() / 2];
}

Duration Median(int runs, const std::function<Duration()>& measure)
{
    std::vector<Duration> times(runs);
    std::ranges::generate(times, measure);
    return Median(times);
}

Duration ProcessorTime(qint64 pid)
{
    clockid_t clock{};
    timespec time{};
    Require(clock_getcpuclockid(static_cast<pid_t>(pid), &clock) == 0 && clock_gettime(clock, &time) == 0,
            "reading the processor time");
    return std::chrono::seconds(time.tv_sec) + std::chrono::floor<Duration>(std::chrono::nanoseconds(time.tv_nsec));
}

double ResidentMegabytes(qint64 pid)
{
    return MegabytesOf(QString::number(pid), "VmRSS:");
}

double MemoryGrowthOf(const std::function<void()>& work)
{
    // Writing 5 to clear_refs resets the peak, VmHWM, to what is resident now; otherwise an
    // earlier, higher peak would count as growth. A peak of 300 MB after 120 MB before gives 180.
    QFile control("/proc/self/clear_refs");
    Require(control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && control.write("5") == 1,
            "resetting the peak");
    const double before = MegabytesOf("self", "VmRSS:");
    work();
    return MegabytesOf("self", "VmHWM:") - before;
}

void ReportRatio(const QString& work, Duration time, const QString& floorName, Duration floor, double most)
{
    // 300 ms against a floor of 200 ms is 1.5 x. A ratio equal to the target still meets it,
    // whereas ReportFigure wants less than its limit.
    const double ratio = Milliseconds(time) / Milliseconds(floor);
    PrintRow(work, Figure(Milliseconds(time), "ms"),
             QString("%1 x %2 (%3)").arg(QString::number(ratio, 'f', 3), floorName, Figure(Milliseconds(floor), "ms")),
             QString("at most %1 x").arg(most), ratio <= most ? "met" : "MISSED");
}

void ReportFigure(const QString& work, double figure, const QString& unit, double limit)
{
    PrintRow(work, Figure(figure, unit), {}, QString("under %1 %2").arg(limit).arg(unit),
             figure < limit ? "met" : "MISSED");
}

void ReportTime(const QString& work, Duration time, Duration limit)
{
    ReportFigure(work, Milliseconds(time), "ms", Milliseconds(limit));
}

void ReportAside(const QString& work, Duration time)
{
    PrintRow(work, Figure(Milliseconds(time), "ms"), "for comparison", {}, "");
}

void Require(bool done, const char* work)
{
    if (!done)
        throw std::runtime_error(work + std::string(" failed"));
}
