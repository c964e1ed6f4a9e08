// PrepareZEPH: asks the user to switch a silent amplifier off and on again, and waits until it answers.
#pragma once

#include "platform/Timer.h"
#include "platform/Window.h"

class Transport;

class PrepareZEPH : public Window, public SingleInstance<PrepareZEPH> {
    Q_OBJECT

public:
    explicit PrepareZEPH(Transport& transport);

signals:
    // One of the two, as the window closes.
    void Answered();
    void GivenUp();

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void PrepareCancelButton_Action() { close(); }
    void Timer1_Action();

    Transport& m_transport;
    Timer Timer1{1000ms};
    bool m_answered = false;
};
