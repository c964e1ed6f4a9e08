/*
 * Warns the user and then sends the command that resets the amplifier's configuration, which needs
 * a free line.
 */
#include "config/ResetConfig.h"

#include "platform/Widgets.h"

ResetConfig::ResetConfig(Transport& transport)
    : ConfigWindow("ResetConfig", "Reset to Factory Default Configuration", {384, 189}, transport),
      ResetButton(PushButton("ResetButton", "Reset Configuration", this, &ResetConfig::ResetButton_Action))
{
    QLabel* warning =
        PlainLabel("ResetLabel",
                   "Click Reset Configuration to erase all ATU memories and reset to factory default configuration.\n\n"
                   "Reset Configuration is not reversible. Consider saving this configuration first.");
    warning->setWordWrap(true);
    m_layout->Place(warning, {20, 21, 352, 102})->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPushButton* closeButton = PushButton("ResetCloseButton", "Close", this, &ResetConfig::ResetCloseButton_Action);
    m_layout->Place(closeButton, {284, 149, 80, kPushButtonHeight})->setFocus();
    m_layout->Place(ResetButton, {139, 149, 133, kPushButtonHeight});
    // Return and Escape both mean Close, so a reset can't be started by a stray press of either
    // key.
    SetKeyButtons(closeButton, closeButton);
}

void ResetConfig::Event_LineChange(bool free)
{
    ResetButton->setEnabled(free);
}

void ResetConfig::ResetButton_Action()
{
    // If the line is leased, nothing is written and the window stays open for another try. The
    // command has no reply, so closing means that it was written, not that the reset is done.
    if (WriteIfFree("^ec;"))
        close();
}
