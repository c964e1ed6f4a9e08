/*
 * Drives the one progress window through its static calls and checks what a user would see:
 * position, title, log text, scrolling and bar. Begin() locks the window against closing, End()
 * removes it, and LeaveOpen() unlocks it but keeps it with its log. Existing() yields null once
 * the window is gone, so the tests use it to tell closed from open.
 */
#include "dialogs/ProgressWin.h"

#include "support/Fixtures.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>

namespace {

using ProgressWinTest = ProgramTest;

TEST_F(ProgressWinTest, OpensAtItsPlaceAndNothingButTheOperationClosesIt)
{
    QWidget main;
    main.move(30, 40);
    SetMainWindow(&main);

    ProgressWin::Begin("Restoring Configuration");
    ProgressWin::Log("first");
    // The offset from the main window is 50 across and 150 down: 30 + 50 = 80 and 40 + 150 = 190.
    EXPECT_EQ(ProgressWin::Existing()->pos(), QPoint(80, 190));
    EXPECT_EQ(ProgressWin::Existing()->windowTitle(), "Restoring Configuration");

    Press(*ProgressWin::Existing(), "CloseIt");
    QApplication::closeAllWindows();
    ASSERT_TRUE(ProgressWin::Existing());
    EXPECT_TRUE(ProgressWin::Existing()->isVisible());

    ProgressWin::End();
    EXPECT_FALSE(ProgressWin::Existing());

    // A line outside any operation opens a fresh window, which must not keep the program from quitting.
    ProgressWin::Log("second");
    EXPECT_EQ(ProgressWin::Existing()->ActivityLog->toPlainText(), "second\n");
    QApplication::closeAllWindows();
    EXPECT_FALSE(ProgressWin::Existing());
}

TEST_F(ProgressWinTest, AWindowLeftOpenKeepsItsLogAndIsLockedAgainByTheNextOperation)
{
    ProgressWin::Begin();
    ProgressWin::Log("load");
    ProgressWin::LeaveOpen();

    ProgressWin::Begin("Saving");
    ProgressWin::Log("save");
    ASSERT_FALSE(ProgressWin::Existing()->close());
    EXPECT_EQ(ProgressWin::Existing()->ActivityLog->toPlainText(), "load\nsave\n");

    ProgressWin::LeaveOpen();
    Press(*ProgressWin::Existing(), "CloseIt");
    EXPECT_FALSE(ProgressWin::Existing());
}

TEST_F(ProgressWinTest, LoggingShowsTheNewestLineAndHandlesEvents)
{
    for (int line = 0; line < 100; ++line)
        ProgressWin::Log("line");
    QScrollBar* scroll = ProgressWin::Existing()->ActivityLog->verticalScrollBar();
    scroll->setValue(0);
    bool handled = false;
    // Queued, so it can only run if SetActivityLog() itself handles events; the test returns to no
    // event loop before the check.
    QMetaObject::invokeMethod(
        scroll, [&] { handled = true; }, Qt::QueuedConnection);

    ProgressWin::Existing()->SetActivityLog("");
    EXPECT_TRUE(handled);
    // Without this, a log too short to scroll would pass the next check with 0 == 0.
    EXPECT_GT(scroll->value(), 50);
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST_F(ProgressWinTest, EveryChangeOfTheLogMovesTheCaretToItsEnd)
{
    ProgressWin::Log("one two");
    QPlainTextEdit* log = ProgressWin::Existing()->ActivityLog;
    log->moveCursor(QTextCursor::Start);
    // The "a" goes in at the start, then the caret jumps to the end, so "b" lands after the line
    // break.
    QTest::keyClicks(log, "ab");
    EXPECT_EQ(log->toPlainText(), "aone two\nb");

    log->find("one", QTextDocument::FindBackward);
    QTest::keyClick(log, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "one");
    EXPECT_TRUE(log->textCursor().atEnd());

    // A line inserted at the caret would now replace the whole text. It has to be appended
    // instead, and "<b>" has to stay literal text rather than become markup.
    log->selectAll();
    ProgressWin::Log("<b>");
    EXPECT_EQ(log->toPlainText(), "a two\nb<b>\n");
    EXPECT_FALSE(log->textCursor().hasSelection());
}

TEST_F(ProgressWinTest, TheBarFillsWhenStepsOvershootOrTheMaximumShrinks)
{
    const QProgressBar* bar = ProgressWin::Instance()->ProgressBar1;
    ProgressWin::SetMaximum(1000);
    ProgressWin::AddProgress(600);
    EXPECT_EQ(bar->value(), 600);
    // 600 + 600 = 1200 is past the maximum, so the bar stops at 1000 instead of ignoring the step.
    ProgressWin::AddProgress(600);
    EXPECT_EQ(bar->value(), 1000);
    ProgressWin::SetMaximum(100);
    EXPECT_EQ(bar->value(), 100);
}

} // namespace
