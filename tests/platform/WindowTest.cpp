/*
 * Checks what windows share: a single instance of each kind, a place on the screen and controls
 * tied to edges. Sample is a small window for this and can close itself while it opens.
 */
#include "platform/Window.h"

#include "platform/AnchorLayout.h"
#include "platform/Widgets.h"
#include "support/Fixtures.h"

#include <QScreen>

namespace {

class Sample : public Window, public SingleInstance<Sample> {
public:
    explicit Sample(bool closesItself) : Window("Sample"), m_closesItself(closesItself)
    {
        auto* layout = new AnchorLayout(this, QSize(200, 100));
        layout->Place(PlainLabel("Stretching"), {10, 10, 180, 40}, kAllEdges);
        layout->Place(Named<QPushButton>("Corner"), {110, 60, 80, 20}, kBottomRight);
    }

private:
    void Event_Open() override
    {
        if (m_closesItself)
            close();
    }

    bool m_closesItself;
};

using Windows = ProgramTest;

TEST_F(Windows, ThereIsOneOfAKindUntilItCloses)
{
    // A window that closes during its own opening must not be handed out.
    EXPECT_EQ(Sample::Instance(true), nullptr);

    Sample* first = Sample::Instance(false);
    ASSERT_NE(first, nullptr);
    // The open window is returned, and the argument has no effect on it.
    EXPECT_EQ(Sample::Instance(true), first);

    FakeClock clock;
    // Planned beforehand, since ShowModal returns only once the window is closed.
    clock.After(1s, [first] { first->close(); });
    first->ShowModal();
    EXPECT_EQ(Sample::Existing(), nullptr);
}

TEST_F(Windows, StayOnTheScreenWhereverTheMainWindowIs)
{
    QWidget main;
    main.resize(100, 50);
    SetMainWindow(&main);
    const QRect screen = main.screen()->availableGeometry();
    Sample window(false);

    main.move(screen.bottomRight() - QPoint(60, 30));
    window.MoveFromMainWindow({50, 150});
    EXPECT_EQ(window.geometry().bottomRight(), screen.bottomRight());

    // The sample's layout is larger than the main window, so plain centring would push it over the
    // left and top edges.
    main.move(screen.topLeft());
    window.CentreOnMainWindow();
    EXPECT_EQ(window.pos(), screen.topLeft());

    // A window too large for the screen keeps its top left corner visible.
    window.resize(screen.size() * 2);
    window.CentreOnScreen();
    EXPECT_EQ(window.pos(), screen.topLeft());
}

TEST_F(Windows, ControlsKeepTheirDistanceToTheirAnchors)
{
    Sample& window = *Sample::Instance(false);
    window.resize(300, 150);
    window.Show();
    // The window is 100 wider and 50 taller than its design, and so is this control: 180 by 40
    // becomes 280 by 90.
    EXPECT_EQ(Find(window, "Stretching").geometry(), QRect(10, 10, 280, 90));
    EXPECT_EQ(Find(window, "Corner").geometry(), QRect(210, 110, 80, 30));
}

} // namespace
