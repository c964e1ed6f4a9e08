/*
 * Checks how Intel hex text becomes a flash image. ParseIntelHex yields records and the first
 * error, FirmwareImage places the records' bytes in erased flash, and FixupChecksum then fills in
 * or checks the first word so that the image's 16-bit words add up to zero.
 */
#include "firmware/FirmwareImage.h"
#include "support/Fixtures.h"
#include "support/SampleFirmware.h"

namespace {

const QByteArray kEnd = ":00000001FF";

QByteArray Bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

FirmwareImage ImageOf(const QByteArray& records)
{
    const HexFile file = ParseIntelHex(records + kEnd);
    EXPECT_EQ(file.error, std::nullopt);
    return FirmwareImage(file.records);
}

TEST(IntelHex, EndsAtTheFirstError)
{
    const QByteArray good = ":0109000055A1\n";
    const std::pair<QByteArray, std::optional<HexError>> files[] = {
        {"notes\n:010900\r\n0055a1  more notes " + kEnd + ":rubbish", std::nullopt},
        {HexLine(3, 0, "1234") + HexLine(5, 0, "1234") + kEnd, std::nullopt},
        {"", HexError::MissingEndRecord},
        {good, HexError::MissingEndRecord},
        {good.trimmed(), HexError::MissingEndRecord},
        {good + ':', HexError::MissingEndRecord},
        {good + kEnd.chopped(1), HexError::BadCharacter},
        {":01090000 55A1" + kEnd, HexError::BadCharacter},
        {":0109000055A2\n:zz" + kEnd, HexError::WrongChecksum},
        {HexLine(6, 0) + kEnd, HexError::UnknownRecordType},
        {HexLine(4, 0, "\1") + good + kEnd, HexError::UnknownRecordType},
    };
    for (const auto& [text, error] : files)
        EXPECT_EQ(ParseIntelHex(text).error, error) << text.toStdString();
}

TEST(FirmwareImage, TakesOnlyRecordsThatStartWithinItsLimits)
{
    // The first record starts below 0x800 and is dropped whole, although its second half would
    // fall inside. The others start at 0x1FD80, the end of the image, and at 0xFFFFFFFF, where an
    // address could wrap round.
    const QByteArray outside = HexLine(0, 0x07F8, QByteArray(16, 'x')) + HexLine(4, 0, Bytes("0001")) +
                               HexLine(0, 0xFD80, "x") + HexLine(4, 0, Bytes("FFFF")) + HexLine(0, 0xFFFF, "xx");
    EXPECT_EQ(ImageOf(outside).GetHighestUsedAddress(), 0x801u);
    EXPECT_EQ(ImageOf(outside).Bytes(0x800, 1), "\xFF");

    // Segment 0x0100 shifts by 4 bits to 0x1000, so "seg" lands at 0x1010. The last record runs
    // over the end at 0x1FD80 and keeps its first four bytes.
    const FirmwareImage image = ImageOf(HexLine(2, 0, Bytes("0100")) + HexLine(0, 0x10, "seg") +
                                        HexLine(4, 0, Bytes("0001")) + HexLine(0, 0xFD7C, "12345678"));
    EXPECT_EQ(image.Bytes(0x1010, 4), "seg\xFF");
    EXPECT_EQ(image.Bytes(0x1FD7C, 8), "1234");
    EXPECT_EQ(image.GetHighestUsedAddress(), 0x1FD80u);
}

TEST(FirmwareImage, ReconcilesItsWordSumOnlyThroughAZeroFirstWord)
{
    using enum FirmwareImage::Checksum;
    // The erased words after these two add up to 0x0542.
    const std::tuple<const char*, FirmwareImage::Checksum, const char*> starts[] = {
        {"00000CF2", Ready, "EDCC0CF2"},
        {"EDCC0CF2", Ready, "EDCC0CF2"},
        {"12340CF2", Corrupt, "12340CF2"},
        {"0000FABE", ReconciliationWordIsZero, "0000FABE"},
    };
    // Words are big-endian: 0x0CF2 + 0x0542 = 0x1234, and 0x10000 - 0x1234 gives 0xEDCC. With
    // 0xFABE the sum is already zero, so the word would have to stay zero, which is reported as an
    // outcome of its own.
    for (const auto& [before, outcome, after] : starts) {
        FirmwareImage image = ImageOf(HexLine(0, 0x800, Bytes(before)));
        EXPECT_EQ(image.FixupChecksum(), outcome) << before;
        EXPECT_EQ(image.Bytes(0x800, 4), Bytes(after));
    }
}

} // namespace
