/*
 * Checks how RadioState identifies the amplifier and when it changes the speed of the line. A test
 * sets up or tampers with the simulated amplifier, calls Refresh and reads the outcome from
 * Globals, which Identity joins into one line. The last suite repeats the identification through a
 * pseudo-terminal at four speeds.
 */
#include "support/LinkFixture.h"
#include "support/PtyAmplifier.h"

namespace {

// Globals outlive a single Refresh, so a value that a failed reading doesn't reset would show up
// here as left over from the case before.
QString Identity()
{
    return QString("%1 %2 S/N %3 tuner %4")
        .arg(Globals.m_dwBaudRate)
        .arg(Globals.m_strMcuVersion)
        .arg(Globals.m_SerialNumber)
        .arg(Globals.m_TunerInstalled);
}

using Identification = LinkTest;

TEST_F(Identification, ReadsWhatItCanFromOddReplies)
{
    // Stray semicolons and replies to other commands are passed over: "^SN01234;^RV01.18;" still
    // gives 01.18. A version of the wrong length gives N/A. Serial number 65535 is kept, while
    // 70000, 99999 and silence give 0.
    const struct {
        QByteArray command;
        QByteArray reply;
        QString identity;
    } cases[] = {
        {"^RV;", ";^RV01.18;", "38400 01.18 S/N 123 tuner 1"},
        {"^RV;", "^RV1.19;", "38400 N/A S/N 123 tuner 1"},
        {"^RV;", "^SN01234;^RV01.18;", "38400 01.18 S/N 123 tuner 1"},
        {"^sn;", ";^SN124;", "38400 01.19 S/N 124 tuner 1"},
        {"^sn;", "^SN65535;", "38400 01.19 S/N 65535 tuner 1"},
        {"^sn;", "^SN70000;", "38400 01.19 S/N 0 tuner 1"},
        {"^sn;", "^SN99999;", "38400 01.19 S/N 0 tuner 1"},
        {"^sn;", "", "38400 01.19 S/N 0 tuner 1"},
        {"^tu;", "x^TU1;", "38400 01.19 S/N 123 tuner 1"},
        {"^tu;", "^TU0;", "38400 01.19 S/N 123 tuner 0"},
        {"^tu;", "^SN01234;^TU1;", "38400 01.19 S/N 123 tuner 1"},
    };
    for (const auto& each : cases) {
        amplifier.tamper = [&](const QByteArray& command, Amplifier::Reply& reply) {
            // The gap applies to all replies, not only to the odd one.
            reply.gap = 5ms;
            if (command == each.command)
                reply.bytes = each.reply;
        };
        // Refresh succeeds even if the version or the serial number can't be read.
        EXPECT_TRUE(RadioState(transport).Refresh());
        EXPECT_EQ(Identity(), each.identity);
    }
}

TEST_F(Identification, OnlyTheExactModelNameCounts)
{
    // All small letters mean the boot loader; mixed case or an empty name means unknown. In each
    // case the identification stops after "^I;".
    for (const auto& [name, status] : {std::pair("zeph100", FirmwareStatus::BootLoader),
                                       {"Zeph100", FirmwareStatus::Unknown},
                                       {"", FirmwareStatus::Unknown}}) {
        amplifier.Forget();
        amplifier.identification = name;
        EXPECT_FALSE(RadioState(transport).Refresh());
        EXPECT_EQ(Globals.m_FirmwareStatus, status) << name;
        EXPECT_EQ(amplifier.Heard(), "^I;");
    }
}

TEST_F(Identification, TheSpeedIsSwitchedOnlyInTheMainFirmware)
{
    RadioState radio(transport);
    // Nothing has been identified yet, so the change is refused.
    EXPECT_FALSE(radio.SetBaudRate(9600));
    Connect();
    // Refused as well: 38400 is the speed in use, and 57600 isn't accepted. Neither sends
    // anything, as the record below shows.
    EXPECT_FALSE(radio.SetBaudRate(38400));
    EXPECT_FALSE(radio.SetBaudRate(57600));
    EXPECT_TRUE(radio.SetBaudRate(9600));
    EXPECT_EQ(amplifier.Heard(), "^brp1;");
    // The line must still work after the switch.
    EXPECT_EQ(transport.SendCommandGetResponse("^tu;"), "^TU1;");
}

class PacedIdentification : public ProgramTest, public testing::WithParamInterface<int> {};

TEST_P(PacedIdentification, HoldsOnAPseudoTerminal)
{
    // The name must be recognised with and without a semicolon at its end.
    for (const char* identification : {"ZEPH100", "ZEPH100;"}) {
        Amplifier model;
        model.baudRate = GetParam();
        model.identification = identification;
        const PtyAmplifier amplifier(model);
        SerialPort port;
        Transport transport(port);
        ASSERT_TRUE(port.Open(amplifier.Path()));
        // Repeated on the same open port, so that bytes left over from one round would spoil the
        // next.
        for (int trial = 0; trial < 3; ++trial) {
            EXPECT_TRUE(RadioState(transport).Refresh());
            EXPECT_EQ(Identity(), QString::number(GetParam()) + " 01.19 S/N 123 tuner 1") << identification;
        }
    }
}

// The speed becomes the end of the test's name, such as "/9600".
INSTANTIATE_TEST_SUITE_P(Speeds, PacedIdentification, testing::Values(38400, 19200, 9600, 4800),
                         testing::PrintToStringParamName());

} // namespace
