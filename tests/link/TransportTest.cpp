#include "support/LinkFixture.h"
#include "support/PtyAmplifier.h"

namespace {

using Transporting = LinkTest;

TEST_F(Transporting, WriteProbesUntilAnsweredAndAtMostFourTimes)
{
    for (const auto& [ignored, expected] : {std::pair(0, ";PS1;"), {2, ";;;PS1;"}, {9, ";;;;PS1;"}}) {
        amplifier.Forget();
        amplifier.tamper = [left = ignored](const QByteArray&, Amplifier::Reply& reply) mutable {
            if (left-- > 0)
                reply = {};
        };
        const Duration start = Now();
        transport.Write("PS1;");
        EXPECT_EQ(amplifier.received, expected);
        EXPECT_EQ((Now() - start) / 117ms, std::min(ignored, 4));
    }
}

TEST_F(Transporting, AReplyIsAwaitedUpToItsOwnSemicolon)
{
    const struct {
        Amplifier::Reply sent;
        ReplyForm form;
        QByteArray expected;
    } cases[] = {
        {{"^SN1;", 1900ms, 10ms}, ReplyForm::Echo, "^SN1;"},
        {{";^SN1;", 0ms, 10ms}, ReplyForm::Echo, "^SN1;"},
        {{";"}, ReplyForm::AnyText, ";"},
        {{"^SN1"}, ReplyForm::Echo, ""},
        {{"^SN1;", 2010ms}, ReplyForm::Echo, ""},
    };
    for (const auto& each : cases) {
        amplifier.tamper = [&](const QByteArray& command, Amplifier::Reply& reply) {
            if (command != ";")
                reply = each.sent;
        };
        EXPECT_EQ(transport.SendCommandGetResponse("^sn;", each.form), each.expected) << each.sent.bytes.data();
    }
}

TEST_F(Transporting, WhatWaitsForTheLineRunsOnceAfterTheLastLease)
{
    int runs = 0;
    {
        const LineLease outer(transport);
        transport.WhenFree(&transport, [&] { ++runs; });
        Connect();
    }
    {
        const LineLease next(transport);
        DoEvents();
        EXPECT_EQ(runs, 0);
    }
    Connect();
    EXPECT_EQ(runs, 1);
}

TEST_F(Transporting, OnALostPortEveryExchangeFailsAtOnceUntilTheNextOpen)
{
    EXPECT_EQ(transport.LostPort(), "");
    Unplug();
    const Duration start = Now();
    transport.Write("PS1;");
    EXPECT_EQ(transport.SendCommandGetResponse("^sn;"), "");
    EXPECT_EQ(Now(), start);
    EXPECT_FALSE(RadioState(transport).Refresh());
    EXPECT_EQ(transport.LostPort(), lostPort);

    PlugIn();
    ASSERT_TRUE(port.Open(kAmplifierPort));
    EXPECT_EQ(transport.LostPort(), "");
    EXPECT_TRUE(RadioState(transport).Refresh());
}

using RealPort = ProgramTest;

TEST_F(RealPort, AnUnpluggedPortClosesAndActsAsASilentAmplifier)
{
    SerialPort port;
    Transport transport(port);
    auto amplifier = std::make_unique<PtyAmplifier>();
    ASSERT_TRUE(port.Open(amplifier->Path()));
    EXPECT_EQ(transport.SendCommandGetResponse("^sn;"), "^SN00123;");

    amplifier.reset();
    EXPECT_TRUE(WaitUntil([&] { return !port.IsOpen(); }, 10s));
    EXPECT_FALSE(RadioState(transport).Refresh());
    EXPECT_FALSE(port.Open(InHome("no such port")));
}

} // namespace
