/*
 * Checks how Transport probes the line, picks the right reply, shares the line and behaves when
 * the port is lost. Most tests replace the simulated amplifier's replies through amplifier.tamper,
 * then look at the returned bytes, the bytes received, the time on the clock and IsInStep. The
 * last one unplugs a pseudo-terminal from a real SerialPort.
 */
#include "link/EepromFraming.h"
#include "support/LinkFixture.h"
#include "support/PtyAmplifier.h"

namespace {

using Transporting = LinkTest;

TEST_F(Transporting, WriteProbesUntilAnsweredAndAtMostFourTimes)
{
    // With two probes ignored, the third is answered and the command follows: ";;;PS1;". With nine
    // ignored, the command goes out after the fourth probe all the same.
    for (const auto& [ignored, expected] : {std::pair(0, ";PS1;"), {2, ";;;PS1;"}, {9, ";;;;PS1;"}}) {
        amplifier.Forget();
        // The lambda keeps its own count, which runs down over the calls; an empty reply stands
        // for silence.
        amplifier.tamper = [left = ignored](const QByteArray&, Amplifier::Reply& reply) mutable {
            if (left-- > 0)
                reply = {};
        };
        const Duration start = Now();
        transport.Write("PS1;");
        EXPECT_EQ(amplifier.received, expected);
        // Each unanswered probe costs one wait of 117 ms. The division drops any remainder, so
        // only whole waits count.
        EXPECT_EQ((Now() - start) / 117ms, std::min(ignored, 4));
    }
}

TEST_F(Transporting, AReplyIsAwaitedUpToItsOwnSemicolon)
{
    // A reply that starts after 1900 ms is taken, one after 2010 ms is too late, and text without
    // its semicolon counts as no reply. A lone semicolon is skipped when an echo is expected but
    // is itself the reply under AnyText.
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
            // The probe keeps its normal answer, so that only the command meets the altered reply.
            if (command != ";")
                reply = each.sent;
        };
        EXPECT_EQ(transport.SendCommandGetResponse("^sn;", each.form), each.expected) << each.sent.bytes.data();
    }
}

TEST_F(Transporting, TheLateReplyToAnotherRequestIsPassedOver)
{
    // Asks the simulated memory directly, without the first and last character of the command. The
    // read must be one that the memory answers, as the result is used unchecked.
    const auto replyTo = [this](const QByteArray& read) { return *amplifier.memory.Answer(read.sliced(1).chopped(1)); };
    const QByteArray read = FormatERCommand("^ERP", 1, 0x20, 2);
    const QByteArray earlier = replyTo(FormatERCommand("^ERP", 1, 0, 2));
    // The copy is needed because replace changes its object in place, and the cases use the intact
    // reply too.
    const QByteArray damaged = QByteArray(earlier).replace(12, 1, "F");
    const QByteArray write = FormatEWCommand("^EWP", 1, 0x20, 1, "\x07");
    // A reply for another address or command is passed over, whatever its state. The reply to this
    // very read is returned even with a changed character, and counts as in step. After a write, a
    // semicolon that follows an older reply is returned, but the transport is then out of step.
    // Echoes match without regard to case.
    const struct {
        QByteArray command;
        ReplyForm form;
        QByteArray sent;
        QByteArray expected;
        bool inStep;
    } cases[] = {
        {read, ReplyForm::Echo, earlier + replyTo(read), replyTo(read), true},
        {read, ReplyForm::Echo, earlier + ";" + replyTo(read), replyTo(read), true},
        {read, ReplyForm::Echo, "SN00123;" + replyTo(read), replyTo(read), true},
        {read, ReplyForm::Echo, earlier, "", false},
        {read, ReplyForm::Echo, replyTo(read).replace(12, 1, "F"), replyTo(read).replace(12, 1, "F"), true},
        {write, ReplyForm::AnyText, earlier + ";", ";", false},
        {write, ReplyForm::AnyText, damaged + ";", ";", false},
        {write, ReplyForm::AnyText, damaged, "", false},
        {write, ReplyForm::AnyText, "^EW?;", "^EW?;", true},
        {"^sn;", ReplyForm::Echo, earlier + "^SN1;", "^SN1;", true},
        {"^sn;", ReplyForm::Echo, damaged + "^SN1;", "^SN1;", true},
        {"^tu;", ReplyForm::Echo, "^SN01234;^TU1;", "^TU1;", true},
        {"^tu;", ReplyForm::Echo, ";^sn01234;;^tu1;", "^tu1;", true},
        {"^tu;", ReplyForm::Echo, "^SN01234;", "", false},
        {"^AEA;", ReplyForm::Echo, "^AN1;^AEA33333333333;", "^AEA33333333333;", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.sent.toStdString());
        amplifier.tamper = [&](const QByteArray& command, Amplifier::Reply& reply) {
            if (command == each.command)
                reply = {each.sent, 0ms, 1ms};
        };
        // The case before may have left the transport out of step, so another exchange goes first.
        // In the "^sn;" cases it gets the altered reply too.
        transport.SendCommandGetResponse("^sn;");
        EXPECT_EQ(transport.SendCommandGetResponse(each.command, each.form), each.expected);
        EXPECT_EQ(transport.IsInStep(), each.inStep);
    }
}

TEST_F(Transporting, WhatWaitsForTheLineRunsOnceAfterTheLastLease)
{
    int runs = 0;
    {
        const LineLease outer(transport);
        transport.WhenFree(&transport, [&] { ++runs; });
        // An exchange under the lease must not set off the waiting action.
        Connect();
    }
    {
        // The outer lease has ended, but its end doesn't run the action on the spot. A new lease
        // taken before events are handled holds it back again.
        const LineLease next(transport);
        DoEvents();
        EXPECT_EQ(runs, 0);
    }
    Connect();
    // Two leases have ended, yet the action ran once.
    EXPECT_EQ(runs, 1);
}

TEST_F(Transporting, OnALostPortEveryExchangeFailsAtOnceUntilTheNextOpen)
{
    EXPECT_EQ(LostPortSentence(transport), "");
    Unplug();
    const Duration start = Now();
    transport.Write("PS1;");
    EXPECT_EQ(transport.SendCommandGetResponse("^sn;"), "");
    // No time has passed: neither the probes nor the wait for a reply were gone through.
    EXPECT_EQ(Now(), start);
    EXPECT_FALSE(RadioState(transport).Refresh());
    EXPECT_EQ(LostPortSentence(transport), lostPort);

    PlugIn();
    ASSERT_TRUE(port.Open(kAmplifierPort));
    EXPECT_EQ(LostPortSentence(transport), "");
    EXPECT_TRUE(RadioState(transport).Refresh());

    // Lost while its reply is awaited.
    UnplugAt("^sn;");
    EXPECT_EQ(transport.SendCommandGetResponse("^sn;"), "");
    // The wait breaks off at the loss instead of lasting the two seconds or so that a silent
    // amplifier gets.
    EXPECT_LT(Now() - unpluggedAt.value(), 100ms);
    EXPECT_FALSE(transport.IsInStep());
}

using RealPort = ProgramTest;

TEST_F(RealPort, AnUnpluggedPortClosesAndActsAsASilentAmplifier)
{
    SerialPort port;
    Transport transport(port);
    // Held by pointer so that the test can destroy it, and so pull the plug, while the port is
    // open.
    auto amplifier = std::make_unique<PtyAmplifier>();
    ASSERT_TRUE(port.Open(amplifier->Path()));
    EXPECT_EQ(transport.SendCommandGetResponse("^sn;"), "^SN00123;");

    amplifier.reset();
    // The port finds out about the loss on its own some time later, so the test has to wait for
    // it.
    EXPECT_TRUE(WaitUntil([&] { return !port.IsOpen(); }, 10s));
    EXPECT_FALSE(RadioState(transport).Refresh());
    EXPECT_FALSE(port.Open(InHome("no such port")));
}

} // namespace
