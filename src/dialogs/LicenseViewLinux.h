// LicenseViewLinux: the window for any RTF document, such as the release notes. It loads nothing by itself.
#pragma once

#include "dialogs/DocumentWindow.h"

class LicenseViewLinux : public DocumentWindow, public SingleInstance<LicenseViewLinux> {
    Q_OBJECT

public:
    LicenseViewLinux();

    // Shows the file in the open window, or in a new one. If it is missing or unreadable, says so in a message box,
    // leaves the window alone and gives false.
    static bool ShowFile(const QString& path, const QString& title);

protected:
    void Event_Open() override { CentreOnMainWindow(); }

private:
    void BevelButton1_Action() { close(); }
};
