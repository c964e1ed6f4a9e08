/*
 * Checks that start-up goes no further than the licence agreement until it is accepted, and that
 * the Help menu keeps to one About window. Start makes a whole run from opening to closing, with
 * the answer booked on the fake clock. Runs within one test share the home folder, so what an
 * accepted run writes there decides whether the next run asks.
 */
#include "app/Window1.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/LicenseAgreement.h"
#include "state/Globals.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTextEdit>

namespace {

class Agreement : public ProgramTest {
protected:
    using Answer = std::function<void(QWidget&)>;

    // Runs start-up and shutdown, answering the agreement if it shows. True if the main window came up.
    bool Start(const Answer& answer)
    {
        Window1 window;
        asked = false;
        // Booked before Event_Open, so that the answer comes even while that call is still
        // running. If no agreement exists at 100 ms, the answer isn't called and asked stays
        // false.
        clock.After(100ms, [&] {
            if (QWidget* agreement = LicenseAgreement::Existing()) {
                asked = agreement->isVisible() && !window.isVisible();
                answer(*agreement);
            }
        });
        window.Event_Open();
        DoEvents(1s);
        const bool started = window.isVisible();
        window.close();
        return started;
    }

    bool NothingWritten() const { return !QFile::exists(VellEasyPrefs::Path()) && !QFile::exists(InHome("Quendral")); }

    static void Yes(QWidget& agreement) { Press(agreement, "PushButton1"); }

    FakeClock clock;
    bool asked = false;
};

TEST_F(Agreement, IsAskedForUntilItIsAccepted)
{
    const Answer refusals[] = {
        [](QWidget& agreement) { Press(agreement, "PushButton2"); },
        [](QWidget& agreement) {
            // Return must not accept, even when it is sent to the Yes button itself.
            QTest::keyClick(&Find(agreement, "PushButton1"), Qt::Key_Return);
            agreement.close();
        },
    };
    for (const Answer& refusal : refusals) {
        EXPECT_FALSE(Start(refusal));
        EXPECT_TRUE(asked);
        EXPECT_TRUE(NothingWritten());
    }

    EXPECT_TRUE(Start([](QWidget& agreement) {
        EXPECT_TRUE(Find<QTextEdit>(agreement, "TextArea1").toPlainText().startsWith("ZEPH Utility License Agreement"));
        Yes(agreement);
    }));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(FileContent(VellEasyPrefs::Path()).contains("First\n1\n"));

    // Yes is handed over but has nothing to press: the stored First value of 1 keeps the agreement
    // away.
    EXPECT_TRUE(Start(Yes));
    EXPECT_FALSE(asked);
}

TEST_F(Agreement, YesCountsIfTheCloseBoxFollowsAtOnce)
{
    EXPECT_TRUE(Start([](QWidget& agreement) {
        Yes(agreement);
        agreement.close();
    }));
}

TEST_F(Agreement, CannotBeAcceptedIfTheLicenceIsUnreadable)
{
    Globals.appHelpFolder = InHome("Help/");
    // A folder by the licence's name: the path exists, yet can't be read as a file.
    QDir().mkpath(InHome("Help/License.rtf"));
    EXPECT_FALSE(Start(Yes));
    EXPECT_TRUE(asked);
    EXPECT_THAT(desktop.messages, testing::ElementsAre("ERROR: File not found! (License.rtf)\nThe HELP folder must be "
                                                       "in the same\nlocation as the ZEPH Utility app."));
    EXPECT_TRUE(NothingWritten());
}

TEST_F(Agreement, HelpMenuOpensOneAboutWindow)
{
    Window1 window;
    Find<QAction>(window, "HelpAboutZEPHUtil").trigger();
    Find<QAction>(window, "HelpAboutZEPHUtil").trigger();
    ASSERT_EQ(window.findChildren<AboutWindow*>().size(), 1);
    EXPECT_TRUE(AboutWindow::Existing()->isVisible());
}

} // namespace
