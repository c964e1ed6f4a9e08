#include "dialogs/ProgressWin.h"

#include "platform/AnchorLayout.h"
#include "platform/Clock.h"
#include "platform/EditMenu.h"
#include "platform/Widgets.h"

#include <QGroupBox>
#include <QProgressBar>

#include <algorithm>

namespace {

constexpr QSize kWindowSize(500, 317);
constexpr QPoint kOffsetFromMainWindow(50, 150);

} // namespace

// As a dialog it stays above the main window, which would otherwise cover it at a click or a message.
ProgressWin::ProgressWin()
    : Window("ProgressWin", Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ActivityLog(Named<QPlainTextEdit>("ActivityLog")), ProgressBar1(Named<QProgressBar>("ProgressBar1")),
      CloseIt(PushButton("CloseIt", "Close", this, &ProgressWin::CloseIt_Action))
{
    setWindowTitle(kFirmwareTitle);
    setFixedSize(kWindowSize);
    auto* layout = new AnchorLayout(this, kWindowSize);
    layout->Place(Named<QGroupBox>("GroupBox1"), {12, 19, 476, 242});
    layout->Place(ActivityLog, {20, 28, 460, 225});
    layout->Place(ProgressBar1, {12, 282, 360, 20});
    layout->Place(CloseIt, {408, 277, 80, kPushButtonHeight});

    SetUpActivityLog();
    ProgressBar1->setAccessibleName("Progress");
    ProgressBar1->setValue(0);
    CloseIt->setEnabled(false);
}

void ProgressWin::SetUpActivityLog()
{
    ActivityLog->setAccessibleName("Activity log");
    ActivityLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    ActivityLog->setUndoRedoEnabled(false);
    UsePaperColours(*ActivityLog);
    KeepSelectionUnderMenu(*ActivityLog);
    // The log is editable, so Qt's own keys select all, copy and cut.
    AttachSelectionMenu(*ActivityLog);
    connect(ActivityLog, &QPlainTextEdit::textChanged, this, &ProgressWin::ActivityLog_TextChange);
}

void ProgressWin::Begin(const QString& title)
{
    ProgressWin* window = Instance();
    window->m_operationRunning = true;
    window->CloseIt->setEnabled(false);
    window->ProgressBar1->setValue(0);
    window->setWindowTitle(title);
    window->MoveFromMainWindow(kOffsetFromMainWindow);
    window->Show();
}

void ProgressWin::End()
{
    if (ProgressWin* window = Existing()) {
        window->m_operationRunning = false;
        window->close();
    }
}

void ProgressWin::LeaveOpen()
{
    Instance()->CloseIt->setEnabled(true);
}

void ProgressWin::Log(const QString& line)
{
    Instance()->SetActivityLog(line + '\n');
}

void ProgressWin::SetProgress(int value)
{
    QProgressBar* bar = Instance()->ProgressBar1;
    bar->setValue(std::clamp(value, 0, bar->maximum()));
}

void ProgressWin::AddProgress(int step)
{
    SetProgress(Instance()->ProgressBar1->value() + step);
}

void ProgressWin::SetMaximum(int maximum)
{
    QProgressBar* bar = Instance()->ProgressBar1;
    const int value = bar->value();
    // To Qt a maximum of 0 means "busy", and one below the value blanks the bar.
    bar->setMaximum(std::max(maximum, 1));
    SetProgress(value);
}

void ProgressWin::SetActivityLog(const QString& text)
{
    AppendToLog(*ActivityLog, text);
    DoEvents();
}

void ProgressWin::ActivityLog_TextChange()
{
    ActivityLog->moveCursor(QTextCursor::End);
}

void ProgressWin::Event_Open()
{
    CentreOnMainWindow();
    show();
}

bool ProgressWin::Event_CancelClose()
{
    // There is no close box, but the window manager's keys and File > Quit ask all the same.
    return m_operationRunning && !CloseIt->isEnabled();
}
