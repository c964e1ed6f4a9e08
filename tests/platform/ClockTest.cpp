/*
 * Checks WaitUntil against a running Timer: it ends early when its condition comes true and lasts
 * its full length otherwise.
 */
#include "platform/Clock.h"

#include "platform/Timer.h"
#include "support/Fixtures.h"

TEST(Clock, AWaitEndsOnArrivalAndABoundKeepsItsLength)
{
    Timer timer(5ms);
    int actions = 0;
    QObject::connect(&timer, &Timer::Action, [&] { ++actions; });
    timer.StartRepeating();
    EXPECT_TRUE(WaitUntil([&] { return actions >= 3; }, 1h));

    // One more action can't reach before + 2, so this wait must run out.
    timer.StartOnce();
    const int before = actions;
    const Duration start = Now();
    EXPECT_FALSE(WaitUntil([&] { return actions > before + 1; }, MoreThanTicks(6)));
    EXPECT_GE(Now() - start, 117ms);
    EXPECT_EQ(actions, before + 1);
}
