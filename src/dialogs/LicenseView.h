// LicenseView: shows the help folder's document that Globals.fileToDisplay names when the window opens.
#pragma once

#include "dialogs/DocumentWindow.h"

class LicenseView : public DocumentWindow, public SingleInstance<LicenseView> {
    Q_OBJECT

public:
    LicenseView();

protected:
    // Reports a missing document and closes the window.
    void Event_Open() override;

private:
    void PushButton1_Action() { close(); }
};
