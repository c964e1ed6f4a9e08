/*
 * Checks the main window as a whole: its title, when it polls, and how it closes. Each Start
 * builds a new window in place of the last one, so a loop can repeat start-up with other amplifier
 * values.
 */
#include "app/MainWindowFixture.h"

#include <QAction>

namespace {

TEST_F(MainWindowTest, PollsFromStartUpOnlyWhileTheOperateTabShows)
{
    amplifier.values["TU"] = "0";
    Start(Tab::Operate);
    EXPECT_EQ(window->windowTitle(), "Quendral ZEPH Utility v1.0.0 - S/N 00123 on /dev/ttyZEPH0 at 38400 bps");
    EXPECT_TRUE(Find(*window, "OperatePABypass").isEnabled());
    EXPECT_FALSE(Find(*window, "OperateTuneButton").isEnabled());
    DoEvents(1010ms);
    EXPECT_EQ(LabelText(*window, "OperateFrequency"), "14070");

    Show(Tab::CommandTester);
    amplifier.Forget();
    DoEvents(3s);
    // Three seconds would be time enough for several polls, so silence shows that leaving the
    // Operate tab stops them.
    EXPECT_EQ(amplifier.received, "");
}

TEST_F(MainWindowTest, TheTitleShowsASerialNumberOnlyUpTo65535)
{
    // 65535 is the largest number that 16 bits hold; 70000 lies beyond it and is shown as zeros
    // rather than cut down.
    for (const auto& [answered, shown] : {std::pair("65535", "65535"), {"70000", "00000"}}) {
        amplifier.values["SN"] = answered;
        Start();
        EXPECT_EQ(window->windowTitle().section(" on ", 0, 0), QString("Quendral ZEPH Utility v1.0.0 - S/N ") + shown);
    }
}

TEST_F(MainWindowTest, ClosingWaitsUntilTheLineIsFree)
{
    for (const bool byMenu : {true, false}) {
        Start();
        amplifier.tamper = [&](const QByteArray& command, Amplifier::Reply&) {
            // The close is booked when the amplifier hears ^sn;, so it falls inside the exchange
            // and has to be put off until the line is free.
            if (command == "^sn;")
                clock.After(0ms,
                            [&] { byMenu ? Find<QAction>(*window, "FileQuit").trigger() : void(window->close()); });
        };
        Press(*window, "TestCommunicationsButton");
        EXPECT_TRUE(window->isVisible());
        DoEvents();
        EXPECT_FALSE(window->isVisible());
        // The hook refers to byMenu of this pass, so it must be gone before the next pass starts.
        amplifier.tamper = nullptr;
    }
}

TEST_F(MainWindowTest, QuittingWhileTypingAPathOpensNothing)
{
    Start();
    Activate(*window);
    Press(*window, "PortCheck");
    TypeInto(*window, "PortField", "/dev/half");
    ports.opened.clear();
    Find<QAction>(*window, "FileQuit").trigger();
    // Destroying the window is part of the test: a field that loses its focus on the way out must
    // not open the half-typed path.
    window.reset();
    EXPECT_THAT(ports.opened, testing::IsEmpty());
}

} // namespace
