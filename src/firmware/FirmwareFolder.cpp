// The Firmware tab's folder: choosing it, finding its newest file, and checking the amplifier's version beside that.

#include "dialogs/MyMsgBoxWin.h"
#include "dialogs/MyYesWindow.h"
#include "firmware/FirmwarePage.h"
#include "link/PortPage.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Widgets.h"

#include <QDir>
#include <QKeyEvent>

namespace {

void Complain(const QString& message)
{
    TheDesktop().Beep();
    TheDesktop().MsgBox(message);
}

// False if there isn't even a place for the default folder. One that merely can't be made is as good as empty.
bool FallBackToDefaultFolder()
{
    Complain("The firmware folder path is invalid.  It will be set to the default.");
    if (QDir::home().exists()) {
        Globals.m_FolderPath = DefaultFirmwareFolder();
        QDir().mkpath(Globals.m_FolderPath);
        // The parent is what counts, as mkpath's result is ignored. cleanPath drops a trailing
        // slash, with which dir() would give the folder itself: "/home/u/fw/" has to lead to
        // "/home/u".
        if (QFileInfo(QDir::cleanPath(Globals.m_FolderPath)).dir().exists())
            return true;
    }
    Complain("Unable to create default folder.. Something appears to wrong with your hard drive!! "
             "You may be out of disk space.");
    return false;
}

// A typed path starts at the root, never at the folder that the program happens to run in.
QString TypedFolderPath(const QString& typed)
{
    // "fw" becomes "/fw".
    return AsFolderPath(typed.startsWith('/') ? typed : '/' + typed);
}

} // namespace

// Settles on a folder first, then picks the newest file from the names in it. If no folder can be
// had, it returns early, and the label, the button and m_newest stay as they were.
void FirmwarePage::Checklocalfiles()
{
    if (!QFileInfo(Globals.m_FolderPath).isDir() && !FallBackToDefaultFolder())
        return;
    FolderPath->setText(Globals.m_FolderPath);

    m_newest = GetNewestVersion(QDir(Globals.m_FolderPath).entryList());
    // HasRequiredFiles looks at m_newest, so the search above has to come first.
    MCUavailableText->setText(HasRequiredFiles() ? m_newest.Revision() : "missing");
    SendZEPHButton->setEnabled(HasRequiredFiles());
}

void FirmwarePage::DefaultButton_Action()
{
    if (QDir::home().exists()) {
        Globals.m_FolderPath = DefaultFirmwareFolder();
        FolderPath->setText(Globals.m_FolderPath);
    }
    Checklocalfiles();
    // The timer lets this handler return before the exchange with the amplifier begins.
    ZEPHVersionsTimer.StartOnce();
}

void FirmwarePage::BrowseButton_Action()
{
    if (const auto folder = TheDesktop().ChooseFolder("Firmware Folder", Globals.m_FolderPath))
        Globals.m_FolderPath = AsFolderPath(*folder);
    Checklocalfiles();
}

bool FirmwarePage::FolderPath_KeyDown(const QKeyEvent& key)
{
    const bool isTab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    // An unchanged path is left alone, so that merely passing through the field raises no
    // question.
    if ((isTab || IsReturnKey(key)) && FolderPath->text() != Globals.m_FolderPath)
        CheckFolderPath();
    // Sent after the check, so the path is settled before the field gives up the focus.
    if (IsReturnKey(key))
        emit FolderEntered();
    return IsReturnKey(key);
}

void FirmwarePage::CheckFolderPath()
{
    QString typed = FolderPath->text();
    // Empty text is ruled out first, because TypedFolderPath would turn it into the root, which
    // exists.
    if (!typed.isEmpty() && QFileInfo(TypedFolderPath(typed)).isDir()) {
        Globals.m_FolderPath = TypedFolderPath(typed);
        return;
    }

    // An empty path is turned down even after a yes. Either way the field returns to the folder in
    // use.
    if (!MyYesWindow::Ask("The folder path entered does not exist\nDo you want to create this folder?", typed) ||
        typed.isEmpty()) {
        FolderPath->setText(Globals.m_FolderPath);
        return;
    }

    // A backslash would otherwise become part of a name: "fw\new" is taken as "/fw/new".
    const QString folder = TypedFolderPath(typed.replace('\\', '/'));
    if (!QDir().mkpath(folder)) {
        MyMsgBox("Cannot create folder!\nInvalid Path!");
        return;
    }
    // Set only now that the folder exists, or Checklocalfiles would fall back to the default.
    Globals.m_FolderPath = folder;
    Checklocalfiles();
}

void FirmwarePage::GetRevButton_Action()
{
    // Stays disabled until the port page reports VersionsChecked, which the constructor connects
    // to enabling it again.
    GetRevButton->setEnabled(false);
    Checklocalfiles();
    ZEPHVersionsTimer.StartOnce();
}

void FirmwarePage::ZEPHVersionsTimer_Action()
{
    m_transport.WhenFree(this, [this] { m_portPage.CheckZEPHVersions(); });
}
