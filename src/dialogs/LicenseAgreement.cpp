#include "dialogs/LicenseAgreement.h"

#include "platform/AnchorLayout.h"
#include "platform/Desktop.h"
#include "platform/Widgets.h"

#include <QApplication>

// The main window hasn't appeared yet: this one stands alone, and its closing must not end the program.
LicenseAgreement::LicenseAgreement()
    : DocumentWindow("LicenseAgreement", {765, 503}, "TextArea1", {15, 35, 735, 385}, nullptr)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle("Software License Agreement");

    QLabel* request = PlainLabel(
        "StaticText1", "Please read the following License Agreement.  Scroll down to see the rest of the agreement.");
    Layout().Place(request, {42, 7, 680, 20})->setAlignment(Qt::AlignCenter);
    QLabel* question =
        PlainLabel("StaticText2", "Do you accept all the terms of the preceding License Agreement?  If you choose No, "
                                  "the program will close.  To use this software, you must accept this agreement.");
    Layout().Place(question, {42, 426, 680, 40}, kBottomLeft)->setWordWrap(true);
    Layout().Place(PushButton("PushButton1", "Yes", this, &LicenseAgreement::PushButton1_Action),
                   {558, 466, 80, kPushButtonHeight}, kBottomRight);
    Layout().Place(PushButton("PushButton2", "No", this, &LicenseAgreement::PushButton2_Action),
                   {650, 466, 80, kPushButtonHeight}, kBottomRight);
    connect(&Timer1, &Timer::Action, this, &LicenseAgreement::Timer1_Action);
}

bool LicenseAgreement::Ask()
{
    LicenseAgreement* window = Instance();
    if (!window)
        return false;
    bool agreed = false;
    const QObject listener;
    connect(window, &LicenseAgreement::Agreed, &listener, [&agreed] { agreed = true; });
    window->ShowModal();
    return agreed;
}

void LicenseAgreement::QuitForMissingLicense()
{
    TheDesktop().MsgBox(FileNotFoundText(kLicenseFile) + "\nThe HELP folder must be in the same\n"
                                                         "location as the ZEPH Utility app.");
    if (LicenseAgreement* window = Existing())
        window->close();
    QApplication::quit();
}

void LicenseAgreement::Event_Open()
{
    CentreOnScreen();
    if (const auto license = ReadHelpDocument(kLicenseFile)) {
        Display(*license);
        return;
    }
    kill = true;
    HideWheel();
    Timer1.StartOnce();
}

void LicenseAgreement::PushButton1_Action()
{
    if (!kill)
        emit Agreed();
    Timer1.StartOnce();
}

void LicenseAgreement::Timer1_Action()
{
    if (kill)
        QuitForMissingLicense();
    else
        close();
}
