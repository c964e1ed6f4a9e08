/*
 * Starts the program, waits for its first line, and on destruction sends it SIGTERM and waits for
 * its end.
 */
#include "support/Daemon.h"

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

Daemon::Daemon(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setProcessEnvironment(environment);
    m_process.start(program, arguments);
    // One read may bring part of a line, so this waits until a whole one is there; an exit or a
    // timeout ends it.
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead())
            throw std::runtime_error(program.toStdString() + " did not start; see scripts/packages.txt");
    m_firstLine = m_process.readLine().trimmed();
}

Daemon::~Daemon()
{
    m_process.terminate();
    m_process.waitForFinished();
}
