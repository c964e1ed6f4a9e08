/*
 * Builds the Firmware tab and joins its buttons, its timers and the port page's signal to their
 * handlers. The constructor makes the widgets that the members keep, and the group functions then
 * place them beside a few that nothing else needs. The version check is put off to a timer, so a
 * button's handler returns before it begins. Stop ends or drops such work when the window closes,
 * and RefuseOtherDevice is the test that the downloads share after an identification.
 */
#include "firmware/FirmwarePage.h"

#include "dialogs/LicenseViewLinux.h"
#include "link/PortPage.h"
#include "platform/Desktop.h"
#include "platform/EditMenu.h"
#include "platform/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>

// Members are set up in the order of their declaration, not of this list. m_loader takes the
// transport and the label MCUinstalledText in its own initializer, so both have to stay declared
// before it.
FirmwarePage::FirmwarePage(Transport& transport, PortPage& portPage)
    : StatusField(Named<QPlainTextEdit>("StatusField")), MCUinstalledText(PlainLabel("MCUinstalledText", "??.??")),
      m_transport(transport), m_portPage(portPage), FolderPath(Named<QLineEdit>("FolderPath")),
      MCUavailableText(PlainLabel("MCUavailableText", "missing")),
      GetRevButton(PushButton("GetRevButton", "Check Versions Now", this, &FirmwarePage::GetRevButton_Action)),
      CopyNewFilesButton(PushButton("CopyNewFilesButton", "Copy New Files from Quendral", this,
                                    &FirmwarePage::CopyNewFilesButton_Action)),
      SendZEPHButton(
          PushButton("SendZEPHButton", "Send Firmware to ZEPH100", this, &FirmwarePage::SendZEPHButton_Action))
{
    StatusField->setAccessibleName("Status log");
    StatusField->setReadOnly(true);
    // A read-only field has no use for an undo history, which would only hold on to the text.
    StatusField->setUndoRedoEnabled(false);
    StatusField->setLineWrapMode(QPlainTextEdit::NoWrap);
    AttachEditMenu(*StatusField);

    // The widgets were made without a parent; placing them in this layout gives them to the page,
    // which then deletes them.
    auto* layout = new QGridLayout(this);
    layout->addWidget(FolderGroup(), 0, 0, 1, 2);
    layout->addWidget(DownloadGroup(), 1, 0);
    layout->addWidget(VersionsGroup(), 1, 1);
    layout->addWidget(StatusField, 2, 0, 1, 2);
    // Spare width goes to the versions, spare height to the log.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    connect(&ZEPHVersionsTimer, &Timer::Action, this, &FirmwarePage::ZEPHVersionsTimer_Action);
    connect(&FTPTimer, &Timer::Action, this, &FirmwarePage::FTPTimer_Action);
    connect(&SendAllTimer, &Timer::Action, this, &FirmwarePage::SendAllTimer_Action);
    // The counterpart of GetRevButton_Action: without this, the button would stay disabled after
    // its first use.
    connect(&portPage, &PortPage::VersionsChecked, this, [this] { GetRevButton->setEnabled(true); });
}

QGroupBox* FirmwarePage::FolderGroup()
{
    FolderPath->setAccessibleName("Firmware folder");
    FolderPath->setFixedHeight(kPushButtonHeight);
    OnKeyDown(*FolderPath, [this](const QKeyEvent& key) { return FolderPath_KeyDown(key); });

    auto* group = new QGroupBox("Folder Location");
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel("Local folder for firmware files:"), 0, 0, 1, 3);
    grid->addWidget(FolderPath, 1, 0);
    grid->addWidget(PushButton("DefaultButton", "Default", this, &FirmwarePage::DefaultButton_Action), 1, 1);
    grid->addWidget(PushButton("BrowseButton", "Browse...", this, &FirmwarePage::BrowseButton_Action), 1, 2);
    return group;
}

QGroupBox* FirmwarePage::DownloadGroup()
{
    auto* group = new QGroupBox("Check for New Files");
    auto* column = new QVBoxLayout(group);
    // Pushes the button down to the lower edge of the group.
    column->addStretch();
    column->addWidget(CopyNewFilesButton);
    return group;
}

QGroupBox* FirmwarePage::VersionsGroup()
{
    for (QLabel* version : {MCUinstalledText, MCUavailableText}) {
        // font() gives no access for changes, so a copy is altered and set.
        QFont font = version->font();
        font.setBold(true);
        version->setFont(font);
    }

    auto* group = new QGroupBox("Firmware Versions");
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel("Installed in ZEPH100"), 0, 0, Qt::AlignCenter);
    grid->addWidget(new QLabel("Available"), 0, 1, Qt::AlignCenter);
    grid->addWidget(MCUinstalledText, 1, 0, Qt::AlignCenter);
    grid->addWidget(MCUavailableText, 1, 1, Qt::AlignCenter);
    grid->addWidget(GetRevButton, 2, 0);
    grid->addWidget(SendZEPHButton, 2, 1);
    return group;
}

bool FirmwarePage::ShowReleaseNotes()
{
    SetPushButtonHeights(*window());
    // The name is simply appended, so the folder path has to end in a slash.
    return LicenseViewLinux::ShowFile(Globals.m_FolderPath + kReleaseNotesFile, "ZEPH100 Firmware Release Notes");
}

void FirmwarePage::Stop()
{
    // The timers come first, so that neither starts a job while the downloads are being ended.
    // Closing the FTP visit also ends a wait that is still running in Await.
    ZEPHVersionsTimer.Stop();
    SendAllTimer.Stop();
    MyShell.Close();
    m_ftp.Close();
}

// True, and said so, if the last identification found the main firmware of another device.
bool FirmwarePage::RefuseOtherDevice(const QString& model)
{
    // With no main firmware running there is no model to judge, so a device in its boot loader
    // isn't refused here. The caller has to identify the device first, because both tests use what
    // was found then.
    if (Globals.m_FirmwareStatus != FirmwareStatus::Main || RadioState::isZEPH())
        return false;
    TheDesktop().MsgBox("Connected device does not appear\n to be an Quendral " + model);
    Globals.SetStatusText("Connected device does not appear to be an Quendral " + model);
    // No revision, the plain title and false for `enable`: listeners are to treat the device as
    // not identified.
    emit Refused("N/A", PlainTitle(), false);
    return true;
}
