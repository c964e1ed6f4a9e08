/*
 * Checks a message window, which is shown while its caller goes on, and a yes/no question, whose
 * Ask() returns only once it is answered. A second message reuses the window of the first. For the
 * question, every way out except pressing the yes button has to give false.
 */
#include "dialogs/MyMsgBoxWin.h"
#include "dialogs/MyYesWindow.h"
#include "support/Fixtures.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

using SheetTest = ProgramTest;

TEST_F(SheetTest, ASecondMessageReplacesTheFirstAndOkOrEscapeClosesIt)
{
    MyMsgBox("first");
    MyMsgBoxWin* window = MyMsgBoxWin::Existing();
    MyMsgBox("second\nline");
    ASSERT_EQ(MyMsgBoxWin::Existing(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->MyMsgBoxText->text(), "second\nline");

    // Return must not press the button, so the window has to survive this key; the real press
    // below closes it.
    QTest::keyClick(&Find(*window, "PushButton1"), Qt::Key_Return);
    ASSERT_TRUE(MyMsgBoxWin::Existing());
    Press(*window, "PushButton1");
    EXPECT_FALSE(MyMsgBoxWin::Existing());

    MyMsgBox("third");
    QTest::keyClick(&Find(*MyMsgBoxWin::Existing(), "PushButton1"), Qt::Key_Escape);
    EXPECT_FALSE(MyMsgBoxWin::Existing());
}

TEST_F(SheetTest, OnlyTheYesButtonAnswersYes)
{
    const std::pair<bool, std::function<void(QWidget&)>> answers[] = {
        {true, [](QWidget& window) { Press(window, "YesButton"); }},
        {false, [](QWidget& window) { Press(window, "CancelButton"); }},
        {false, [](QWidget& window) { window.close(); }},
        {false, [](QWidget& window) { QTest::keyClick(window.focusWidget(), Qt::Key_Space); }},
        {false,
         [](QWidget& window) {
             // Had Return pressed the button, Ask() would give true and the case would fail.
             // Escape then ends the question with false.
             QTest::keyClick(&Find(window, "YesButton"), Qt::Key_Return);
             QTest::keyClick(&Find(window, "YesButton"), Qt::Key_Escape);
         }},
    };
    for (const auto& answer : answers) {
        // Ask() blocks, so the answer is queued beforehand and runs inside its event loop.
        QTimer::singleShot(0, [&answer] {
            MyYesWindow& window = *MyYesWindow::Existing();
            EXPECT_TRUE(window.isModal());
            EXPECT_EQ(Find<QLabel>(window, "LabelText").text(), "Create it?");
            EXPECT_EQ(Find<QLabel>(window, "LabelText2").text(), "/a/folder");
            answer.second(window);
        });
        // The pointer difference is the index of the case, 0 to 4, and names the one that failed.
        EXPECT_EQ(MyYesWindow::Ask("Create it?", "/a/folder"), answer.first) << "answer " << &answer - answers;
    }
}

} // namespace
