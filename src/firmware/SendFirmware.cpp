// The Firmware tab's "Send Firmware to ZEPH100": all that goes before and after the load itself.

#include "dialogs/ProgressWin.h"
#include "firmware/FirmwarePage.h"
#include "firmware/PrepareZEPH.h"
#include "link/PortPage.h"
#include "platform/Desktop.h"
#include "platform/Version.h"

#include <QPushButton>

namespace {

constexpr int kLoadSpeed = 38400;
constexpr int kFullBar = 100;

void OpenProgressWindow()
{
    ProgressWin::Begin();
    ProgressWin::Log("Quendral ZEPH Utility for Linux Revision " + ShortVersion());
    ProgressWin::Log("ZEPH100 revision " + Globals.m_strMcuVersion + ".  RS232 speed " +
                     QString::number(Globals.m_dwBaudRate) + " bit/s.");
}

void CloseProgressWindow()
{
    if (!Globals.m_TraceMode) {
        ProgressWin::End();
        return;
    }
    ProgressWin::Log("Click \"Close\" to close this window");
    ProgressWin::SetMaximum(kFullBar);
    ProgressWin::SetProgress(kFullBar);
    ProgressWin::LeaveOpen();
}

void ReportMissingFiles()
{
    const QString problem = "One or more required firmware files is missing.";
    const QString remedy = "Copy new files from Quendral server";
    ProgressWin::Log(problem);
    Globals.SetStatusText(problem);
    Globals.SetStatusText(remedy);
    TheDesktop().MsgBox(problem + "\n\n" + remedy);
}

void ReportElapsedTime(const QDateTime& start)
{
    const qint64 seconds = LocalTime().toSecsSinceEpoch() - start.toSecsSinceEpoch();
    Globals.SetStatusText("Elapsed time: " + QString::number(seconds) + " seconds", kVerboseOnly);
}

} // namespace

void FirmwarePage::SendZEPHButton_Action()
{
    SendZEPHButton->setEnabled(false);
    // If the line is leased, the press has come in the middle of an identification, which serves as well.
    if (!m_transport.IsLeased())
        RadioState(m_transport).Refresh();
    SendAllTimer.StartOnce();
}

void FirmwarePage::SendAllTimer_Action()
{
    // However often a load is asked for while the line is in use, there is one timer, and so one load.
    if (m_transport.IsLeased()) {
        SendAllTimer.StartOnce();
        return;
    }
    // No power cycle brings back a port that has gone.
    if (m_transport.IsLost()) {
        Globals.SetStatusText(LostPortSentence(m_transport));
        SendZEPHButton->setEnabled(HasRequiredFiles());
        return;
    }
    if (Globals.m_FirmwareStatus == FirmwareStatus::Unknown) {
        AwaitAmplifier();
        return;
    }
    // Left over from an earlier press, it would start a second load after this one.
    if (PrepareZEPH* waiting = PrepareZEPH::Existing())
        waiting->close();

    RunLoad();
    DoEvents();
}

void FirmwarePage::AwaitAmplifier()
{
    if (!PrepareZEPH::Existing()) {
        const PrepareZEPH* window = PrepareZEPH::Instance(m_transport);
        connect(window, &PrepareZEPH::Answered, &SendAllTimer, &Timer::StartOnce);
        connect(window, &PrepareZEPH::GivenUp, this, [this] { SendZEPHButton->setEnabled(HasRequiredFiles()); });
    }
    PrepareZEPH::Existing()->Show();
}

void FirmwarePage::RunLoad()
{
    const QDateTime start = LocalTime();
    const LineLease lease(m_transport);
    emit Busy(true);

    if (RefuseOtherDevice("ZEPH")) {
        ReportElapsedTime(start);
    } else {
        OpenProgressWindow();
        if (Globals.m_FirmwareStatus == FirmwareStatus::BootLoader || m_portPage.CheckZEPHVersions())
            LoadNewestFile();
        ReportElapsedTime(start);
        CloseProgressWindow();
    }

    m_portPage.CheckZEPHVersions();
    if (m_transport.IsLost())
        Globals.SetStatusText(LostPortSentence(m_transport));
    Globals.SetStatusText("Ready");
    SendZEPHButton->setEnabled(true);
    emit Busy(false);
}

void FirmwarePage::LoadNewestFile()
{
    Checklocalfiles();
    SendZEPHButton->setEnabled(false);
    if (!HasRequiredFiles()) {
        ReportMissingFiles();
        return;
    }

    RadioState radio(m_transport);
    const int formerSpeed = Globals.m_dwBaudRate;
    Globals.SetStatusText("Loading firmware from " + Globals.m_FolderPath, kVerboseOnly);
    radio.SetBaudRate(kLoadSpeed);
    ProgressWin::Log("Starting firmware load");
    if (!m_loader.Load(m_newest))
        Globals.SetStatusText("Firmware load failed");
    radio.SetBaudRate(formerSpeed);
}
