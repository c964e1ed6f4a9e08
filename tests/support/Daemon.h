// Daemon: a server process that runs for as long as the object lives, and never outlives a test that crashes.
#pragma once

#include <QProcess>

class Daemon {
public:
    // Returns once the program has printed a line, which is how it says that it is ready. Throws if it doesn't.
    Daemon(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Daemon();

    const QString& FirstLine() const { return m_firstLine; }

private:
    QProcess m_process;
    QString m_firstLine;
};
