/*
 * Checks the windows that show RTF documents and the About window that leads to the licence. The
 * fixture points the help folder into a temporary home, so a test decides whether the licence
 * exists and what it holds. The licence is opened by its button in the About window, while other
 * documents are shown directly from a path. The tests then compare the text shown, the messages,
 * and which windows still exist.
 */
#include "dialogs/AboutWindow.h"
#include "dialogs/LicenseView.h"
#include "dialogs/LicenseViewLinux.h"
#include "platform/Version.h"
#include "state/Globals.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

namespace {

class DocumentWindows : public ProgramTest {
protected:
    DocumentWindows() { Globals.appHelpFolder = InHome("Help/"); }

    void PutLicence(const QByteArray& content) { PutFile(InHome("Help/License.rtf"), content); }

    static LicenseView* ViewLicence()
    {
        Press(*AboutWindow::Instance(), "PushButton1");
        return LicenseView::Existing();
    }

    // A missing or hidden window gives a text of its own, so that it cannot be confused with a
    // window that shows nothing.
    static QString TextOf(const QWidget* window)
    {
        if (!window || !window->isVisible())
            return "no window";
        EXPECT_FALSE(Find(*window, "ProgressWheel1").isVisible());
        return window->findChild<QTextEdit*>()->toPlainText();
    }
};

TEST_F(DocumentWindows, TheLicenceIsReadOnceForEachWindowAndOnlyIfItIsRtf)
{
    PutLicence("{\\RTF1 first}");
    ASSERT_EQ(TextOf(ViewLicence()), "first");
    EXPECT_EQ(LicenseView::Existing()->windowTitle(), "ZEPH Utility License Agreement");

    PutLicence("plain text");
    // The window is still open, so the changed file is not read. Escape then closes it, and the
    // next window reads the plain text and stays empty.
    ASSERT_EQ(TextOf(ViewLicence()), "first");
    QTest::keyClick(&Find(*LicenseView::Existing(), "TextArea1"), Qt::Key_Escape);
    ASSERT_EQ(TextOf(ViewLicence()), "");

    Press(*LicenseView::Existing(), "PushButton1");
    EXPECT_FALSE(LicenseView::Existing());
    EXPECT_TRUE(AboutWindow::Existing());
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
}

TEST_F(DocumentWindows, AMissingOrUnreadableLicenceGivesOneMessageAndNoWindow)
{
    EXPECT_FALSE(ViewLicence());
    // A folder with the name of the file exists but cannot be read as one, and must give the same
    // message as a missing file.
    QDir().mkpath(InHome("Help/License.rtf"));
    EXPECT_FALSE(ViewLicence());
    EXPECT_EQ(desktop.messages, QStringList(2, "ERROR: File not found! (License.rtf)"));
}

TEST_F(DocumentWindows, AWindowMayBeClosedWhileItOpens)
{
    FakeClock clock;
    PutLicence("{\\rtf1 text}");
    // The window is deleted as soon as events are handled during its opening, so the code that
    // opens it must notice that it is gone.
    clock.After(0ms, [] { delete LicenseView::Existing(); });
    EXPECT_FALSE(ViewLicence());
}

TEST_F(DocumentWindows, AFileReplacesTheOneBeforeUnlessItIsMissing)
{
    const QString path = InHome("notes.rtf");
    EXPECT_FALSE(LicenseViewLinux::ShowFile(path, "Notes"));
    EXPECT_FALSE(LicenseViewLinux::Existing());
    EXPECT_EQ(desktop.messages, QStringList("ERROR: File not found! (notes.rtf)"));

    PutFile(path, "{\\rtf1 old}");
    ASSERT_TRUE(LicenseViewLinux::ShowFile(path, "Old"));
    const LicenseViewLinux* window = LicenseViewLinux::Existing();
    PutFile(path, "{\\rtf1 new}");
    EXPECT_TRUE(LicenseViewLinux::ShowFile(path, "New"));
    // A missing file must leave the open window with its text and title, and return false.
    EXPECT_FALSE(LicenseViewLinux::ShowFile(InHome("other.rtf"), "Other"));
    ASSERT_EQ(LicenseViewLinux::Existing(), window);
    EXPECT_EQ(TextOf(window), "new");
    EXPECT_EQ(window->windowTitle(), "New");
    EXPECT_EQ(Find(*window, "RtfEditField1").geometry(), QRect(13, 14, 654, 438));

    Press(*window, "BevelButton1");
    EXPECT_FALSE(LicenseViewLinux::Existing());
}

TEST_F(DocumentWindows, EscapeStopsTheReadingAndWhatWasReadStays)
{
    const QString path = InHome("notes.rtf");
    const QByteArray paragraph = "{\\b 1.23}\\par The tuner keeps its settings.\\par ";
    // The text comes to 100000 * 35 characters, long enough for the Escape key to be looked at
    // during the reading. The comparison below is made inside EXPECT_TRUE to keep all that out of
    // a failure's output.
    PutFile(path, "{\\rtf1 " + paragraph.repeated(100'000) + '}');
    const QString whole = QString("1.23\nThe tuner keeps its settings.\n").repeated(100'000);

    ASSERT_TRUE(LicenseViewLinux::ShowFile(path, "Notes"));
    EXPECT_TRUE(TextOf(LicenseViewLinux::Existing()) == whole);
    EXPECT_GT(desktop.escapeLooks, 0);

    desktop.escapeDown = true;
    desktop.escapeLooks = 0;
    ASSERT_TRUE(LicenseViewLinux::ShowFile(path, "Notes"));
    const LicenseViewLinux* window = LicenseViewLinux::Existing();
    const QString shown = TextOf(window);
    EXPECT_TRUE(shown.startsWith("1.23\nThe tuner keeps its settings.\n") && whole.startsWith(shown));
    EXPECT_LT(shown.size(), whole.size() / 2);
    // The key is already down at the first look, and the reading must end there without another.
    EXPECT_EQ(desktop.escapeLooks, 1);
    EXPECT_EQ(Find(*window, "RtfEditField1").pos(), QPoint(13, 14));
}

TEST_F(DocumentWindows, AboutClosesOnOkReturnOrAClickOnItself)
{
    const std::pair<bool, std::function<void(QWidget&)>> actions[] = {
        {true, [](QWidget& about) { Press(about, "PushButton2"); }},
        {true, [](QWidget& about) { QTest::keyClick(&Find(about, "PushButton1"), Qt::Key_Return); }},
        {true, [](QWidget& about) { QTest::mouseClick(&Find(about, "StaticText1"), Qt::LeftButton); }},
        {false, [](QWidget& about) { QTest::mouseRelease(&Find(about, "PushButton1"), Qt::LeftButton); }},
    };
    for (const auto& [closes, action] : actions) {
        AboutWindow* about = AboutWindow::Instance();
        about->Show();
        EXPECT_EQ(Find<QLabel>(*about, "StaticText2").text(), "Revision " + ShortVersion());
        action(*about);
        EXPECT_EQ(!AboutWindow::Existing(), closes);
    }
    // There is no licence file in this test, so opening the licence by mistake would have left a
    // message.
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
}

} // namespace
