/*
 * Checks how raw fault records become rows of text, and how the window that reads them from a
 * simulated amplifier behaves. The decoding is tested alone, one record at a time. The fixture
 * then puts four faults into the simulated memory, and its tests open the window through its
 * button and compare the rows, the commands heard and the messages shown. Lost or late replies and
 * a pulled cable are arranged before the window opens, because opening it does the reading.
 */
#include "config/ConfigTest.h"
#include "config/FaultRecords.h"
#include "config/FaultTableDialog.h"

#include <QTest>
#include <QTreeWidget>

namespace {

TEST(FaultRecords, AreDecodedByTheirCode)
{
    // A record is a code byte, a 24-bit count of seconds and two 16-bit numbers, low byte first.
    // In the first one 58 6E 01 is 0x016E58 = 93784 s, or 1 day 02:03:04, F6 36 is 14070, and 19
    // 00 is 25, shown as 2.5 for an S. A lower case s gets the same name, but its number stays a
    // plain 25.
    const std::pair<QByteArray, QString> records[] = {
        {"53 58 6E 01 F6 36 19 00", "S HI SWR | 1D02H03M04S | 14070 | SWR 2.5:1"},
        {"4E 7F 51 01 00 00 07 00", "N NO FAULT | 0D23H59M59S | 0 | Power on 7 time(s)"},
        {"41 FF FF FF FF FF FF FF", "A NO MATCH | 194D04H20M15S | 65535 | SWR 6553.5:1"},
        {"43 00 00 00 00 00 05 00", "C HI CURRENT | 0D00H00M00S | 0 | 0.5 Amperes"},
        {"44 00 00 00 00 00 05 00", "D HI DISSIPATION | 0D00H00M00S | 0 | 0.05 Watts"},
        {"48 00 00 00 00 00 E8 35", "H HI SUPPLY VOLTAGE | 0D00H00M00S | 0 | 13.800 Volts"},
        {"4C 00 00 00 00 00 05 00", "L LO SUPPLY VOLTAGE | 0D00H00M00S | 0 | 0.005 Volts"},
        {"50 00 00 00 00 00 39 30", "P HI FORWARD POWER | 0D00H00M00S | 0 | 123.45 Watts"},
        {"54 00 00 00 00 00 C5 01", "T HI TEMPERATURE | 0D00H00M00S | 0 | 45.3 degrees C"},
        {"73 00 00 00 00 00 19 00", "S HI SWR | 0D00H00M00S | 0 | 25"},
        {"E9 00 00 00 00 00 2C 01", "Unrecognized é | 0D00H00M00S | 0 | 300"},
    };
    for (const auto& [bytes, text] : records) {
        // The 0xFF bytes that fill up the table must give no rows, so one record gives exactly one
        // row.
        const auto rows = DecodeFaultTable(QByteArray::fromHex(bytes).leftJustified(kFaultTableSize, '\xFF'), 17);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].join(" | "), "0 | " + text);
    }
}

class FaultTable : public ConfigTest {
protected:
    FaultTable()
    {
        // The four faults added after this get the numbers 254, 255, 0 and 1, so the order newest
        // first is tested across the wrap of the numbering.
        amplifier.memory.ClearFaults(253);
        for (int count = 1; count <= 4; ++count)
            amplifier.memory.AddFault('N', 0, 0, count);
    }

    FaultTableDialog& Read() { return *Open<FaultTableDialog>("DisplayFaultTableButton"); }

    static QStringList Column(const FaultTableDialog& window, int column)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator row(&Find<QTreeWidget>(window, "Listbox1")); *row; ++row)
            texts << (*row)->text(column);
        return texts;
    }
};

TEST_F(FaultTable, IsReadOnceAndShownNewestFirst)
{
    FaultTableDialog& window = Read();
    EXPECT_EQ(Column(window, 0), QStringList({"1", "0", "255", "254"}));
    EXPECT_EQ(Column(window, 4).value(0), "Power on 4 time(s)");
    // The last two digits of a read command bring the sum of its bytes to a multiple of 256: 00 +
    // 3F + 01 is 40, and C0 completes it to 100.
    EXPECT_TRUE(amplifier.Heard().startsWith("^ERP003F01C0;^ERS38004088;"));

    amplifier.Forget();
    EXPECT_EQ(&Read(), &window);
    EXPECT_EQ(amplifier.received, "");
}

TEST_F(FaultTable, EachReadingHasFiveResends)
{
    // The five resends are shared by the whole reading. When every second command is lost, the
    // sixth loss falls on the sixth serial block, at 0x3800 + 5 * 64 = 0x3940, which is shown as
    // 057.064.
    const std::tuple<int, int, QStringList, int> cases[] = {
        {6, 1, {"*Unable to read EEPROM address 000.063"}, 0},
        {6, 2, {"*Unable to read EEPROM address 057.064"}, 0},
        {5, 1, {}, 4},
    };
    for (const auto& [count, every, messages, rows] : cases) {
        desktop.messages.clear();
        Spoil("^ER", count, every, Drop);
        FaultTableDialog& window = Read();
        EXPECT_EQ(desktop.messages, messages);
        EXPECT_EQ(Column(window, 0).size(), rows);
        EXPECT_FALSE(Find(window, "ProgressWheel1").isVisible());
        Press(window, "PushButton1");
        EXPECT_EQ(FaultTableDialog::Existing(), nullptr);
    }
}

TEST_F(FaultTable, APulledCableEndsTheReadingAtItsNextRequest)
{
    const std::tuple<QByteArray, int, QString> points[] = {
        {"^ERP", 1, "000.063"}, {"^ERS", 1, "056.000"}, {"^ERS", 32, "063.192"}};
    for (const auto& [start, count, address] : points) {
        SCOPED_TRACE(start.toStdString() + ' ' + std::to_string(count));
        // The case before this one left the cable unplugged, so the port has to be opened again.
        PlugIn();
        ASSERT_TRUE(port.Open(kAmplifierPort));
        desktop.messages.clear();
        statusLines.clear();
        UnplugAt(start, count);
        FaultTableDialog& window = Read();
        EXPECT_LT(Now() - unpluggedAt.value(), 5s);
        EXPECT_EQ(desktop.messages, QStringList("*Unable to read EEPROM address " + address + '\n' + lostPort));
        EXPECT_THAT(statusLines, testing::Contains(lostPort));
        EXPECT_EQ(Column(window, 0).size(), 0);
        Press(window, "PushButton1");
    }
}

TEST_F(FaultTable, OneLateReplyCostsAtMostOneResend)
{
    const std::pair<QByteArray, int> lateOnes[] = {{";", 1}, {"^ERP", 1}, {"^ERS", 1}, {"^ERS", 16}, {"^ERS", 32}};
    for (const auto& [start, nth] : lateOnes) {
        SCOPED_TRACE(start.toStdString() + ' ' + std::to_string(nth));
        desktop.messages.clear();
        amplifier.Forget();
        Late(start, nth);
        FaultTableDialog& window = Read();
        EXPECT_THAT(desktop.messages, testing::IsEmpty());
        EXPECT_EQ(Column(window, 0), QStringList({"1", "0", "255", "254"}));
        // One bank read and 32 serial reads make 33 commands, which leaves room for one resend.
        EXPECT_LE(amplifier.Heard().count("^ER"), 34);
        Press(window, "PushButton1");
    }
}

TEST_F(FaultTable, CannotBeClosedWhileItReads)
{
    bool wheelShown = false;
    During("^ERS", [&] {
        FaultTableDialog* window = FaultTableDialog::Existing();
        wheelShown = Find(*window, "ProgressWheel1").isVisible();
        // Neither the key nor the close may destroy the window here, since the reading that called
        // this still needs it.
        QTest::keyClick(window, Qt::Key_Escape);
        window->close();
    });
    auto* window = Open<FaultTableDialog>("DisplayFaultTableButton");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(wheelShown);
    QTest::keyClick(&Find(*window, "Listbox1"), Qt::Key_Escape);
    EXPECT_EQ(FaultTableDialog::Existing(), nullptr);
}

TEST_F(FaultTable, RowsAreStripedAndTheSelectedOneIsBlue)
{
    auto& list = Find<QTreeWidget>(Read(), "Listbox1");
    list.setCurrentItem(list.topLevelItem(2));
    const QImage shown = list.viewport()->grab().toImage();
    // Rows are 22 pixels high, so this samples the middle of a row, close to the right edge and
    // away from the text.
    const auto colour = [&shown](int row) { return shown.pixelColor(shown.width() - 5, 22 * row + 11).name(); };
    EXPECT_EQ(colour(0), "#f9f9f9");
    EXPECT_EQ(colour(1), list.palette().base().color().name());
    EXPECT_EQ(colour(2), "#4252ff");
}

} // namespace
