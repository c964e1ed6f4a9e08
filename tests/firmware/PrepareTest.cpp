/*
 * Covers the window that waits when Send gets no answer from the amplifier: it asks again at
 * intervals, starts the load on an answer and gives up on Escape. SetUp brings each test to that
 * point with the amplifier answering again, and the tests then let time pass.
 */
#include "firmware/FirmwareFixture.h"
#include "firmware/PrepareZEPH.h"

#include <QTest>

namespace {

// Send was pressed while the amplifier was off, and it has just been switched on.
class Prepare : public FirmwareTest {
protected:
    void SetUp() override
    {
        SampleFirmware().PutInto(folder);
        Start();
        amplifier.silent = true;
        Send();
        ASSERT_TRUE(PrepareZEPH::Existing());
        amplifier.silent = false;
    }

    qsizetype Loads() const { return statusLines.count("Firmware load is complete"); }
};

TEST_F(Prepare, AsksEverySecondAndLoadsOnceTheAmplifierAnswers)
{
    DoEvents(990ms);
    EXPECT_EQ(amplifier.received, "");
    amplifier.silent = true;
    DoEvents(30s);
    ASSERT_TRUE(PrepareZEPH::Existing());
    EXPECT_FALSE(Enabled("SendZEPHButton"));

    amplifier.silent = false;
    // An amplifier that is already in its boot loader must be recognized too, and the load
    // started.
    amplifier.inBootLoader = true;
    DoEvents(30s);
    EXPECT_FALSE(PrepareZEPH::Existing());
    EXPECT_EQ(Loads(), 1);
}

TEST_F(Prepare, EscapeInTheMiddleOfAnIdentificationStartsNoLoad)
{
    // The answer takes so long that the next tick comes too.
    amplifier.tamper = [&](const QByteArray& command, Amplifier::Reply& reply) {
        if (command != "^sn;")
            return;
        reply.delay = 1500ms;
        clock.After(1200ms, [] { QTest::keyClick(PrepareZEPH::Existing(), Qt::Key_Escape); });
    };
    DoEvents(30s);
    // The identification under way runs to its end, but neither the tick that came meanwhile nor
    // its answer sets off anything more.
    EXPECT_EQ(amplifier.Heard(), "^I;^RV;^sn;^tu;");
    EXPECT_FALSE(PrepareZEPH::Existing());
    EXPECT_TRUE(Enabled("SendZEPHButton"));
}

TEST_F(Prepare, ASecondPressWhileItWaitsMakesOneLoad)
{
    Press(*window, "BrowseButton");
    Send();
    DoEvents(30s);
    EXPECT_EQ(Loads(), 1);
}

} // namespace
