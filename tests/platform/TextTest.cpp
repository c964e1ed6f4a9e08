/*
 * Checks the helpers that read numbers from text, format them and compare text without regard to
 * case.
 */
#include "platform/Text.h"

#include "support/Fixtures.h"

TEST(Text, ReadsTheNumberThatATextBeginsWith)
{
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    // Reading stops at the first character that doesn't fit. Integers are cut towards zero, so
    // -5.75 gives -5, and a number too large gives the largest value.
    const struct {
        QByteArray text;
        double number;
        qint64 integer;
    } cases[] = {
        {"12;", 12, 12}, {" -5.75 V", -5.75, -5},
        {"+.5", 0.5, 0}, {"0123.hex", 123, 123},
        {"1,5", 1, 1},   {"x1", 0, 0},
        {"", 0, 0},      {"99999999999999999999", 0x1p63, kLargest},
    };
    for (const auto& [text, number, integer] : cases) {
        EXPECT_EQ(LeadingNumber(text), number) << text.data();
        EXPECT_EQ(LeadingInteger(text), integer) << text.data();
    }
    EXPECT_EQ(LeadingHex("fA;"), 0xFA);
    EXPECT_EQ(LeadingHex("G1"), 0);
    EXPECT_EQ(LeadingHex("FFFFFFFFFFFFFFFFF"), kLargest);
}

TEST(Text, HexPairsRefusesAnythingButWholePairs)
{
    // The length is given because the data begins with a zero byte.
    EXPECT_EQ(HexPairs("00fF"), QByteArray("\x00\xFF", 2));
    for (const char* bad : {"0", "0G", "00 11", "-1"})
        EXPECT_FALSE(HexPairs(bad)) << bad;
}

TEST(Text, FormatsNumbers)
{
    // Two digits are the least, not the most: 256 gives "100".
    EXPECT_EQ(Hex2(0) + Hex2(10) + Hex2(255) + Hex2(256), "000AFF100");
    EXPECT_EQ(ZeroPadded(123, 5), "00123");
    EXPECT_EQ(RevisionText(5), "00.05");
    EXPECT_EQ(RevisionText(12345), "123.45");
}

TEST(Text, SearchesIgnoringCase)
{
    // From position 2 the match at 1 is out of reach, so the next one, at 5, is found.
    EXPECT_EQ(FindText(";^md;^MD1;", "^Md", 2), 5);
    EXPECT_FALSE(ContainsText("^M", "^MD"));
    EXPECT_FALSE(StartsWithText("^M", "^MD"));
    // These two differ by the same bit as a small and a capital letter.
    EXPECT_FALSE(SameText("[", "{"));
}
