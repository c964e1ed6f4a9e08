// The Firmware tab's other download, through our own FTP client instead of curl. No control starts its timer.

#include "firmware/Downloads.h"
#include "firmware/FirmwarePage.h"
#include "link/RadioState.h"
#include "platform/Desktop.h"
#include "platform/Text.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The listing of the server's firmware directory. If there is none, the user has been told why.
std::optional<QString> ListServer(FTP& ftp)
{
    // Once the visit is closed the steps fail for that reason alone, so no box is opened then.
    const auto complain = [&ftp](const QString& message) {
        if (!ftp.IsClosed())
            TheDesktop().MsgBox(message);
    };
    std::optional<QString> listing;
    // Each step runs only if the one before it succeeded, so the user gets one message at most,
    // for the first failure.
    if (!ftp.FTPLogon())
        complain("Logon to Quendral FTP server failed");
    else if (!ftp.FTPChangeDir(kServerDirectory))
        complain("Could not find " + kServerDirectory + " directory on Quendral server");
    else if (listing = ftp.FTPGetDirectory(); !listing)
        complain("Error getting directory listing from ftp server.");
    return listing;
}

void CopyNewerFiles(FTP& ftp, const QString& listing, const VersionedFilename& local)
{
    // A copy, because the fetches below handle events, and the setting can change before the last
    // message names the folder.
    const QString folder = Globals.m_FolderPath;
    ftp.Session->SetLocalDirectoryPathName(folder);
    const auto firmwareFiles = ftp.FTPGetNewHexVersion(listing, local);
    if (!firmwareFiles) {
        Globals.SetStatusText(kNothingNewerText);
        return;
    }
    // A good firmware file and the notes make 2; if the notes fail, it stays at 1.
    const int count = *firmwareFiles + (ftp.FTPGetFile(kReleaseNotesFile) ? 1 : 0);
    Globals.SetStatusText("Copied " + QString::number(count) + " files from Quendral to " + Quoted(folder));
}

} // namespace

void FirmwarePage::FTPTimer_Action()
{
    // The job ends by identifying the amplifier, so it waits until nobody else is using the line.
    m_transport.WhenFree(this, [this] { DoMacDownload(); });
}

void FirmwarePage::DoMacDownload()
{
    if (const auto listing = ListServer(m_ftp)) {
        CopyNewerFiles(m_ftp, *listing, m_newest);
        m_ftp.FTPLogoff();
        // Makes the file just fetched the newest one, and shows its revision as available.
        Checklocalfiles();

        const bool identified = RadioState(m_transport).Refresh();
        // Judges by the last identification, so it has to follow Refresh.
        if (!RefuseOtherDevice("ZEPH100")) {
            Globals.SetStatusText(RadioState::StatusText());
            MCUinstalledText->setText(identified ? Globals.m_strMcuVersion : "--");
        }
    }
    CopyNewFilesButton->setEnabled(true);
    SendZEPHButton->setEnabled(true);
}
