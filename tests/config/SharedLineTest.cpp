/*
 * Checks that windows which write settings stay silent while a save, a restore or a fault table
 * reading uses the line, and that nothing starts while another holder has the lease. The fixture
 * opens three such windows, and the tests press their buttons and look at what the amplifier
 * heard.
 */
#include "config/ConfigTest.h"
#include "config/EditConfig.h"
#include "config/EraseMemories.h"
#include "config/ResetConfig.h"

namespace {

class SharingTheLine : public ConfigTest {
protected:
    SharingTheLine()
    {
        // Changes a setting, so that the editor has something to write. The windows below are
        // already open here, as members are initialised before this body runs.
        Press(editor, "BandANT2_0");
        amplifier.Forget();
    }

    void PressAllThatWrite()
    {
        Press(erase, "EraseAntenna1Button");
        Press(erase, "EraseAntenna2Button");
        Press(reset, "ResetButton");
        Press(editor, "ApplyButton");
        Press(editor, "OKButton");
    }

    EraseMemories& erase = *Open<EraseMemories>("EraseMemoriesButton");
    ResetConfig& reset = *Open<ResetConfig>("ResetConfigButton");
    EditConfig& editor = *Open<EditConfig>("EditConfigButton");
};

TEST_F(SharingTheLine, NoWindowWritesDuringOrAfterALongOperation)
{
    // Saving comes first because the restore needs its file.
    for (const char* button : {"SaveConfigButton", "RestoreConfigButton", "DisplayFaultTableButton"}) {
        SCOPED_TRACE(button);
        bool looksDisabled = false;
        During("^E", [&] {
            looksDisabled = !Find(reset, "ResetButton").isEnabled();
            PressAllThatWrite();
        });
        Press(page, button);
        // A write that had only been put off would go out during this second.
        DoEvents(1s);
        EXPECT_TRUE(looksDisabled);
        ASSERT_THAT(amplifier.Heard().toStdString(), testing::Not(testing::ContainsRegex("\\^(em|ec|AEA)")));
    }
    // The same presses now reach the amplifier, which shows that they were refused before and not
    // without effect.
    amplifier.Forget();
    PressAllThatWrite();
    EXPECT_EQ(amplifier.Heard(), "^em001;^em002;^ec;^AEA31111111111;^AEA;^AEA31111111111;");
}

TEST_F(SharingTheLine, NothingStartsWhileAnotherHoldsTheLease)
{
    const LineLease lease(transport);
    PressAllThatWrite();
    for (const char* button : {"SaveConfigButton", "RestoreConfigButton", "DisplayFaultTableButton"})
        Press(page, button);
    EXPECT_EQ(amplifier.received, "");
    // A refused press must leave its window open, so that it can be repeated.
    EXPECT_FALSE(reset.IsClosed());
    EXPECT_FALSE(editor.IsClosed());
}

} // namespace
