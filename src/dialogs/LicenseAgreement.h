// LicenseAgreement: the window that asks the user, at the first start, to accept the licence.
#pragma once

#include "dialogs/DocumentWindow.h"
#include "platform/Timer.h"

class LicenseAgreement : public DocumentWindow, public SingleInstance<LicenseAgreement> {
    Q_OBJECT

public:
    LicenseAgreement();

    // Shows the agreement modally. True only if the licence was there to read and the user pressed Yes.
    static bool Ask();

    // Says that the program can't run without the licence, and quits.
    static void QuitForMissingLicense();

signals:
    void Agreed();

protected:
    void Event_Open() override;

private:
    void PushButton1_Action();
    void PushButton2_Action() { Timer1.StartOnce(); }
    void Timer1_Action();

    Timer Timer1{250ms};
    bool kill = false; // The licence is missing.
};
