// The Firmware tab's "Copy New Files from Quendral": the download, then a fresh look at the folder and the amplifier.

#include "firmware/CurlDownload.h"
#include "firmware/FirmwarePage.h"
#include "link/RadioState.h"

#include <QLabel>
#include <QPushButton>

void FirmwarePage::CopyNewFilesButton_Action()
{
    CopyNewFilesButton->setEnabled(false);
    // Pressed in the middle of an identification, the download would hold that up and then talk across it.
    m_transport.WhenFree(this, [this] {
        Checklocalfiles();
        DoDownload();
        CopyNewFilesButton->setEnabled(true);
    });
}

void FirmwarePage::DoDownload()
{
    if (!CurlDownload(MyShell, m_newest).Run())
        return;
    Checklocalfiles();

    const bool identified = RadioState(m_transport).Refresh();
    if (RefuseOtherDevice("ZEPH100"))
        return;
    if (Globals.m_FirmwareStatus != FirmwareStatus::Main)
        Globals.SetStatusText(RadioState::StatusText());
    MCUinstalledText->setText(identified ? Globals.m_strMcuVersion : "--");
    if (identified)
        SendZEPHButton->setEnabled(true);
    Globals.SetStatusText("Ready");
}
