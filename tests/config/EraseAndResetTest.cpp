/*
 * Checks the windows that erase memories and reset the configuration, by the commands the
 * amplifier receives. In both, the keyboard must not set off the destructive button.
 */
#include "config/ConfigTest.h"
#include "config/EraseMemories.h"
#include "config/ResetConfig.h"

#include <QTest>

namespace {

TEST_F(ConfigTest, ErasingNamesTheChosenBandAndTheAntenna)
{
    auto* window = Open<EraseMemories>("EraseMemoriesButton");
    Press(*window, "MemoriesBandButton10");
    Press(*window, "EraseAntenna1Button");
    Press(*window, "MemoriesBandButton11");
    // Pressing the tab's button again gives the same window, with the band chosen just before
    // still in force.
    ASSERT_EQ(Open<EraseMemories>("EraseMemoriesButton"), window);
    Press(*window, "EraseAntenna2Button");
    // Return closes the window instead of pressing the button, so no further erase is sent.
    QTest::keyClick(&Find(*window, "EraseAntenna2Button"), Qt::Key_Return);
    EXPECT_EQ(EraseMemories::Existing(), nullptr);

    // A new window starts at 160 m again.
    Press(*Open<EraseMemories>("EraseMemoriesButton"), "EraseAntenna1Button");
    // The last digit is the antenna, and the two before it stand for the band; 00 is 160 m.
    EXPECT_EQ(amplifier.received, "^em101;^em152;^em001;");
}

TEST_F(ConfigTest, OnlyTheResetButtonResets)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // The keys go straight to the reset button, and still only close the window.
        QTest::keyClick(&Find(*Open<ResetConfig>("ResetConfigButton"), "ResetButton"), key);
        EXPECT_EQ(ResetConfig::Existing(), nullptr);
    }
    auto* window = Open<ResetConfig>("ResetConfigButton");
    EXPECT_EQ(window->focusWidget(), &Find(*window, "ResetCloseButton"));
    EXPECT_EQ(amplifier.received, "");

    Press(*window, "ResetButton");
    EXPECT_EQ(amplifier.received, "^ec;");
    EXPECT_EQ(ResetConfig::Existing(), nullptr);
}

} // namespace
