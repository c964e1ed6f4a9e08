/*
 * Shows the power-cycling instructions and polls the line once a second until the amplifier is
 * identified. Opening the window starts the timer, and a tick that finds the line free runs one
 * identification. Cancel, Escape and success all close the window, and Event_Close turns
 * m_answered into one of the two signals.
 */
#include "firmware/PrepareZEPH.h"

#include "link/RadioState.h"
#include "platform/AnchorLayout.h"
#include "platform/Widgets.h"

#include <QKeyEvent>

namespace {

constexpr QSize kWindowSize(470, 325);
constexpr auto kInstructions = "\n\n\nConnect your ZEPH100 to serial port\n\n"
                               "Turn your ZEPH100 off for at least 10 seconds\n\nTurn your ZEPH100 on again";

} // namespace

PrepareZEPH::PrepareZEPH(Transport& transport)
    : Window("PrepareZEPH", Qt::Dialog | Qt::WindowCloseButtonHint), m_transport(transport)
{
    setWindowTitle("Prepare ZEPH to Receive Firmware");
    setFixedSize(kWindowSize);
    auto* layout = new AnchorLayout(this, kWindowSize);
    layout->Place(PlainLabel("ResetLabel", kInstructions), {20, 21, 312, 142})->setAlignment(Qt::AlignTop);
    layout->Place(PushButton("PrepareCancelButton", "Cancel", this, &PrepareZEPH::PrepareCancelButton_Action),
                  {370, 285, 80, kPushButtonHeight});
    OnKeyDown(*this, [this](const QKeyEvent& key) { return key.key() == Qt::Key_Escape && close(); });
    connect(&Timer1, &Timer::Action, this, &PrepareZEPH::Timer1_Action);
}

void PrepareZEPH::Event_Open()
{
    CentreOnMainWindow();
    show();
    Timer1.StartRepeating();
}

void PrepareZEPH::Timer1_Action()
{
    // The identification holds the lease and handles events: the next tick, or Cancel, can come in the middle of it.
    if (m_transport.IsLeased())
        return;
    // Refresh handles events, so the window may be gone when it returns. The pointer is then null,
    // and has to be tested before any member is used.
    const QPointer<PrepareZEPH> self(this);
    RadioState(m_transport).Refresh();
    if (!self || IsClosed() || Globals.m_FirmwareStatus == FirmwareStatus::Unknown)
        return;
    // Set before close(), because Event_Close reads it to choose the signal.
    m_answered = true;
    close();
}

void PrepareZEPH::Event_Close()
{
    Timer1.Stop();
    if (m_answered)
        emit Answered();
    else
        emit GivenUp();
}
