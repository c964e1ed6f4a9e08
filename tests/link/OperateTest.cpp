/*
 * Runs the Operate page against a simulated amplifier and compares the exact bytes that each poll
 * writes. User actions wait as pending changes, and the next poll sends them. Replies are stored
 * as they arrive and appear on the page when the following poll starts, so tests often let two
 * polls pass. The fixture can alter or delay a reply to reach the moments between a query and its
 * answer.
 */
#include "link/OperatePage.h"
#include "support/LinkFixture.h"

#include <QLineEdit>
#include <QTest>

using testing::HasSubstr;

namespace {

// The whole poll in its fixed order, with ^ts asked twice. A poll equal to this carried no change.
const QByteArray kPoll = "^an;^at;^bn;^by;^cr;^pd;^pc;^fl;^f;^ts;^pf;^lr;^pi;^md;^op;^pv;^si;^sv;^tm;^ts;^sw;^xp;";

class Operating : public LinkTest {
protected:
    // Leaves each test half-way between two polls.
    Operating()
    {
        Connect();
        Globals.m_TabPanel = Tab::Operate;
        page.UIElementsEnable(true);
        Activate(page);
        page.StartPolling();
        DoEvents(1500ms);
    }

    // Lets the next poll run; gives what it wrote.
    std::string Poll()
    {
        // Forgetting earlier traffic leaves just the one poll that falls into the next second.
        amplifier.Forget();
        DoEvents(1s);
        return amplifier.Heard().toStdString();
    }

    // A poll's results are shown as the one after it starts.
    void PollAndShow() { DoEvents(2s); }

    void AnswerWith(const QByteArray& query, const QByteArray& bytes)
    {
        // Stays in force until another tamper function replaces it, so a test has one altered
        // reply at a time.
        amplifier.tamper = [=](const QByteArray& command, Amplifier::Reply& reply) {
            if (command == query)
                reply.bytes = bytes;
        };
    }

    // Runs `action` once, while the reply to `query` is on its way.
    void During(const QByteArray& query, const std::function<void()>& action)
    {
        // The action fires at 10 ms and the reply comes at 20 ms, so it falls between query and
        // answer. The flag lives inside the lambda and keeps later polls undisturbed.
        amplifier.tamper = [=, this, done = false](const QByteArray& command, Amplifier::Reply& reply) mutable {
            if (command == query && !std::exchange(done, true)) {
                reply.delay = 20ms;
                clock.After(10ms, action);
            }
        };
    }

    QString Label(const QString& name) const { return LabelText(page, name); }
    bool Checked(const QString& name) const { return Find<QAbstractButton>(page, name).isChecked(); }
    QLineEdit& Capacitance() const { return Find<QLineEdit>(page, "TFCapacitance"); }

    OperatePage page{transport};
};

TEST_F(Operating, APollAsksForEverythingAndShowsIt)
{
    amplifier.values["AT"] = "2";
    amplifier.values["CR"] = "81";
    amplifier.values["F"] = "07100";
    amplifier.values["FL"] = "2";
    amplifier.values["MD"] = "m";
    Poll();
    EXPECT_EQ(amplifier.received, kPoll);
    // The second poll is what puts the first one's replies on the page.
    Poll();

    const std::pair<const char*, const char*> labels[] = {
        {"OperateFrequency", "7100"},       {"OperateBand", "20"},
        {"OperateForwardPower", "100.0"},   {"OperateReflectedPower", "1.2"},
        {"OperateLastSWR", "1.2"},          {"OperateInputPower", "4.5"},
        {"OperateDrainCurrent", "13.1"},    {"OperateSupplyVoltage", "13.8"},
        {"OperateDissipatedPower", "81.2"}, {"OperateTemperature", "36.5"},
        {"OperateTuneStatus", "READY"},     {"OperateFaultInfo", "Power above design limit for SWR"},
    };
    for (const auto& [name, text] : labels)
        EXPECT_EQ(Label(name), text);

    QStringList checked;
    for (const auto* button : page.findChildren<QAbstractButton*>())
        if (button->isChecked())
            checked << button->text();
    EXPECT_THAT(checked, testing::UnorderedElementsAre("Attenuator", "Manual", "1", "Caps on Tx Side", "1360", "10",
                                                       "480", "50"));
    EXPECT_EQ(Capacitance().text(), "1370");
    EXPECT_FALSE(Find(page, "OperateCBAtt").isEnabled());
    EXPECT_FALSE(Find(page, "OperateXcvrPoll").isVisible());
}

TEST_F(Operating, EachChangeGoesOutOnceWithTheNextPoll)
{
    TypeInto(page, "TFCapacitance", "1000");
    TypeInto(page, "TFInductance", "5000");
    QTest::keyClick(&Find(page, "TFInductance"), Qt::Key_Enter);
    for (const char* name :
         {"OperateRBAntenna2", "OperateCBAtt", "OperateATUBypass", "OperateRBModeBypass", "OperatePABypass",
          "OperateCBCapsOnTxSide", "OperateTuneButton", "OperateTuneButton", "OperateClearButton"})
        Press(page, name);

    // A setting goes out just before the query for the same value, so the reply already reflects
    // it. Tune and clear follow the queries, and pressing Tune twice still sends a single ^ft.
    EXPECT_EQ(Poll(), "^an2;^an;^at1;^at;^bn;^byB;^by;^cr64;^cr;^pd;^pc;^fl;^f;^ts;^pf;^lr4A;^lr;^pi;^mdB;^md;"
                      "^op0;^op;^pv;^siA;^si;^sv;^tm;^ts;^sw;^xp;^ft;^flc;");
    EXPECT_EQ(Poll(), kPoll.toStdString());
}

TEST_F(Operating, OnlyTheATUBypassLetsPendingEventsRun)
{
    for (const QString name : {"OperateCBCapsOnTxSide", "OperateATUBypass"}) {
        bool ran = false;
        QMetaObject::invokeMethod(
            &page, [&ran] { ran = true; }, Qt::QueuedConnection);
        Press(page, name);
        EXPECT_EQ(ran, name == "OperateATUBypass") << name.toStdString();
        // Runs the queued call if it is still waiting, before the variable it refers to goes out
        // of scope.
        QCoreApplication::processEvents();
    }
}

TEST_F(Operating, RelayBoxesAndArrowsSetTheRelayByte)
{
    Press(page, "OperateCBCapacitor0");
    EXPECT_EQ(Capacitance().text(), "1532");
    Press(page, "UDInductanceUp");
    Press(page, "UDInductanceUp");
    EXPECT_THAT(Poll(), testing::AllOf(HasSubstr("^cr92;"), HasSubstr("^lr0A;")));

    // FF and 00 are the ends of a relay byte. A step beyond them must neither wrap round nor send
    // anything.
    amplifier.values["CR"] = "FF";
    amplifier.values["LR"] = "00";
    Poll();
    Press(page, "UDCapacitanceUp");
    Press(page, "UDInductanceDown");
    EXPECT_EQ(Poll(), kPoll.toStdString());
}

TEST_F(Operating, AFieldIsCommittedOnlyIfTheUserEditedIt)
{
    amplifier.values["CR"] = "0F"; // 154 pF, which would decompose into 150
    PollAndShow();
    // Focus comes and goes without an edit. Committing here would replace 0F with the setting for
    // 150.
    Capacitance().setFocus();
    Capacitance().clearFocus();
    EXPECT_EQ(Poll(), kPoll.toStdString());

    TypeInto(page, "TFCapacitance", "30");
    // Two polls pass while the field holds a half-typed 30, and they must not overwrite it. The
    // added zeros make 3000, more than the relays offer, so FF is sent and 2624 shown.
    PollAndShow();
    QTest::keyClicks(&Capacitance(), "00");
    Capacitance().clearFocus();
    EXPECT_THAT(Poll(), HasSubstr("^crFF;"));
    EXPECT_EQ(Capacitance().text(), "2624");
}

TEST_F(Operating, OnlyAReplyWithTheEchoIsBelieved)
{
    // Stray bytes before the echo do no harm.
    AnswerWith("^fl;", ";^FL1;");
    PollAndShow();
    EXPECT_EQ(Label("OperateFaultInfo"), "No match");

    // Without the echo the query is repeated once within the poll, and the label keeps its old
    // text.
    AnswerWith("^fl;", "OK;");
    EXPECT_THAT(Poll(), HasSubstr("^fl;^fl;^f;"));
    Poll();
    EXPECT_EQ(Label("OperateFaultInfo"), "No match");

    // ^FL0 begins with the letters of ^f but answers another query, so the frequency must not
    // change.
    AnswerWith("^f;", "^FL0;");
    PollAndShow();
    EXPECT_EQ(Label("OperateFrequency"), "14070");

    // The setting was sent, but no echo confirmed it, so the next poll sends it again. Wrong
    // answers don't raise the retry count, unlike silence.
    AnswerWith("^an;", "OK;");
    Press(page, "OperateRBAntenna2");
    Poll();
    EXPECT_THAT(Poll(), HasSubstr("^an2;"));
    EXPECT_EQ(Label("OperateCommRetries"), "0");
}

TEST_F(Operating, AChangeMadeWhileItsQueryWaitsIsNotLost)
{
    During("^md;", [this] { Press(page, "OperateRBModeMan"); });
    Poll();
    // ^mdM goes out in this poll, and Bypass is pressed while the query after it waits. The reply
    // reporting manual mode must not undo the newer choice.
    During("^md;", [this] { Press(page, "OperateRBModeBypass"); });
    EXPECT_THAT(Poll(), HasSubstr("^mdM;"));
    EXPECT_THAT(Poll(), HasSubstr("^mdB;"));
    EXPECT_TRUE(Checked("OperateRBModeBypass"));
}

TEST_F(Operating, ASilentAmplifierIsCountedAndGetsThePendingChangeAfterwards)
{
    amplifier.silent = true;
    Press(page, "OperateRBAntenna2");
    Press(page, "OperateTuneButton");
    DoEvents(4s);
    EXPECT_EQ(Label("OperateCommRetries"), "3");

    amplifier.silent = false;
    // Both requests survived the silence, and each is sent once in its usual place.
    EXPECT_EQ(Poll(), ("^an2;" + kPoll + "^ft;").toStdString());
    EXPECT_EQ(Poll(), kPoll.toStdString());
    EXPECT_EQ(Label("OperateCommRetries"), "0");
}

TEST_F(Operating, LeavingTheTabRightAfterATuneDoesNotTuneAgain)
{
    Press(page, "OperateTuneButton");
    // Polling stops after ^ft was written but before its reply arrived. Restarting must treat the
    // tune as done, since a second ^ft would start another.
    During("^ft;", [this] { page.StopPolling(); });
    Poll();
    EXPECT_EQ(Poll(), "");
    page.StartPolling();
    DoEvents(500ms);
    EXPECT_EQ(amplifier.Heard(), kPoll);
}

TEST_F(Operating, ALeaseStopsThePollAndGetsAQuietLine)
{
    std::optional<LineLease> lease;
    // Taking the lease in mid-poll ends the poll after the query in progress.
    During("^bn;", [&] { lease.emplace(transport); });
    EXPECT_EQ(Poll(), "^an;^at;^bn;");
    // The reply to ^bn has already been taken off the line, so the lease holder doesn't mistake it
    // for its own.
    EXPECT_EQ(port.LookAhead(), "");
    EXPECT_EQ(Poll(), "");
    // Releasing the lease starts a complete poll, not the rest of the interrupted one.
    lease.reset();
    EXPECT_EQ(Poll(), kPoll.toStdString());
}

TEST_F(Operating, NoPollGoesToTheBootLoader)
{
    amplifier.inBootLoader = true;
    // Refreshing makes the program notice the changed state; the same is needed again on the way
    // back.
    RadioState(transport).Refresh();
    EXPECT_EQ(Poll(), "");

    amplifier.inBootLoader = false;
    RadioState(transport).Refresh();
    EXPECT_EQ(Poll(), kPoll.toStdString());
}

} // namespace
