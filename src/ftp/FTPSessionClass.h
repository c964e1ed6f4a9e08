// FTPSessionClass: one FTP session, with its settings, its connections and the operations that run on them.
//
// An operation returns at once and goes on from the server's replies. It reports one outcome to FTPStatusInstance. One
// that is started while another runs takes the session over, and only its own outcome is reported.
#pragma once

#include "ftp/FTPConnectionTimer.h"
#include "ftp/FTPDirectoryTree.h"
#include "ftp/FTPReportQueue.h"
#include "ftp/FTPStatusClass.h"
#include "ftp/FTPStep.h"

#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>

class FTPCommandSocket;
class FTPDataSocket;

class FTPSessionClass {
public:
    explicit FTPSessionClass(const QString& id = {});
    virtual ~FTPSessionClass();

    // Settings.
    QString ID;
    QString ServerAddress;
    QString ServerUserID;
    QString ServerPassword;
    quint16 CommandPort = 21;
    bool FTPS = false;
    bool PassiveMode = true;
    quint16 DataPort = 0;   // Where the next active-mode connection is awaited. With 0, the system chooses.
    qint64 Timeout = 20000; // Milliseconds without activity.
    qint64 SendBufferSize = 2048;
    QString FTPTransferType = "I";
    bool UseNameList = false;
    bool ShowInvisible = false;
    QString ChmodMask;
    QByteArray ServerTextEncoding = "ISO-8859-1";
    QByteArray FTPTroveCRLF = "\r\n";
    std::shared_ptr<FTPStatusClass> FTPStatusInstance;

    // Results, and the state of the running operation.
    QString DirectoryFileList;
    QString CurrentWorkingDirectory;
    bool NT = false;   // The greeting named Microsoft.
    QByteArray Buffer; // Received on the control connection and not yet taken as a line.
    qint64 RestartByteCount = 0;
    qint64 BytesReceived = 0;
    FTPDirectoryTree DirList;
    qsizetype CurrentDirectoryIndex = 0;
    QStringList Paths; // For each entry of a tree upload, its local path.
    qsizetype CurrentFileIndex = 0;

    void SetLoginInfo(const QString& address, const QString& userID, const QString& password);
    void SetTimeoutSeconds(qint64 seconds) { Timeout = seconds * 1000; }
    // True gives the session a new status object; false changes nothing.
    void SetStatusReporting(bool on);
    void SetServerEncoding(const QByteArray& encoding) { ServerTextEncoding = encoding; }
    void SetDataPortRange(quint16 start, quint16 end);
    void NextDataPort();

    void SetServerDirectoryPathName(const QString& path) { ServerDirectory = path; }
    QString GetServerDirectoryPathName() const { return ServerDirectory; }
    // A folder's path ends in "/".
    void SetLocalDirectoryPathName(const QString& path) { LocalDirectory = path; }
    QString GetLocalDirectoryPathName() const { return LocalDirectory; }
    // A folder becomes the local directory. A file's folder does, and its name is queued.
    void SetLocalFolderItem(const QFileInfo& item);
    static QString GetDirFromPath(const QString& path);

    // The queue is last in, first out. For a rename, add the new name and then the present one.
    void AddFileName(const QString& name) { Files << name; }
    QString GetNextFileName();
    // Adds a local item, and all that is below it but empty files, to the entries of a tree upload. A failure ends the
    // running operation.
    bool GetFiles(const QString& path);

    // Logon opens the session for the operations below it. It stays open, after a failure too, until Logoff.
    void Logon();
    void Logoff();
    void ChangeDir();
    void ParentDir();
    void MakeDir();
    void RemoveDir();
    void GetWorkingDir();
    void GetStatus();
    void GetSystemInfo();
    void SITECommand(const QString& command);
    void DirectCommand(const QString& command);
    void GetDirList();
    void GetSingleFile();
    void PutSingleFile();
    void RestartGetSingleFile();
    void RestartPutSingleFile();
    void DeleteSingleFile();
    void RenameSingleFile();
    void ChmodSingleFile();
    void AbortTransfer();
    // Fetches the server directory into a folder of its name in the local directory. Links are never entered.
    void GetDir();
    // Sends what the local directory holds into the server's working directory.
    void PutDir();
    // Deletes the server's working directory, but only if the server directory is set to its path as PWD gives it.
    void DeleteDir();

    // Each of these is a whole session: it connects, logs on, does its work in the server directory and quits.
    void StartGetDirList();
    void StartGetFile();
    void StartPutFile();
    void StartDeleteFile();
    void StartRenameFile();
    void StartGetDir();
    void StartPutDir();
    void StartDeleteDir();

    // Enters `step` and sends `command`, if there is one. "NOOP" is answered here and now, so it jumps to the step;
    // "FORCENOOP" sends a real one.
    void NextFTPStep(const QString& step, const QString& command, const QString& status);
    // Takes one line from Buffer.
    void ParseCommandBuffer();
    // Hands the running operation a reply code without a line.
    void ParseCommandBuffer(int code);
    void ResetConnectionTimer();
    // Ends the running operation with this text, as a success if it is one of the success texts. An empty text is not
    // reported.
    void EndFTPSession(const QString& message);

    QString GetCurrentFTPStep() const { return CurrentFTPStep; }
    QString GetFTPSessionType() const { return FTPSessionType; }
    static QString GetFTPTroveVersion() { return "5.0.0"; }

protected:
    // Like EndFTPSession, but it always reports and always closes the connections.
    void CancelFTPSession(const QString& message);
    static bool SuccessfulMessage(const QString& message);
    bool VerifyNoLogin() const;
    double CalcSessionTime() const;

    // The index of the last name, so -1 for an empty queue.
    qsizetype GetFileCount() const { return Files.size() - 1; }
    void DeleteFileName(const QString& name);
    void AddFile(const QFileInfo& item) { FileFolderItems << item; }
    std::optional<QFileInfo> GetNextFolderItem();
    static void DeleteLocalFile(const std::filesystem::path& item);
    void DeleteLocalFile(const QString& name) const;
    static QString UpOneLocalDirectory(const QString& path);
    static QString GetFileFromPath(const QString& path);

    // 0 for a reply that names no port.
    static quint16 CalculatePassivePort(const QString& reply);
    static QString CalculatePassiveAddress(const QString& reply);

private:
    friend class FTPCommandSocket;
    friend class FTPDataSocket;

    struct Operation {
        const char* type;
        void (FTPSessionClass::*machine)(const QString& line, int code);
        const char* successText;
        FTPFileUse fileUse = FTPFileUse::None;
    };

    // Any name may look like one of the markers "*folder" and "*UP", so an upload's entries have their kind beside
    // them.
    enum class EntryKind { File, Folder, Up };

    // Starting an operation (FTPOperations.cpp).
    bool SocketsActive();
    void TakeOver(const Operation& operation);
    void RunOnOpenSession(const Operation& operation, const QString& firstStep = "START",
                          const QString& command = "NOOP", const QString& status = {});
    void RunOnNewConnection(const Operation& operation, const QString& status, const QString& firstStep = "CONNECT");

    // The driver (FTPDriver.cpp).
    FTPReportQueue::Hold HoldReports() const { return FTPReportQueue::Hold(m_reports); }
    template <class Parameter, class Value>
    void Report(void (FTPStatusClass::*callback)(Parameter), const Value& value)
    {
        if (FTPStatusInstance)
            m_reports.Add([status = FTPStatusInstance, callback, value] { ((*status).*callback)(value); });
    }
    bool WriteCommand(const QString& command);
    void JumpTo(const QString& step) { NextFTPStep(step, "NOOP", {}); }
    void ReceiveReplies(const QByteArray& bytes);
    std::optional<int> FinalCode(const QString& line);
    bool ClaimReply(const QString& line, int code);
    void Dispatch(const QString& line, int code);
    void RunSteps(const FTPSteps& steps, const QString& line, int code);
    void ControlConnectionFailed(int errorCode);
    void RefuseReply(char lineEnd = '\n');
    void Succeed();
    void Conclude(bool succeeded, const std::optional<QString>& message);
    void StopOperation();
    void DropConnections();

    // Actions for the rows of a machine.
    FTPAction Send(const QString& step, const QString& command, const QString& status);
    FTPAction Jump(const QString& step);
    FTPAction Success();

    // Logging on and off (FTPLogonSteps.cpp).
    void Greeted();
    void SendUser();
    void SecureControlConnection();
    FTPSteps LogonSteps(const FTPAction& loggedOn);
    FTPSteps WholeSession(const FTPAction& loggedOn);
    FTPSteps WholeSessionInServerDirectory(const FTPAction& arrived);
    FTPAction Quit();
    void ExecuteLogonSteps(const QString& line, int code);
    void ExecuteLogoffSteps(const QString& line, int code);

    // Opening a data connection (FTPDataPorts.cpp).
    QString BuildPortString(quint16 port) const;
    void SetPassivePort(quint16 port);
    bool ReadPassivePort(const QString& reply);
    bool CalcSetPassivePort(const QString& reply);
    void AdvanceActivePort();
    FTPAction OpenData(const QString& stepPrefix = {}, const QString& statusPrefix = {});
    FTPSteps PassiveSteps(const FTPAction& ready, const QString& stepPrefix = {});
    FTPSteps ActiveSteps(const FTPAction& ready, const QString& stepPrefix = {}, const QString& statusPrefix = {});
    FTPSteps DataSteps(const FTPAction& ready);
    FTPSteps WalkDataSteps(const FTPAction& ready, const QString& stepPrefix = {}, const QString& statusPrefix = {});

    // Single commands (FTPCommandSteps.cpp).
    FTPAction SendCwd(const QString& step, const QString& directory, const QString& statusPrefix = {});
    FTPAction SendMkd(const QString& step, const QString& directory);
    FTPAction SendPwd(const QString& step, const QString& statusPrefix = {});
    FTPSteps OneCommand(const FTPAction& send, const QString& step, const QList<int>& codes);
    FTPSteps Enquiry(const QString& step, const QString& command, const QString& status, int code);
    void ExecuteChangeDirSteps(const QString& line, int code);
    void ExecuteParentDirSteps(const QString& line, int code);
    void ExecuteMakeDirSteps(const QString& line, int code);
    void ExecuteRemoveDirSteps(const QString& line, int code);
    void ExecuteGetWorkingDirSteps(const QString& line, int code);
    void ExecuteChmodSingleFileSteps(const QString& line, int code);
    void ExecuteSITESteps(const QString& line, int code);
    void ExecuteDirectCommandSteps(const QString& line, int code);
    void ExecuteAbortTransferSteps(const QString& line, int code);
    void ExecuteStatusSteps(const QString& line, int code);
    void ExecuteSystemInfoSteps(const QString& line, int code);

    // Listings and files (FTPTransferSteps.cpp).
    FTPFileUse FileUse() const { return m_operation ? m_operation->fileUse : FTPFileUse::None; }
    std::filesystem::path LocalFileFor(const QString& name) const;
    void ReadWorkingDirectory();
    void SendRest(const QString& status);
    void ResumeUpload();
    FTPAction SendType();
    FTPAction SendAsciiType();
    FTPAction SendForFile(const QString& verb, const QString& status, bool statusNamesFile);
    FTPAction SendStor();
    FTPAction WithNextFile(const FTPAction& action);
    FTPAction NextFileOrQuit(const QString& step);
    FTPSteps ReceiveSteps(const QString& step, const QString& endStep, const QString& status, const FTPAction& done);
    FTPSteps ListSteps(const QString& command, const std::function<bool()>& expect, const FTPAction& done);
    FTPSteps KeptListSteps(const QString& firstStep, const FTPAction& done);
    FTPSteps DataThenTypeSteps(const QString& firstStep, const QString& nextStep);
    FTPSteps GetSteps(const QString& firstStep, const FTPAction& done);
    FTPSteps StoreSteps(const FTPAction& done);
    FTPSteps PutSingleSteps(const FTPAction& fileIsOpen);
    FTPSteps DeleteSteps(const QString& firstStep, const FTPAction& done);
    FTPSteps RenameSteps(const QString& firstStep, const FTPAction& done);
    void ExecuteGetDirListImmediateSteps(const QString& line, int code);
    void ExecuteGetDirListSteps(const QString& line, int code);
    void ExecuteGetSingleFileSteps(const QString& line, int code);
    void ExecuteGetFileSteps(const QString& line, int code);
    void ExecuteRestartGetSingleFileSteps(const QString& line, int code);
    void ExecutePutSingleFileSteps(const QString& line, int code);
    void ExecutePutFileSteps(const QString& line, int code);
    void ExecuteRestartPutSingleFileSteps(const QString& line, int code);
    void ExecuteDeleteSingleFileSteps(const QString& line, int code);
    void ExecuteDeleteFileSteps(const QString& line, int code);
    void ExecuteRenameSingleFileSteps(const QString& line, int code);
    void ExecuteRenameFileSteps(const QString& line, int code);

    // Downloading and deleting a tree (FTPWalkSteps.cpp).
    void PlantTree(const QString& top);
    qsizetype GetCurrentDirectoryIndex(const QString& name) const;
    FTPDirectoryClass* CurrentNode();
    FTPAction InCurrentNode(const QString& box, const std::function<void(FTPDirectoryClass&)>& action);
    bool EnterNextSubDirectory(FTPDirectoryClass& node);
    bool LeaveDirectory();
    bool EnterLocalFolder(const QString& serverPath);
    std::filesystem::path ListedLocalPath(const QString& name) const;
    FTPSteps WalkSteps(const FTPAction& beforeListing, const FTPAction& listed);
    FTPSteps FetchFilesSteps(const QString& box);
    FTPSteps GetDirSteps(const QString& firstStep, bool showsBoxes, const FTPAction& done);
    FTPSteps DeleteDirSteps(const QString& firstStep, const FTPAction& enterTop, const FTPAction& done);
    void ExecuteGetDirImmediateSteps(const QString& line, int code);
    void ExecuteGetDirSteps(const QString& line, int code);
    void ExecuteDeleteDirImmediateSteps(const QString& line, int code);
    void ExecuteDeleteDirSteps(const QString& line, int code);

    // Uploading a tree (FTPPutDirSteps.cpp).
    std::optional<QString> ListLocalItem(const std::filesystem::path& item, QList<std::filesystem::path> ancestors);
    void AddEntry(EntryKind kind, const QString& text, const QString& path);
    void DropEntries();
    void SendEntry();
    FTPAction WithUploadList(const FTPAction& action);
    FTPSteps EnterOrMakeSteps(const QString& step, const QString& makeStep, const QString& directory,
                              const FTPAction& make, const FTPAction& entered);
    FTPSteps PutDirSteps(const FTPAction& done);
    void ExecutePutDirImmediateSteps(const QString& line, int code);
    void ExecutePutDirSteps(const QString& line, int code);

    static constexpr QChar FileDelimiter = u'/';

    QString ServerDirectory;
    QString LocalDirectory;
    QString DeleteDirectory;
    QStringList Files; // The entries of a tree upload, if one is running, and then the queue.
    QList<EntryKind> m_entryKinds;
    qsizetype FileCount = 0;
    bool m_directoryWasMade = false;
    QList<QFileInfo> FileFolderItems;
    QString m_DirectCommand;
    quint16 DataPortStart = 0;
    quint16 DataPortEnd = 0;
    quint16 PassivePort = 0;
    Duration SessionStartTime = Now();

    std::optional<Operation> m_operation; // Nothing between operations.
    QString FTPSessionType;
    QString CurrentFTPStep;
    bool IgnoreCancel = false; // The connections outlast the operation.
    QString m_replyLine;       // The line on which the present step acts.
    QString m_multiLineCode;   // The code of the reply whose last line is still to come.
    int m_repliesOwed = 0;
    int m_staleReplies = 0;  // Those of them that belong to operations that are over.
    bool m_draining = false; // Only NOOPs are going to and fro.
    bool m_dataIsProtected = false;
    bool m_offsetIsPending = false; // A REST has gone out, and no transfer has begun since.

    FTPReportQueue m_reports;
    FTPConnectionTimer ConnectionTimer{*this};
    std::unique_ptr<FTPCommandSocket> CommandSocket;
    std::unique_ptr<FTPDataSocket> DataSocket;
};
