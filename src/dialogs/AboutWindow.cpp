#include "dialogs/AboutWindow.h"

#include "dialogs/LicenseView.h"
#include "platform/AnchorLayout.h"
#include "platform/Version.h"
#include "platform/Widgets.h"
#include "resources/Pictures.h"
#include "state/Globals.h"

#include <QGroupBox>

AboutWindow::AboutWindow()
    : Window("AboutWindow", Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle("About");
    auto* layout = new AnchorLayout(this, QSize(398, 213));
    setFixedSize(size());

    const QRect frame(20, 20, 358, 141);
    auto* framed = new AnchorLayout(layout->Place(Named<QGroupBox>("GroupBox1"), frame), frame);
    const std::tuple<QString, QString, QRect> lines[] = {
        {"StaticText1", "Quendral ZEPH Utility", {20, 34, 358, 20}},
        {"StaticText2", "Revision " + ShortVersion(), {127, 54, 144, 20}},
        {"StaticText4", "Copyright © Quendral", {20, 74, 358, 20}},
        {"StaticText3", "All rights reserved", {92, 94, 214, 20}},
        {"StaticText5", "Linux version by the ZEPH Utility developers", {40, 114, 319, 19}},
        {"StaticText6", "Written by the ZEPH Utility developers", {40, 133, 319, 20}},
    };
    for (const auto& [name, text, place] : lines)
        framed->Place(PlainLabel(name, text), place)->setAlignment(Qt::AlignCenter);
    framed->Place(PlainLabel("Canvas1"), {37, 34, 51, 51})->setPixmap(icon48());

    layout->Place(PushButton("PushButton1", "View License Agreement", this, &AboutWindow::PushButton1_Action),
                  {20, 176, 182, kPushButtonHeight});
    QPushButton* ok = PushButton("PushButton2", "OK", this, &AboutWindow::PushButton2_Action);
    layout->Place(ok, {292, 176, 86, kPushButtonHeight})->setDefault(true);
    OnKeyDown(*this, [this](const QKeyEvent& key) { return IsReturnKey(key) && close(); });
}

void AboutWindow::mouseReleaseEvent(QMouseEvent*)
{
    if (m_pressed)
        close();
}

void AboutWindow::PushButton1_Action()
{
    Globals.fileToDisplay = kLicenseFile;
    if (LicenseView* license = LicenseView::Instance()) {
        license->setWindowTitle("ZEPH Utility License Agreement");
        license->Show();
    }
}
