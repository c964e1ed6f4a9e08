// Shell: runs another program and collects what it writes, while the windows stay live.
#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QStringList>

#include <optional>

class Shell : public QObject {
    Q_OBJECT

public:
    // The exit code of a program that couldn't be started, as command shells give it.
    static constexpr int kNotStarted = 127;

    // The output is kept in memory, so a program that writes more than this is stopped.
    static constexpr qsizetype kMostOutput = 32 << 20;

    struct Result {
        std::optional<int> exitCode; // Nothing if the program had to be stopped.
        QByteArray output;           // The standard output.
    };

    // Returns when the program has ended, and handles events meanwhile. No command shell sees the arguments.
    // A program that writes neither output nor a whole line of error output for `longestSilence` is stopped.
    Result Execute(const QString& program, const QStringList& arguments, const QString& workingFolder,
                   Duration longestSilence);

    // Stops the running program, and runs no further one.
    void Close() { m_closed = true; }
    bool IsClosed() const { return m_closed; }

signals:
    // A line of error output, trimmed, and without what a carriage return would have overwritten on a terminal.
    void DataAvailable(const QByteArray& line);

private:
    bool m_closed = false;
};
