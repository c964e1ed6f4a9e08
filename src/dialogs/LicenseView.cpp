#include "dialogs/LicenseView.h"

#include "platform/AnchorLayout.h"
#include "platform/Desktop.h"
#include "platform/Widgets.h"
#include "state/Globals.h"

#include <QKeyEvent>

LicenseView::LicenseView() : DocumentWindow("LicenseView", {765, 503}, "TextArea1", {13, 14, 739, 438})
{
    setFixedSize(size());
    Layout().Place(PushButton("PushButton1", "Close", this, &LicenseView::PushButton1_Action),
                   {654, 466, 80, kPushButtonHeight}, kBottomRight);
    OnKeyDown(*this, [this](const QKeyEvent& key) { return key.key() == Qt::Key_Escape && close(); });
}

void LicenseView::Event_Open()
{
    setWindowTitle("ZEPH License Agreement");
    CentreOnMainWindow();
    if (const auto document = ReadHelpDocument(Globals.fileToDisplay)) {
        Display(*document);
        return;
    }
    TheDesktop().MsgBox(FileNotFoundText(Globals.fileToDisplay));
    close();
}
