/*
 * Tests the command terminal: what a typed line or a macro button sends, how the terminal shows
 * it, and what the macro editor saves. CommandTesterTest drives the whole main window, while
 * CommandTesterPageTest joins a bare page to a simulated port, to lease or close the line. Marked
 * turns the terminal's colours into brackets, so that one string comparison tells echoes, in
 * olive, from replies.
 */
#include "app/MainWindowFixture.h"
#include "dialogs/MyMsgBoxWin.h"
#include "terminal/CommandMacroWin.h"
#include "terminal/CommandTesterPage.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The text, with what is olive in brackets.
QString Marked(const QPlainTextEdit& terminal)
{
    QString marked;
    QTextCursor cursor(terminal.document());
    for (const QChar character : terminal.toPlainText()) {
        // charFormat() describes the character before the cursor, so the cursor moves first.
        cursor.movePosition(QTextCursor::NextCharacter);
        const bool olive = character != '\n' && cursor.charFormat().foreground().color() == QColor(0x808000);
        marked += olive ? QString("[%1]").arg(character) : character;
    }
    // Joins neighbours: two olive letters give [a][b], which becomes [ab].
    return marked.remove("][");
}

class CommandTesterTest : public MainWindowTest {
protected:
    void StartTester()
    {
        // The order matters: the window must be active to take the focus, and Forget comes after
        // the wait, so that the start-up exchange isn't counted as a test's traffic.
        Start(Tab::CommandTester);
        Activate(*window);
        DoEvents(50ms);
        EXPECT_EQ(Terminal().toPlainText(), "") << "the identification is none of the terminal's business";
        amplifier.Forget();
    }

    QPlainTextEdit& Terminal() { return Find<QPlainTextEdit>(*window, "TesterTermField"); }
    QLineEdit& Entry() { return Find<QLineEdit>(*window, "TesterField"); }
    QPushButton& Button(int index) { return Find<QPushButton>(*window, "CommandMacroButton" + QString::number(index)); }

    void Type(const QString& text)
    {
        QTest::keyClicks(&Entry(), text);
        DoEvents(50ms);
    }

    // The reference is for use until the editor closes; after that a test calls this again.
    CommandMacroWin& Edit()
    {
        Press(*window, "EditMacrosButton");
        return *CommandMacroWin::Existing();
    }
};

// Outer blanks are dropped from what is sent but kept in the echo. A typed semicolon is part of
// the command, while Return and Enter add a line end to the echo and nothing to what is sent.
TEST_F(CommandTesterTest, SendsTheTrimmedLineAndEchoesItAsTyped)
{
    StartTester();
    EXPECT_TRUE(Entry().hasFocus());
    // No replies, so the terminal holds the echo alone.
    amplifier.tamper = [](const QByteArray&, Amplifier::Reply& reply) { reply.bytes.clear(); };
    const struct {
        QString text;
        Qt::Key key;
        QByteArray sent;
        QString shown;
    } cases[] = {
        {"  ^md", Qt::Key_Semicolon, "^md;", "\n[  ^md;]"},
        {"", Qt::Key_Semicolon, ";", "\n[;]"},
        {"^md  ", Qt::Key_Return, "^md", "\n[^md  ]\n"},
        {"^md", Qt::Key_Enter, "^md", "\n[^md]\n"},
        {"^md;^an;", Qt::Key_Return, "^md;^an;", "\n[^md;^an;]\n"},
        {"", Qt::Key_Return, "", "\n\n"},
    };
    for (const auto& [text, key, sent, shown] : cases) {
        amplifier.Forget();
        // Set rather than typed, because a typed semicolon would send at once and split ^md;^an;
        // in two.
        Entry().setText(text);
        Press(*window, "ClearTextButton");
        QTest::keyClick(&Entry(), key);
        DoEvents(50ms);
        EXPECT_EQ(amplifier.received, sent);
        EXPECT_EQ(Marked(Terminal()), shown);
        EXPECT_EQ(Entry().text(), "");
    }
}

TEST_F(CommandTesterTest, ShowsRepliesInBlackWithUnprintableBytesInHex)
{
    StartTester();
    Type("^an;");
    // New text must go to the end, not replace the selection.
    Terminal().selectAll();
    amplifier.tamper = [](const QByteArray&, Amplifier::Reply& reply) {
        // The length is given because the literal holds a zero byte, at which a plain conversion
        // would stop.
        reply.bytes = QByteArray("^MD1;\r\n\0\xFF\x1F ~\x7F", 13);
    };
    Type("^md;");
    EXPECT_EQ(Marked(Terminal()), "\n[^an;]^AN1;\n[^md;]^MD1;\\xD\\xA\\x0\\xFF\\x1F ~\\x7F");
}

TEST_F(CommandTesterTest, WhatArrivesOnAnotherTabWaitsButAPollIsNeverShown)
{
    StartTester();
    // No wait here, so the reply arrives while the Port tab is shown.
    QTest::keyClicks(&Entry(), "^an;");
    Show(Tab::Port);
    DoEvents(50ms);
    EXPECT_EQ(Marked(Terminal()), "\n[^an;]");
    Show(Tab::CommandTester);
    Type("^tu;");
    // The held reply comes out after the new echo, ahead of the new reply.
    EXPECT_EQ(Marked(Terminal()), "\n[^an;]\n[^tu;]^AN1;^TU1;");

    Press(*window, "ClearTextButton");
    amplifier.Forget();
    // The reply is still on its way when the tab changes.
    amplifier.tamper = [](const QByteArray&, Amplifier::Reply& reply) { reply.delay = 30ms; };
    Show(Tab::Operate);
    // Leaving Operate once its poll is heard, with the answer still 30 ms away, makes that answer
    // arrive on the tester's tab.
    ASSERT_TRUE(WaitUntil([this] { return !amplifier.Heard().isEmpty(); }, 2s));
    Show(Tab::CommandTester);
    Type("^tu;");
    EXPECT_EQ(Marked(Terminal()), "\n[^tu;]^TU1;");
}

TEST_F(CommandTesterTest, ASavedMacroIsSentUntrimmedAndSurvivesARestart)
{
    StartTester();
    CommandMacroWin& editor = Edit();
    EXPECT_EQ(Find<QLineEdit>(editor, "MacroField0").selectedText(), "Macro 1");
    // The label loses its line break and becomes A&B; the button doubles the ampersand, since Qt
    // takes a single one as a shortcut mark.
    Find<QLineEdit>(editor, "MacroField3").setText("A&\nB");
    Find<QLineEdit>(editor, "MacroCommand3").setText(" ^md;\r\n^an;");
    // An emptied label must stay empty and not fall back to its default.
    Find<QLineEdit>(editor, "MacroField4").clear();
    // More than the 32,767 characters that a QLineEdit takes by default.
    Find<QLineEdit>(editor, "MacroCommand15").setText(QString(40'000, 'x'));
    Press(editor, "PushButton1");
    EXPECT_FALSE(CommandMacroWin::Existing());

    // The first round checks the running window, the second one started afresh from the saved
    // preferences.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        EXPECT_EQ(Button(3).text(), "A&&B");
        EXPECT_EQ(Button(4).text(), "");
        EXPECT_EQ(Button(15).text(), "Macro 16");
        Button(3).click();
        EXPECT_EQ(Marked(Terminal()), "\n[ ^md;^an;]");
        DoEvents(50ms);
        EXPECT_EQ(amplifier.received, " ^md;^an;");
        EXPECT_EQ(Find<QLineEdit>(Edit(), "MacroCommand15").text().size(), 40'000);
        window->close();
        StartTester();
    }
    // An entry is a name line and a value line, numbered from 1, so field 3 is Macro4.
    const QByteArray prefs = FileContent(VellEasyPrefs::Path());
    EXPECT_TRUE(prefs.contains("\nMacro4Button\nA&B\n"));
    EXPECT_TRUE(prefs.contains("\nMacro4Command\n ^md;^an;\n"));
}

TEST_F(CommandTesterTest, OnlySaveKeepsTheEdits)
{
    StartTester();
    // Escape, the second button and closing the window must all discard the edit.
    const std::function<void(QWidget&)> waysOut[] = {
        [](QWidget& editor) { QTest::keyClick(&Find(editor, "MacroCommand0"), Qt::Key_Escape); },
        [](QWidget& editor) { Press(editor, "PushButton2"); },
        [](QWidget& editor) { editor.close(); },
    };
    for (const auto& leave : waysOut) {
        CommandMacroWin& editor = Edit();
        auto& label = Find<QLineEdit>(editor, "MacroField0");
        EXPECT_EQ(label.text(), "Macro 1");
        QTest::keyClicks(&label, "Changed");
        // Return in a field must not close the editor; the assertion also keeps `leave` from using
        // one that is gone.
        QTest::keyClick(&label, Qt::Key_Return);
        ASSERT_TRUE(CommandMacroWin::Existing());
        leave(editor);
        EXPECT_FALSE(CommandMacroWin::Existing());
        EXPECT_EQ(Button(0).text(), "Macro 1");
    }
}

TEST_F(CommandTesterTest, OnlyTheCommandFieldsOfTheEditorSwallowOtherControlKeys)
{
    StartTester();
    CommandMacroWin& editor = Edit();
    // Ctrl+Z undoes the x in a label, but a command field ignores it and keeps the x.
    for (const auto& [name, afterUndo] : {std::pair("MacroField7", "Macro 8"), {"MacroCommand7", "x"}}) {
        auto& field = Find<QLineEdit>(editor, name);
        QTest::keyClicks(&field, "x");
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(field.text(), afterUndo);
    }
}

TEST_F(CommandTesterTest, InTheBootLoaderMacrosAreOffAndTypingStillSends)
{
    // Set before the start, so that the first identification already finds the boot loader.
    amplifier.inBootLoader = true;
    StartTester();
    for (int i = 0; i < kMacroCount; ++i)
        EXPECT_FALSE(Button(i).isEnabled());
    Type("^md;");
    EXPECT_EQ(amplifier.received, "^md;");

    amplifier.inBootLoader = false;
    Show(Tab::Port);
    // The window learns of the change through this exchange; its message box is closed so that the
    // window can become active again.
    Press(*window, "TestCommunicationsButton");
    MyMsgBoxWin::Existing()->close();
    Activate(*window);
    Show(Tab::CommandTester);
    for (int i = 0; i < kMacroCount; ++i)
        EXPECT_TRUE(Button(i).isEnabled());
    EXPECT_TRUE(Entry().hasFocus());
}

TEST_F(CommandTesterTest, TheWindowsClipboardKeysActOnTheTextOfTheTabShown)
{
    StartTester();
    Type("^an;");
    // Clears the clipboard first, so that the text returned comes from this cut.
    const auto cutAllOn = [this](Tab tab, QWidget& control) {
        Show(tab);
        QApplication::clipboard()->clear();
        QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&control, Qt::Key_X, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    };
    QWidget& tabs = Find(*window, "TabPanel1");
    EXPECT_EQ(cutAllOn(Tab::Port, tabs), "");
    EXPECT_TRUE(cutAllOn(Tab::Firmware, tabs).contains("ZEPH Utility"));
    // The entry field keeps these keys to itself; a button passes them on.
    Entry().setText("^md");
    EXPECT_EQ(cutAllOn(Tab::CommandTester, Entry()), "^md");
    EXPECT_EQ(cutAllOn(Tab::CommandTester, Button(0)), "\n^an;^AN1;");
    EXPECT_EQ(Terminal().toPlainText(), "");

    amplifier.Forget();
    // The clipboard still holds the text just cut. Pasting puts it back into the terminal and
    // sends nothing.
    QTest::keyClick(&Terminal(), Qt::Key_V, Qt::ControlModifier);
    DoEvents(50ms);
    EXPECT_EQ(Terminal().toPlainText(), "\n^an;^AN1;");
    EXPECT_EQ(amplifier.received, "");
}

// There is no main window here, so the constructor connects the port's signal to the page itself.
// The preferences are handed over in memory and give button 0 its command. `entry` is declared
// after `page`, since it is looked up there.
class CommandTesterPageTest : public LinkTest {
protected:
    CommandTesterPageTest()
    {
        Globals.m_TabPanel = Tab::CommandTester;
        VellEasyPrefs prefs;
        prefs.SetPrefString("Macro1Command", "^tu;");
        page.ReadPreferences(prefs);
        QObject::connect(&port, &SerialPort::DataAvailable, &page, &CommandTesterPage::Serial1_DataAvailable);
    }

    CommandTesterPage page{transport};
    QLineEdit& entry = Find<QLineEdit>(page, "TesterField");
};

TEST_F(CommandTesterPageTest, KeepsOffALeasedLine)
{
    {
        const LineLease lease(transport);
        // Under the lease the semicolon is refused but ^md stays in the field, which is why the
        // single semicolon typed later sends ^md;.
        QTest::keyClicks(&entry, "^md;");
        Press(page, "CommandMacroButton0");
        // The lease holder gets its own reply, and the terminal shows none of it.
        EXPECT_EQ(transport.SendCommandGetResponse("^an;"), "^AN1;");
        EXPECT_EQ(amplifier.Heard(), "^an;");
        EXPECT_EQ(Marked(*page.TesterTermField), "");
    }
    QTest::keyClicks(&entry, ";");
    DoEvents(50ms);
    EXPECT_EQ(Marked(*page.TesterTermField), "\n[^md;]^MDA;");
}

// A typed command and a macro are both echoed, and no reply follows.
TEST_F(CommandTesterPageTest, EchoesAlsoWhenThePortIsClosed)
{
    port.Close();
    QTest::keyClicks(&entry, "^md;");
    Press(page, "CommandMacroButton0");
    EXPECT_EQ(Marked(*page.TesterTermField), "\n[^md;]\n[^tu;]");
}

} // namespace
