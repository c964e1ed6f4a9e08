#include "firmware/CurlDownload.h"

#include "firmware/Downloads.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "state/Globals.h"

namespace {

constexpr Duration kLongestSilence = 60s;

// Three of curl's exit codes, for the same failures where it is we who notice them.
constexpr int kWriteError = 23;
constexpr int kTimedOut = 28;
constexpr int kTooLarge = 63;

QString ErrorText(std::optional<int> exitCode)
{
    return "Error: " + QString::number(exitCode.value_or(kTimedOut));
}

} // namespace

CurlDownload::CurlDownload(Shell& shell, VersionedFilename local)
    : MyShell(shell), m_folder(Globals.m_FolderPath), m_local(std::move(local))
{
}

bool CurlDownload::Run()
{
    Globals.SetStatusText("Connecting to " + Globals.m_FirmwareServer +
                          ". Please be patient, this takes a few seconds.");
    const Shell::Result listing = Curl("--list-only", {});
    if (listing.exitCode != 0) {
        Globals.SetStatusText("Unable to connect to Quendral server. " + ErrorText(listing.exitCode));
        return false;
    }

    if (cURLGetNewVersion(QString::fromLatin1(listing.output)))
        Globals.SetStatusText("Copied " + QString::number(CopyFiles({strFileName, kReleaseNotesFile})) +
                              " files from Quendral.");
    else
        Globals.SetStatusText(kNothingNewerText);
    return !MyShell.IsClosed();
}

bool CurlDownload::cURLGetNewVersion(const QString& listing)
{
    strFileName = GetNewerListedFile(listing, m_local).value_or(QString());
    return !strFileName.isEmpty();
}

// Stops at a failure, so that the notes never describe a firmware file that didn't arrive. Each file has a run of its
// own, because curl's exit code tells only of a run's last transfer.
int CurlDownload::CopyFiles(const QStringList& names)
{
    const QObject listener;
    QObject::connect(&MyShell, &Shell::DataAvailable, &listener,
                     [this](const QByteArray& line) { MyShell_DataAvailable(QString::fromUtf8(line)); });
    int copied = 0;
    while (copied < names.size() && CopyFile(names[copied]))
        ++copied;
    return copied;
}

bool CurlDownload::CopyFile(const QString& name)
{
    Shell::Result transfer = Curl("--verbose", name);
    if (transfer.exitCode == 0 && !ReplaceFile(m_folder + name, transfer.output))
        transfer.exitCode = kWriteError;

    const bool copied = transfer.exitCode == 0;
    Globals.SetStatusText(copied ? "Copied " + Quoted(name) + " from Quendral"
                                 : "Unable to copy file " + Quoted(name) + ". " + ErrorText(transfer.exitCode));
    return copied;
}

// curl writes no file itself, so nothing incomplete ever lies in the folder. "--disable" has to come first; it keeps
// the user's own curl settings from adding to the output or sending it elsewhere.
Shell::Result CurlDownload::Curl(const QString& option, const QString& name)
{
    const QString address = "ftp://" + Globals.m_FirmwareServer + kServerDirectory + '/' + name;
    Shell::Result result =
        MyShell.Execute("curl", {"--disable", "--globoff", "--no-buffer", "--progress-bar", option, address}, m_folder,
                        kLongestSilence);
    if (result.output.size() > Shell::kMostOutput)
        result.exitCode = kTooLarge;
    return result;
}

void CurlDownload::MyShell_DataAvailable(const QString& line)
{
    const bool isProgressBar = line.contains('#');
    if (!line.isEmpty() && !isProgressBar)
        Globals.SetStatusText(line, kVerboseOnly);

    // curl's line for the connection holds a "#" too.
    if (line.contains("connected", Qt::CaseInsensitive) && !std::exchange(bConnected, true)) {
        Globals.SetStatusText("Connected to Quendral server.");
        Globals.SetStatusText("Copying files to " + Quoted(m_folder));
    }
}
