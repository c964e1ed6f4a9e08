/*
 * Checks the window that chooses antennas for each band, against an amplifier that holds the
 * choice as eleven digits, from 160 down to 6 m. A digit is 1 for antenna 1, 2 for antenna 2 and 3
 * for both. Edit loads such a string and opens the window, the tests click boxes by caption, and
 * the result is read from the boxes or from the commands sent.
 */
#include "config/EditConfig.h"

#include "config/ConfigTest.h"
#include "help/LumidexGlobals.h"
#include "help/LumidexViewer.h"

#include <QCheckBox>
#include <QTest>
#include <QTextBrowser>

namespace {

class EditingAntennas : public ConfigTest {
protected:
    void Edit(const QByteArray& enables)
    {
        amplifier.memory.antennaEnables = enables;
        editor = Open<EditConfig>("EditConfigButton");
        // Drops the commands of the opening, so that received holds only what the test itself
        // causes.
        amplifier.Forget();
    }

    QCheckBox& Box(const QString& caption) const
    {
        for (QCheckBox* box : editor->findChildren<QCheckBox*>())
            if (box->text() == caption)
                return *box;
        throw std::runtime_error("no box " + caption.toStdString());
    }

    // A column from its All Bands box down: "x" is checked, "." unchecked, "~" mixed.
    QString Column(int antenna) const
    {
        // A box's check state is 0, 1 or 2 for unchecked, partly checked and checked, and so
        // serves as the index into the three marks.
        QString marks;
        for (const char* band : {"All Bands", "160", "80", "60", "40", "30", "20", "17", "15", "12", "10", "6"})
            marks += ".~x"[Box(QString("%1 ANT %2").arg(band).arg(antenna)).checkState()];
        return marks;
    }

    bool CanApply() const { return Find(*editor, "ApplyButton").isEnabled(); }

    EditConfig* editor = nullptr;
};

TEST_F(EditingAntennas, ApplySendsTheChoiceAndReadsItBack)
{
    Edit("11111111111");
    EXPECT_EQ(Column(1) + Column(2), "xxxxxxxxxxxx............");
    EXPECT_FALSE(CanApply());
    Box("40 ANT 1").click();
    Press(*editor, "ApplyButton");
    // 40 m is the fourth band, so its digit turns from 1 to 2. The set is followed by a read, from
    // which the boxes are filled again.
    EXPECT_EQ(amplifier.received, "^AEA11121111111;;^AEA;");
    EXPECT_EQ(Column(1) + Column(2), "~xxx.xxxxxxx~...x.......");
    EXPECT_FALSE(CanApply());
}

TEST_F(EditingAntennas, NoBandIsLeftWithoutAnAntenna)
{
    // Unchecking a band's last antenna checks the other one: 1 with ANT 1 clicked becomes 2. All
    // Bands on a mixed column checks every band, so 1, 2, 3 become 1, 3, 3 for ANT 1. On a full
    // column it unchecks them all, and both 1 and 3 become 2.
    const std::tuple<QByteArray, QStringList, QByteArray> cases[] = {
        {"11111111111", {"6 ANT 2"}, "11111111113"},
        {"22222222222", {"160 ANT 2"}, "12222222222"},
        {"33333333333", {"17 ANT 1", "80 ANT 2"}, "31333323333"},
        {"11111111111", {"40 ANT 1", "40 ANT 1", "40 ANT 2"}, "11111111111"},
        {"13131313131", {"All Bands ANT 1"}, "22222222222"},
        {"23232323232", {"All Bands ANT 2"}, "11111111111"},
        {"12312312312", {"All Bands ANT 1"}, "13313313313"},
        {"11111111111", {"All Bands ANT 2"}, "33333333333"},
    };
    for (const auto& [before, clicks, after] : cases) {
        Edit(before);
        for (const QString& caption : clicks)
            Box(caption).click();
        EXPECT_EQ(CanApply(), after != before);
        // Return sends the choice even where the clicks cancel out, as in the fourth case (1, 2,
        // 3, 1), although Apply is disabled there.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(amplifier.received, "^AEA" + after + ';');
        ASSERT_EQ(EditConfig::Existing(), nullptr);
    }
}

TEST_F(EditingAntennas, WithoutAChangeNothingIsSet)
{
    Edit("12312312312");
    Press(*editor, "OKButton");
    // With no box touched, OK sends only the query and no set.
    EXPECT_EQ(amplifier.received, "^AEA;");

    Edit("12312312312");
    Box("6 ANT 1").click();
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(EditConfig::Existing(), nullptr);
    EXPECT_EQ(amplifier.received, "");
}

TEST_F(EditingAntennas, AfterApplyTheBoxesAndOkFollowTheAmplifier)
{
    Edit("11111111111");
    Box("All Bands ANT 2").click();
    // Changes the amplifier's memory between the set and the read. The boxes must then show what
    // was read, and OK must not put the old choice of all 3s back.
    During("^AEA3", [this] { amplifier.memory.antennaEnables = "31111111112"; });
    Press(*editor, "ApplyButton");
    EXPECT_EQ(Column(1) + Column(2), "~xxxxxxxxxx.~x.........x");
    Press(*editor, "OKButton");
    EXPECT_EQ(amplifier.memory.antennaEnables, "31111111112");
}

TEST_F(EditingAntennas, TheThirdBadReplyClosesTheWindow)
{
    // No reply, a digit out of range, ten digits, twelve digits, and the wrong command name.
    for (const char* bad : {"", "^AEA11111011111;", "^AEA1111111111;", "^AEA111111111111;", "^AEB11111111111;"}) {
        SCOPED_TRACE(bad);
        desktop.messages.clear();
        const auto spoil = [bad](QByteArray& reply) { reply = bad; };
        Spoil("^AEA;", 3, 1, spoil);
        ASSERT_EQ(Open<EditConfig>("EditConfigButton"), nullptr);

        // Two bad replies are made good by the third try, so the window opens without a message.
        // The two messages expected below come from the failed opening and the failed Apply.
        Spoil("^AEA;", 2, 1, spoil);
        Edit("11111111111");
        ASSERT_NE(editor, nullptr);
        Box("6 ANT 2").click();
        Spoil("^AEA;", 3, 1, spoil);
        Press(*editor, "ApplyButton");
        EXPECT_EQ(EditConfig::Existing(), nullptr);
        EXPECT_EQ(desktop.messages, QStringList(2, "No response from ZEPH100"));
    }
}

TEST_F(EditingAntennas, ItsOwnExchangeHoldsOffClosingAndASecondPress)
{
    Edit("11111111111");
    Box("6 ANT 2").click();
    // These presses arrive while Apply is still waiting, and none may take effect: just one set
    // and one query are heard, and the window stays.
    During("^AEA1", [this] {
        for (const char* button : {"ApplyButton", "OKButton", "CancelButton"})
            Press(*editor, button);
        editor->close();
    });
    Press(*editor, "ApplyButton");
    EXPECT_EQ(amplifier.Heard(), "^AEA11111111113;^AEA;");
    ASSERT_EQ(EditConfig::Existing(), editor);
    Press(*editor, "CancelButton");
    EXPECT_EQ(EditConfig::Existing(), nullptr);
}

TEST_F(EditingAntennas, HelpOpensItsPage)
{
    LumidexGlobals.Lumidex = std::make_unique<LumidexEngine>();
    Edit("11111111111");
    Press(*editor, "HelpButton");
    ASSERT_NE(LumidexViewer::Existing(), nullptr);
    EXPECT_EQ(Find<QTextBrowser>(*LumidexViewer::Existing(), "HelpView").documentTitle(), "Enabling Antennas");
}

} // namespace
