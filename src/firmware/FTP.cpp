/*
 * Runs the steps of an FTP visit one at a time and turns the end of each operation into a return
 * value. Start clears two global flags and launches the operation; Await then handles events until
 * FTPDone is set or Close has been called, and FTPError decides the result. FTPLogon has to come
 * first, because it creates the session that the other steps use without a check.
 * FTPGetNewHexVersion builds on these steps: it picks a newer name from the listing, fetches that
 * file and verifies it.
 */
#include "firmware/FTP.h"

#include "firmware/MCULoader.h"
#include "platform/Text.h"
#include "state/Globals.h"

#include <QFile>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr int kTimeoutSeconds = 60;
constexpr int kAttempts = 3;

} // namespace

void FTP::Start(void (FTPSessionClass::*operation)())
{
    // Cleared before the launch, or Await would take the flags of the previous operation for the
    // end of this one.
    Globals.FTPDone = Globals.FTPError = false;
    if (!m_closed)
        (*Session.*operation)();
}

// The wait needs no bound: the session's own timer ends an operation that hears nothing.
bool FTP::Await(void (FTPSessionClass::*operation)())
{
    Start(operation);
    WaitUntil([this] { return Globals.FTPDone || m_closed; });
    // A wait that Close broke off leaves FTPDone false, and so counts as a failure.
    return Globals.FTPDone && !Globals.FTPError;
}

void FTP::Close()
{
    m_closed = true;
    // Close can come before the first logon, when there is no session yet.
    if (Session)
        Session->EndFTPSession({});
}

bool FTP::FTPLogon()
{
    const QUrl server("ftp://" + Globals.m_FirmwareServer);
    Session = std::make_unique<FTPSessionClass>();
    Session->SetLoginInfo(server.host(), "anonymous", Globals.m_FirmwareServerPassword);
    // A port in the server setting wins; without one, port() hands back its argument, the
    // session's own default.
    Session->CommandPort = static_cast<quint16>(server.port(Session->CommandPort));
    Session->SetStatusReporting(true);
    Session->SetTimeoutSeconds(kTimeoutSeconds);
    return Await(&FTPSessionClass::Logon);
}

bool FTP::FTPChangeDir(const QString& path)
{
    Session->SetServerDirectoryPathName(path);
    return Await(&FTPSessionClass::ChangeDir);
}

std::optional<QString> FTP::FTPGetDirectory()
{
    Session->UseNameList = true;
    if (!Await(&FTPSessionClass::GetDirList))
        return std::nullopt;
    // The pairs go first, or each would become two line ends: "a\r\nb\rc" turns into "a\nb\nc".
    return QString(Session->DirectoryFileList).replace("\r\n", "\n").replace('\r', '\n');
}

bool FTP::FTPGetFile(const QString& name)
{
    Globals.FTPFile = name;
    Session->AddFileName(name);
    return Await(&FTPSessionClass::GetSingleFile);
}

void FTP::FTPLogoff()
{
    Start(&FTPSessionClass::Logoff);
}

bool FTP::FTPGetNewVersion(const QString& listing, const VersionedFilename& local)
{
    const auto newer = GetNewerListedFile(listing, local);
    strFileName = newer.value_or(strFileName);
    return newer.has_value();
}

bool FTP::FTPHexVerify() const
{
    const QString path = Session->GetLocalDirectoryPathName() + strFileName;
    if (MCULoader::Verify(path)) {
        Globals.SetStatusText(Quoted(strFileName) + " verification succeeded", kVerboseOnly);
        return true;
    }

    Globals.SetStatusText(Quoted(strFileName) + " verification failed");
    // errno is read straight after a failed unlink, before another call can change it; 0 stands
    // for success.
    if (const int error = unlink(QFile::encodeName(path)) == 0 ? 0 : errno)
        Globals.SetStatusText("Delete failed on " + Quoted(strFileName) + ". Error " + QString::number(error) + '.');
    else
        Globals.SetStatusText("Deleted file " + Quoted(strFileName));
    return false;
}

std::optional<int> FTP::FTPGetNewHexVersion(const QString& listing, const VersionedFilename& local)
{
    if (!FTPGetNewVersion(listing, local))
        return std::nullopt;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const bool arrived = FTPGetFile(strFileName);
        // The check could open a message box, now that nobody is there to see it.
        if (!arrived && m_closed) {
            // Removed here, because the check that otherwise deletes a damaged file is skipped.
            QFile::remove(Session->GetLocalDirectoryPathName() + strFileName);
            break;
        }
        // Checked in any case, so that what a failed transfer leaves behind is deleted too.
        if (FTPHexVerify() && arrived)
            return 1;
    }
    Globals.SetStatusText("Unable to copy file " + Quoted(strFileName));
    // Zero says that there was a newer file but it didn't arrive; an empty result says that there
    // was none.
    return 0;
}
