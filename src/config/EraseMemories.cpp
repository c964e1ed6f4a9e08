/*
 * Sends the command that erases tuner memories for a chosen band and antenna. The radio buttons
 * store the band's code in Globals, and an antenna button combines that code with its own digit in
 * Erase. Event_Open has to set the code first, so that it agrees with the button that starts out
 * checked.
 */
#include "config/EraseMemories.h"

#include "link/Bands.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "state/Globals.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

// "All" sits one place after the last band in the window, but the command knows it by its own
// code.
constexpr int kAllBandsIndex = kBandCount;
constexpr int kAllBandsCode = 15;

} // namespace

EraseMemories::EraseMemories(Transport& transport)
    : ConfigWindow("EraseMemories", "Erase Antenna Tuner Memories", {390, 351}, transport),
      EraseMemoriesGrouo(Named<QGroupBox>("EraseMemoriesGrouo", "Erase Memories"))
{
    QLabel* advice = PlainLabel(
        "EraseLabel", "Choose Band, then click one of the Antenna buttons. Repeat for the other antenna if desired.");
    m_layout->Place(advice, {20, 21, 342, 42})->setWordWrap(true);
    CreateBandButtons();
    CreateAntennaButtons();

    QPushButton* closeButton = PushButton("EraseCloseButton", "Close", this, &EraseMemories::EraseCloseButton_Action);
    m_layout->Place(closeButton, {282, 311, 80, kPushButtonHeight})->setFocus();
    // Return and Escape both close the window, so neither key starts an erasure.
    SetKeyButtons(closeButton, closeButton);
}

void EraseMemories::CreateBandButtons()
{
    constexpr QRect kFrame(20, 75, 145, 217);
    constexpr int kRows = 6;
    auto* group = new AnchorLayout(m_layout->Place(Named<QGroupBox>("EraseBandGroup", "Band"), kFrame), kFrame);
    for (int index = 0; index <= kAllBandsIndex; ++index) {
        auto* button = Named<QRadioButton>("MemoriesBandButton" + QString::number(index),
                                           index == kAllBandsIndex ? "All" : QString::number(kBandMetres[index]));
        // Six buttons fill a column: index 5 lands at (34, 251) and index 6 at (102, 101).
        // Positions count from the window's corner, not the frame's. Checking the first button
        // before the connection below means that its handler isn't called.
        group->Place(button, {34 + 68 * (index / kRows), 101 + 30 * (index % kRows), 50, 20})->setChecked(index == 0);
        connect(button, &QRadioButton::toggled, this, [index](bool selected) {
            // A change of choice emits toggled twice, once from the button that loses the mark;
            // that one is ignored.
            if (selected)
                MemoriesBandButton_Action(index);
        });
    }
}

void EraseMemories::CreateAntennaButtons()
{
    constexpr QRect kFrame(200, 75, 121, 217);
    auto* group = new AnchorLayout(m_layout->Place(EraseMemoriesGrouo, kFrame), kFrame);
    group->Place(PushButton("EraseAntenna1Button", "Antenna 1", this, &EraseMemories::EraseAntenna1Button_Action),
                 {220, 122, 80, kPushButtonHeight});
    group->Place(PushButton("EraseAntenna2Button", "Antenna 2", this, &EraseMemories::EraseAntenna2Button_Action),
                 {220, 174, 80, kPushButtonHeight});
}

void EraseMemories::Event_Open()
{
    ConfigWindow::Event_Open();
    Globals.m_currentMemoriesBand = 0;
}

void EraseMemories::Event_LineChange(bool free)
{
    // This greys both antenna buttons at once, while a band can still be chosen.
    EraseMemoriesGrouo->setEnabled(free);
}

void EraseMemories::MemoriesBandButton_Action(int index)
{
    Globals.m_currentMemoriesBand = index == kAllBandsIndex ? kAllBandsCode : index;
}

void EraseMemories::Erase(char antenna)
{
    // Band index 3 with antenna 2 gives "^em032;", and all bands with antenna 1 give "^em151;".
    // Nothing is sent while the line is leased.
    WriteIfFree("^em" + ZeroPadded(Globals.m_currentMemoriesBand, 2).toLatin1() + antenna + ';');
}
