// The operations of a session. Each names its step machine and sets it going.
#include "ftp/FTPCommandSocket.h"
#include "ftp/FTPDataSocket.h"
#include "ftp/FTPSessionClass.h"
#include "ftp/FTPTexts.h"

using namespace FTPText;
using Self = FTPSessionClass;

bool FTPSessionClass::SocketsActive()
{
    if (!DataSocket)
        EndFTPSession("Data Socket is no longer active.");
    else if (!CommandSocket)
        EndFTPSession("Command Socket is no longer active.");
    else if (CommandSocket->state() != QAbstractSocket::ConnectedState)
        EndFTPSession("Connection Lost.");
    else
        return true;
    return false;
}

void FTPSessionClass::TakeOver(const Operation& operation)
{
    m_operation = operation;
    FTPSessionType = operation.type;
    NT = false;
}

void FTPSessionClass::RunOnOpenSession(const Operation& operation, const QString& firstStep, const QString& command,
                                       const QString& status)
{
    const auto hold = HoldReports();
    if (!SocketsActive())
        return;
    // A server would apply the offset of a resume that never began to the next transfer.
    if (std::exchange(m_offsetIsPending, false))
        NextFTPStep("REST", "REST 0", {});
    StopOperation();
    TakeOver(operation);
    IgnoreCancel = true;
    NextFTPStep(firstStep, command, status);
}

void FTPSessionClass::RunOnNewConnection(const Operation& operation, const QString& status, const QString& firstStep)
{
    const auto hold = HoldReports();
    StopOperation();
    DropConnections();
    TakeOver(operation);
    IgnoreCancel = false;
    Buffer.clear();
    m_multiLineCode.clear();
    m_staleReplies = 0;
    m_repliesOwed = 1; // The greeting.
    NextFTPStep(firstStep, {}, status);
    DataSocket = std::make_unique<FTPDataSocket>(*this);
    CommandSocket = std::make_unique<FTPCommandSocket>(*this);
}

void FTPSessionClass::Logon()
{
    const auto hold = HoldReports();
    RunOnNewConnection({"Logon", &Self::ExecuteLogonSteps, kLoggedOn}, FTPConnectNotice());
    IgnoreCancel = true;
}

void FTPSessionClass::Logoff()
{
    RunOnOpenSession({"Logoff", &Self::ExecuteLogoffSteps, kLoggedOff}, "QUIT", "QUIT", "Send Logoff Command");
}

void FTPSessionClass::ChangeDir()
{
    RunOnOpenSession({"ChangeDir", &Self::ExecuteChangeDirSteps, kDirectoryChanged});
}

void FTPSessionClass::ParentDir()
{
    RunOnOpenSession({"ParentDir", &Self::ExecuteParentDirSteps, kDirectoryChanged});
}

void FTPSessionClass::MakeDir()
{
    RunOnOpenSession({"MakeDir", &Self::ExecuteMakeDirSteps, kDirectoryCreated});
}

void FTPSessionClass::RemoveDir()
{
    RunOnOpenSession({"RemoveDir", &Self::ExecuteRemoveDirSteps, kDirectoryRemoved});
}

void FTPSessionClass::GetWorkingDir()
{
    RunOnOpenSession({"GetWorkingDir", &Self::ExecuteGetWorkingDirSteps, kWorkingDirectoryRead});
}

void FTPSessionClass::GetStatus()
{
    RunOnOpenSession({"GetStatus", &Self::ExecuteStatusSteps, kSystemInformation});
}

void FTPSessionClass::GetSystemInfo()
{
    RunOnOpenSession({"GetSystemInfo", &Self::ExecuteSystemInfoSteps, kSystemInformation});
}

void FTPSessionClass::SITECommand(const QString& command)
{
    m_DirectCommand = command;
    RunOnOpenSession({"SITECommand", &Self::ExecuteSITESteps, "FTP SITE command complete"});
}

void FTPSessionClass::DirectCommand(const QString& command)
{
    m_DirectCommand = command;
    RunOnOpenSession({"DirectCommand", &Self::ExecuteDirectCommandSteps, "FTP Direct Command complete"});
}

void FTPSessionClass::GetDirList()
{
    // A session that is not open keeps the listing that it has.
    if (!SocketsActive())
        return;
    DirectoryFileList.clear();
    RunOnOpenSession({"GetDirListImmediate", &Self::ExecuteGetDirListImmediateSteps, kListTransferred});
}

void FTPSessionClass::GetSingleFile()
{
    RunOnOpenSession({"GetSingleFile", &Self::ExecuteGetSingleFileSteps, kFileTransferred, FTPFileUse::Fetch});
}

void FTPSessionClass::PutSingleFile()
{
    RunOnOpenSession({"PutSingleFile", &Self::ExecutePutSingleFileSteps, kFileTransferred, FTPFileUse::Send});
}

void FTPSessionClass::RestartGetSingleFile()
{
    RunOnOpenSession(
        {"RestartGetSingleFile", &Self::ExecuteRestartGetSingleFileSteps, kFileTransferred, FTPFileUse::FetchRest});
}

void FTPSessionClass::RestartPutSingleFile()
{
    RunOnOpenSession(
        {"RestartPutSingleFile", &Self::ExecuteRestartPutSingleFileSteps, kFileTransferred, FTPFileUse::Send});
}

void FTPSessionClass::DeleteSingleFile()
{
    RunOnOpenSession({"DeleteSingleFile", &Self::ExecuteDeleteSingleFileSteps, kFileDeleted});
}

void FTPSessionClass::RenameSingleFile()
{
    RunOnOpenSession({"RenameSingleFile", &Self::ExecuteRenameSingleFileSteps, kFileRenamed});
}

void FTPSessionClass::ChmodSingleFile()
{
    RunOnOpenSession({"ChmodSingleFile", &Self::ExecuteChmodSingleFileSteps, kModeChanged});
}

void FTPSessionClass::AbortTransfer()
{
    RunOnOpenSession({"AbortTransfer", &Self::ExecuteAbortTransferSteps, "Transfer Aborted"});
}

void FTPSessionClass::GetDir()
{
    if (!SocketsActive())
        return;
    PlantTree(ServerDirectory);
    RunOnOpenSession({"GetDirImmediate", &Self::ExecuteGetDirImmediateSteps, kDirectoryTransferred, FTPFileUse::Fetch});
}

void FTPSessionClass::PutDir()
{
    RunOnOpenSession({"PutDirImmediate", &Self::ExecutePutDirImmediateSteps, kDirectoryTransferred, FTPFileUse::Send},
                     "GETFILES");
}

void FTPSessionClass::DeleteDir()
{
    DeleteDirectory = ServerDirectory;
    if (!SocketsActive())
        return;
    PlantTree(DeleteDirectory);
    RunOnOpenSession({"DeleteDirImmediate", &Self::ExecuteDeleteDirImmediateSteps, kDirectoryDeleted});
}

void FTPSessionClass::StartGetDirList()
{
    CurrentDirectoryIndex = 0;
    DirectoryFileList.clear();
    RunOnNewConnection({"GetDirList", &Self::ExecuteGetDirListSteps, kListTransferred},
                       "Start Get Directory List Sequence");
}

void FTPSessionClass::StartGetFile()
{
    RunOnNewConnection({"GetFile", &Self::ExecuteGetFileSteps, kFileTransferred, FTPFileUse::Fetch},
                       "Start Get File Sequence");
}

void FTPSessionClass::StartPutFile()
{
    Paths.clear();
    RunOnNewConnection({"PutFile", &Self::ExecutePutFileSteps, kFileTransferred, FTPFileUse::Send},
                       "Start Put File Sequence");
}

void FTPSessionClass::StartDeleteFile()
{
    RunOnNewConnection({"DeleteFile", &Self::ExecuteDeleteFileSteps, kFileDeleted}, "Start Delete File Sequence");
}

void FTPSessionClass::StartRenameFile()
{
    Paths.clear();
    RunOnNewConnection({"RenameFile", &Self::ExecuteRenameFileSteps, kFileRenamed}, "Start Rename File Sequence");
}

void FTPSessionClass::StartGetDir()
{
    PlantTree(ServerDirectory);
    RunOnNewConnection({"GetDir", &Self::ExecuteGetDirSteps, kDirectoryTransferred, FTPFileUse::Fetch},
                       "Start Get Directory Sequence");
}

void FTPSessionClass::StartPutDir()
{
    RunOnNewConnection({"PutDir", &Self::ExecutePutDirSteps, kDirectoryTransferred, FTPFileUse::Send},
                       "Start Put Directory Sequence", "GETFILES");
}

void FTPSessionClass::StartDeleteDir()
{
    // It would be the server's root.
    if (ServerDirectory.isEmpty())
        return EndFTPSession("Error: no directory to delete.");
    DeleteDirectory = ServerDirectory.startsWith('/') ? ServerDirectory : '/' + ServerDirectory;
    PlantTree(DeleteDirectory);
    RunOnNewConnection({"DeleteDir", &Self::ExecuteDeleteDirSteps, kDirectoryDeleted},
                       "Start Delete Directory Sequence");
}
