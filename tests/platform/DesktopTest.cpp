/*
 * Checks that EscapeWatch looks at the keyboard by the clock, however often it is asked, and
 * remembers a press.
 */
#include "platform/Desktop.h"

#include "support/Fixtures.h"

namespace {

// Calls that a long step makes in a moment; each of them asks.
int PressesAmong(EscapeWatch& escape, int calls)
{
    int pressed = 0;
    for (int call = 0; call < calls; ++call)
        pressed += escape.Pressed();
    return pressed;
}

TEST(EscapeWatch, LooksAtTheKeyboardOnlyEverySoOftenAndHoldsOnToAPress)
{
    FakeClock clock;
    FakeDesktop desktop;
    EscapeWatch escape;
    desktop.escapeDown = true;
    EXPECT_EQ(PressesAmong(escape, 100'000), 0);
    EXPECT_EQ(desktop.escapeLooks, 0);

    desktop.escapeDown = false;
    // With a look due 5 ms after the last, steps of 2 ms give looks at 6, 12 and 18 ms.
    for (int moment = 0; moment < 10; ++moment) {
        clock.Sleep(2ms);
        EXPECT_EQ(PressesAmong(escape, 1000), 0);
    }
    EXPECT_EQ(desktop.escapeLooks, 3);

    desktop.escapeDown = true;
    // At 22 ms the last look is 4 ms old; the next millisecond makes it due.
    clock.Sleep(2ms);
    EXPECT_EQ(PressesAmong(escape, 1000), 0);
    clock.Sleep(1ms);
    EXPECT_GT(PressesAmong(escape, 1000), 0);
    desktop.escapeDown = false;
    // The key is up again, but the press is remembered without a fifth look.
    EXPECT_EQ(PressesAmong(escape, 10), 10);
    EXPECT_EQ(desktop.escapeLooks, 4);
}

} // namespace
