/*
 * Checks how the Configuration tab follows the amplifier it finds, and how its long operations
 * share the line with closing and polling. Replies are set in the simulated amplifier, and the
 * tamper hook and the fake clock place a press or a close in the middle of an exchange.
 */
#include "app/MainWindowFixture.h"
#include "config/EraseMemories.h"

namespace {

TEST_F(MainWindowTest, ConfigurationButtonsFollowTheAmplifier)
{
    const auto enabled = [this](const char* name) { return Find(*window, name).isEnabled(); };
    const auto shown = [this](const char* name) { return Find(*window, name).isVisible(); };

    amplifier.silent = true;
    Start(Tab::Configuration);
    EXPECT_FALSE(enabled("SaveConfigButton"));

    amplifier.silent = false;
    amplifier.values["RV"] = "01.17";
    amplifier.values["TU"] = "0";
    Press(*window, "TestCommunicationsButton");
    EXPECT_TRUE(enabled("SaveConfigButton"));
    EXPECT_FALSE(enabled("EditConfigButton"));
    EXPECT_FALSE(shown("EraseMemoriesButton") || shown("ResetConfigButton"));

    amplifier.values["TU"] = "1";
    // The order matters: 01.17 left the button disabled above, 01.18 enables it, and 01.17 must
    // then leave it enabled.
    for (const char* revision : {"01.18", "01.17"}) { // Below 01.18 the button is left as it is.
        amplifier.values["RV"] = revision;
        Press(*window, "TestCommunicationsButton");
        EXPECT_TRUE(enabled("EditConfigButton"));
    }
    EXPECT_TRUE(shown("EraseMemoriesButton") && shown("ResetConfigButton"));
}

TEST_F(MainWindowTest, ARestoreLocksTheTabsAndDelaysClosing)
{
    Start(Tab::Configuration);
    desktop.choice = InHome("backup.ZEPHConfig");
    Press(*window, "SaveConfigButton");

    bool locked = false;
    // Runs during the restore, since the press below returns only when that is over. The refused
    // close is remembered, and takes effect at the DoEvents further down.
    clock.After(2s, [&] { locked = !Find(*window, "TabPanel1").isEnabled() && !window->close(); });
    Press(*window, "RestoreConfigButton");
    EXPECT_TRUE(locked);
    EXPECT_EQ(Globals.m_StatusText, "Configuration was restored");
    EXPECT_TRUE(Find(*window, "TabPanel1").isEnabled());
    DoEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, AnEraseWaitsForThePollsReplyAndPollingGoesOn)
{
    Start(Tab::Configuration);
    Press(*window, "EraseMemoriesButton");
    amplifier.Forget();
    amplifier.tamper = [this](const QByteArray& command, Amplifier::Reply& reply) {
        // Only the first ^at; is tampered with; once an erase has been heard, later polls must not
        // press the button again.
        if (command != "^at;" || amplifier.Heard().contains("^em"))
            return;
        reply.delay = 50ms;
        clock.After(5ms, [] { Press(*EraseMemories::Existing(), "EraseAntenna1Button"); });
    };
    Show(Tab::Operate);
    DoEvents(2500ms);
    ASSERT_TRUE(amplifier.Heard().startsWith("^an;^at;^em001;^an;"));
    // Commands 0 to 3 are ^an, ^at, ^em001 and ^an, so this is the gap between the poll and the
    // erase. It exceeds the 50 ms by which the reply was held back, so the erase did wait for it.
    EXPECT_GT(amplifier.commands[2].time - amplifier.commands[1].time, 50ms);
    EXPECT_EQ(LabelText(*window, "OperateFrequency"), "14070");
}

} // namespace
