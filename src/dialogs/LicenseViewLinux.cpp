#include "dialogs/LicenseViewLinux.h"

#include "platform/AnchorLayout.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Widgets.h"

#include <QFileInfo>
#include <QToolButton>

LicenseViewLinux::LicenseViewLinux()
    : DocumentWindow("LicenseViewLinux", {680, 503}, "RtfEditField1", {13, 14, 654, 438})
{
    QToolButton* ok = Layout().Place(Named<QToolButton>("BevelButton1"), {580, 465, 80, 22}, kBottomRight);
    ok->setText("Ok");
    ok->setFocusPolicy(Qt::NoFocus);
    connect(ok, &QToolButton::clicked, this, &LicenseViewLinux::BevelButton1_Action);
}

bool LicenseViewLinux::ShowFile(const QString& path, const QString& title)
{
    const auto document = ReadWholeFile(path);
    if (!document) {
        TheDesktop().MsgBox(FileNotFoundText(QFileInfo(path).fileName()));
        return false;
    }
    LicenseViewLinux* window = Instance();
    window->setWindowTitle(title);
    window->Display(*document);
    return true;
}
