#include "platform/Shell.h"

#include <QProcess>

namespace {

constexpr int kEndedBySignal = 128; // plus the signal's number

QByteArray AsShown(const QByteArray& line)
{
    const QByteArray text = line.trimmed();
    return text.sliced(text.lastIndexOf('\r') + 1).trimmed();
}

int ExitCode(const QProcess& process)
{
    if (process.error() == QProcess::FailedToStart)
        return Shell::kNotStarted;
    return process.exitCode() + (process.exitStatus() == QProcess::CrashExit ? kEndedBySignal : 0);
}

} // namespace

Shell::Result Shell::Execute(const QString& program, const QStringList& arguments, const QString& workingFolder,
                             Duration longestSilence)
{
    Result result;
    if (m_closed)
        return result;

    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    process.start(program, arguments);

    const auto ended = [&] { return process.state() == QProcess::NotRunning; };
    const auto news = [&] {
        const QByteArray output = process.readAllStandardOutput();
        result.output += output;
        return !output.isEmpty() || process.canReadLine() || ended() || m_closed;
    };
    while (WaitUntil(news, longestSilence) && !m_closed && result.output.size() <= kMostOutput) {
        // One line at a time: a receiver may handle events, so that more arrives or the program ends.
        if (process.canReadLine() || (ended() && process.bytesAvailable() > 0)) {
            emit DataAvailable(AsShown(process.readLine()));
        } else if (ended()) {
            result.exitCode = ExitCode(process);
            return result;
        }
    }
    process.kill();
    process.waitForFinished();
    return result;
}
