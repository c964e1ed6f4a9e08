#include "ftp/FTPStatusClass.h"

#include "ftp/FTPTexts.h"
#include "platform/Text.h"

namespace {

void Show(const QString& text)
{
    FTPHooks.setStatusText(text, false);
}

void ShowIfVerbose(const QString& text)
{
    FTPHooks.setStatusText(text, true);
}

} // namespace

QString FTPConnectNotice()
{
    return "Connecting to " + FTPHooks.serverName() + ". Please be patient, this takes a few seconds.";
}

void FTPStatusClass::Error_FTP(const QString& message)
{
    FTPHooks.finished(true);
    ShowIfVerbose(message);
}

void FTPStatusClass::Successful_FTP(const QString& message)
{
    FTPHooks.finished(false);
    const QByteArray text = message.toUtf8();
    if (SameText(text, FTPText::kFileTransferred))
        Show("Copied " + Quoted(FTPHooks.fileName()) + " from Quendral");
    else if (SameText(text, FTPText::kLoggedOn))
        Show(message);
    else if (SameText(text, FTPText::kLoggedOff))
        Show("Ready");
    else
        ShowIfVerbose(message);
}

void FTPStatusClass::Response_FTP(const QString& line)
{
    if (line.startsWith("RETR", Qt::CaseInsensitive) && FTPHooks.noteRetrieval())
        Show("Copying files to " + Quoted(FTPHooks.folderPath()));
    else if (!line.isEmpty())
        ShowIfVerbose(line);
}

void FTPStatusClass::Status_FTP(const QString& text)
{
    if (SameText(text.toUtf8(), FTPConnectNotice().toUtf8()))
        Show(text);
    else
        ShowIfVerbose(text);
}

QString FTPStatusClass::FormatBytes(qint64 count)
{
    constexpr double kKilobyte = 1024;
    constexpr double kMegabyte = kKilobyte * kKilobyte;
    if (count > kMegabyte)
        return QString::number(count / kMegabyte, 'f', 1) + " MB";
    if (count > kKilobyte)
        return QString::number(count / kKilobyte, 'f', 0) + " KB";
    return QString::number(count) + " bytes";
}
