// ProgressWin: the activity log and progress bar of a firmware load, a configuration save or a restore.
#pragma once

#include "platform/Window.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// Logging handles events, so keep no pointer to the window: the static functions find it, or open a fresh one.
class ProgressWin : public Window, public SingleInstance<ProgressWin> {
    Q_OBJECT

public:
    ProgressWin();

    // Shows the window at its place, with the bar at 0. From here to End() or LeaveOpen() nothing can close it.
    static void Begin(const QString& title = kFirmwareTitle);
    // Closes the window, if there is one.
    static void End();
    // Leaves it to the user to close the window.
    static void LeaveOpen();

    // Appends the text and a line end, then handles pending events.
    static void Log(const QString& line);
    // A value beyond the maximum fills the bar.
    static void SetProgress(int value);
    static void AddProgress(int step);
    static void SetMaximum(int maximum);

    // Appends the text as it is, then handles pending events.
    void SetActivityLog(const QString& text);

    QPlainTextEdit* const ActivityLog;
    QProgressBar* const ProgressBar1;
    QPushButton* const CloseIt;

protected:
    void Event_Open() override;
    bool Event_CancelClose() override;

private:
    static constexpr auto kFirmwareTitle = "Loading ZEPH100 Firmware";

    void SetUpActivityLog();
    void ActivityLog_TextChange();
    void CloseIt_Action() { close(); }

    bool m_operationRunning = false;
};
