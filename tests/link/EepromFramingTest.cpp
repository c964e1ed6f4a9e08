/*
 * Checks the hex frames for EEPROM commands and replies, whose checksum makes the bytes add up to
 * a multiple of 256.
 */
#include "link/EepromFraming.h"

#include "support/Fixtures.h"

TEST(EepromFraming, FramesSumToZero)
{
    // 00 + 3F + 01 = 40, and C0 brings it to 100 hex.
    EXPECT_EQ(FormatERCommand("^ERP", 0, 0x3F, 1), "^ERP003F01C0;");
    EXPECT_EQ(FormatERCommand("^ERS", 255, 255, 2), "^ERSFFFF0200;");
    EXPECT_EQ(FormatEWCommand("^EWS", 1, 0x10, 2, "\x0A\xFF\x33"), "^EWS0110020AFFE4;");
}

TEST(EepromFraming, AcceptsOnlyAWholeAndSoundReply)
{
    const QByteArray command = FormatERCommand("^ERS", 1, 0x10, 2);
    EXPECT_EQ(ParseERResponse(command, "^ers0110020affe4;"), QByteArray("\x0A\xFF"));
    // Some of these add up correctly: E3 fits its frame, but the second byte is 11 instead of the
    // requested 10.
    for (const char* bad : {"", "^ERS0110020AFFE5;", "^ERS0111020AFFE3;", "^ERP0110020AFFE4;", "^ERS0110020AFF00E4;",
                            "^ERS0110020AE3;", "^ERS011002ZZFFEE;"})
        EXPECT_FALSE(ParseERResponse(command, bad)) << bad;
}
