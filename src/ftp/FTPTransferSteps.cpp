// The step machines for listings and files, and the fragments that they share.
#include "ftp/FTPDataSocket.h"
#include "ftp/FTPNames.h"
#include "ftp/FTPSessionClass.h"
#include "ftp/FTPTexts.h"
#include "platform/Text.h"

#include <QRegularExpression>

namespace {

using FTPText::kGetFileStatus;
constexpr auto kSendFileStatus = "Send file ";
constexpr auto kListStatus = "Get full directory list for ";

} // namespace

std::filesystem::path FTPSessionClass::LocalFileFor(const QString& name) const
{
    if (FileUse() == FTPFileUse::Send)
        return LocalPath(LocalDirectory + name);
    return LocalPath(LocalDirectory) / LocalPath(name);
}

// A 257 reply gives the path in quotes, with any quote inside it doubled.
void FTPSessionClass::ReadWorkingDirectory()
{
    static const QRegularExpression kQuoted(R"("((?:[^"]|"")*+))");
    CurrentWorkingDirectory = kQuoted.match(m_replyLine).captured(1).replace("\"\"", "\"");
}

FTPAction FTPSessionClass::SendType()
{
    return Send("TYPE", "TYPE " + FTPTransferType, "Change transfer type.");
}

FTPAction FTPSessionClass::SendAsciiType()
{
    return Send("TYPE", "TYPE A", "Change transfer type to ASCII.");
}

// The command is the verb and the name of the data socket's file, which the status may name too.
FTPAction FTPSessionClass::SendForFile(const QString& verb, const QString& status, bool statusNamesFile)
{
    return [=, this] {
        const QString name = DataSocket->GetFileName();
        NextFTPStep(verb, verb + ' ' + name, statusNamesFile ? status + name : status);
    };
}

FTPAction FTPSessionClass::SendStor()
{
    return SendForFile("STOR", kSendFileStatus, true);
}

FTPAction FTPSessionClass::WithNextFile(const FTPAction& action)
{
    return [=, this] {
        if (DataSocket->PutFileName(GetNextFileName()))
            action();
    };
}

FTPAction FTPSessionClass::NextFileOrQuit(const QString& step)
{
    if (GetFileCount() < 0)
        return Quit();
    return [=, this] {
        AdvanceActivePort();
        JumpTo(step);
    };
}

// The server's last reply and the close of the data connection come in either order, and it takes both.
FTPSteps FTPSessionClass::ReceiveSteps(const QString& step, const QString& endStep, const QString& status,
                                       const FTPAction& done)
{
    const auto allSent = [=, this] {
        if (DataSocket->Begin())
            JumpTo(endStep);
    };
    return {
        {step, {150, 125}, [this] { std::ignore = DataSocket->Begin(); }},
        {step, {226}, allSent},
        {endStep, {200}, DataSocket->IsComplete() ? done : Send(endStep, "FORCENOOP", status)},
    };
}

// From the reply to PWD to the end of the listing. `expect` tells the data socket what the listing is for.
FTPSteps FTPSessionClass::ListSteps(const QString& command, const std::function<bool()>& expect, const FTPAction& done)
{
    const auto list = [=, this] {
        ReadWorkingDirectory();
        if (expect())
            NextFTPStep("LIST", command, kListStatus + CurrentWorkingDirectory);
    };
    return FTPSteps{{"PWD", {257}, list}} +
           ReceiveSteps("LIST", "LISTEND", kListStatus + CurrentWorkingDirectory, done);
}

FTPSteps FTPSessionClass::KeptListSteps(const QString& firstStep, const FTPAction& done)
{
    const QString command = QString(UseNameList ? "NLST" : "LIST") + (ShowInvisible ? " -a" : "");
    const auto keep = [this] { return DataSocket->SetKeptList(); };
    const FTPSteps opening{
        {firstStep, {200}, OpenData()},
        {"NEXT", {200}, SendPwd("PWD")},
    };
    return opening + DataSteps(Jump("NEXT")) + ListSteps(command, keep, done);
}

FTPSteps FTPSessionClass::DataThenTypeSteps(const QString& firstStep, const QString& nextStep)
{
    return FTPSteps{{firstStep, {200}, OpenData()}} + DataSteps(SendType()) + FTPSteps{{"TYPE", {200}, Jump(nextStep)}};
}

FTPSteps FTPSessionClass::GetSteps(const QString& firstStep, const FTPAction& done)
{
    const FTPAction retrieve = SendForFile("RETR", kGetFileStatus, false);
    const FTPAction restart = [this] { SendRest(kGetFileStatus); };
    const FTPSteps request{
        {"GETFILE", {200}, WithNextFile(FileUse() == FTPFileUse::FetchRest ? restart : retrieve)},
        {"REST", {350}, retrieve},
    };
    return DataThenTypeSteps(firstStep, "GETFILE") + request + ReceiveSteps("RETR", "FILEEND", kGetFileStatus, done);
}

void FTPSessionClass::SendRest(const QString& status)
{
    m_offsetIsPending = true;
    NextFTPStep("REST", "REST " + QString::number(RestartByteCount), status);
}

FTPSteps FTPSessionClass::StoreSteps(const FTPAction& done)
{
    // A server that is done before all was sent doesn't have the file.
    const FTPAction refuse = [this] { RefuseReply(); };
    return {
        {"STOR", {150, 125}, [this] { std::ignore = DataSocket->Begin(); }},
        {"STOR", {226, 250}, DataSocket->IsComplete() ? done : refuse},
    };
}

FTPSteps FTPSessionClass::PutSingleSteps(const FTPAction& fileIsOpen)
{
    const FTPSteps opening{
        {"START", {}, SendType()},
        {"TYPE", {200}, OpenData()},
    };
    return opening + DataSteps(WithNextFile(fileIsOpen)) + StoreSteps(Success());
}

void FTPSessionClass::ResumeUpload()
{
    static const QRegularExpression kNumber("[0-9]+");
    RestartByteCount = LeadingInteger(kNumber.match(m_replyLine, 3).captured());
    if (RestartByteCount > DataSocket->UploadSize())
        EndFTPSession("Error: the server's file is longer than " + DataSocket->GetFileName());
    else if (RestartByteCount == DataSocket->UploadSize())
        Succeed();
    else if (DataSocket->SetRestartPosition())
        SendRest(kSendFileStatus);
}

FTPSteps FTPSessionClass::DeleteSteps(const QString& firstStep, const FTPAction& done)
{
    const FTPSteps deletion{
        {"DELETEFILE", {200}, WithNextFile(SendForFile("DELE", "Deleting ", true))},
        {"DELE", {250}, done},
    };
    return DataThenTypeSteps(firstStep, "DELETEFILE") + deletion;
}

FTPSteps FTPSessionClass::RenameSteps(const QString& firstStep, const FTPAction& done)
{
    const auto sendNextName = [this](const QString& step, const QString& verb, const QString& status) {
        return [=, this] {
            const QString name = GetNextFileName();
            NextFTPStep(step, verb + name, status + name);
        };
    };
    return {
        {firstStep, {200}, sendNextName("TO", "RNFR ", "Renaming file.")},
        {"TO", {350}, sendNextName("DONE", "RNTO ", " to: ")},
        {"DONE", {250}, done},
    };
}

void FTPSessionClass::ExecuteGetDirListImmediateSteps(const QString& line, int code)
{
    RunSteps(KeptListSteps("START", Success()), line, code);
}

void FTPSessionClass::ExecuteGetDirListSteps(const QString& line, int code)
{
    RunSteps(WholeSessionInServerDirectory(SendAsciiType()) + KeptListSteps("TYPE", Quit()), line, code);
}

void FTPSessionClass::ExecuteGetSingleFileSteps(const QString& line, int code)
{
    RunSteps(GetSteps("START", Success()), line, code);
}

void FTPSessionClass::ExecuteGetFileSteps(const QString& line, int code)
{
    RunSteps(WholeSessionInServerDirectory(Jump("LOOP")) + GetSteps("LOOP", NextFileOrQuit("LOOP")), line, code);
}

// The operation's use of its file adds the REST.
void FTPSessionClass::ExecuteRestartGetSingleFileSteps(const QString& line, int code)
{
    ExecuteGetSingleFileSteps(line, code);
}

void FTPSessionClass::ExecutePutSingleFileSteps(const QString& line, int code)
{
    RunSteps(PutSingleSteps(SendStor()), line, code);
}

void FTPSessionClass::ExecutePutFileSteps(const QString& line, int code)
{
    const FTPSteps loop{
        {"TYPE", {200}, Jump("LOOP")},
        {"LOOP", {200}, OpenData()},
    };
    const FTPSteps store = DataSteps(WithNextFile(SendStor())) + StoreSteps(NextFileOrQuit("TYPE"));
    RunSteps(WholeSessionInServerDirectory(SendType()) + loop + store, line, code);
}

void FTPSessionClass::ExecuteRestartPutSingleFileSteps(const QString& line, int code)
{
    const FTPSteps resume{
        {"SIZE", {213}, [this] { ResumeUpload(); }},
        {"REST", {350}, SendStor()},
    };
    RunSteps(PutSingleSteps(SendForFile("SIZE", kSendFileStatus, false)) + resume, line, code);
}

void FTPSessionClass::ExecuteDeleteSingleFileSteps(const QString& line, int code)
{
    RunSteps(DeleteSteps("START", Success()), line, code);
}

void FTPSessionClass::ExecuteDeleteFileSteps(const QString& line, int code)
{
    RunSteps(WholeSessionInServerDirectory(Jump("LOOP")) + DeleteSteps("LOOP", NextFileOrQuit("LOOP")), line, code);
}

void FTPSessionClass::ExecuteRenameSingleFileSteps(const QString& line, int code)
{
    RunSteps(RenameSteps("START", Success()), line, code);
}

void FTPSessionClass::ExecuteRenameFileSteps(const QString& line, int code)
{
    const FTPSteps loop = DataThenTypeSteps("LOOP", "FROM") + RenameSteps("FROM", NextFileOrQuit("LOOP"));
    RunSteps(WholeSessionInServerDirectory(Jump("LOOP")) + loop, line, code);
}
