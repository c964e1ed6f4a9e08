// The step machines that walk a server's directory tree, to download it or to delete it.
#include "ftp/FTPDataSocket.h"
#include "ftp/FTPNames.h"
#include "ftp/FTPSessionClass.h"
#include "ftp/FTPTexts.h"

#include <QDir>

namespace {

constexpr auto kSubdirectoryStatus = "Handle Subdirectory ";
constexpr auto kParentStatus = "Handle parent directory ";

} // namespace

void FTPSessionClass::PlantTree(const QString& top)
{
    DirList.Plant(top);
    CurrentDirectoryIndex = 0;
}

qsizetype FTPSessionClass::GetCurrentDirectoryIndex(const QString& name) const
{
    return DirList.IndexOf(name);
}

// Nothing if the server's working directory is not the one in which the walk should be.
FTPDirectoryClass* FTPSessionClass::CurrentNode()
{
    if (CurrentDirectoryIndex < 0 || CurrentDirectoryIndex >= DirList.size())
        return nullptr;
    FTPDirectoryClass& node = DirList[CurrentDirectoryIndex];
    return node.GetName() == CurrentWorkingDirectory ? &node : nullptr;
}

// Runs `action` in the current node. A walk that has lost its way ends, after a box if it has a text for one.
FTPAction FTPSessionClass::InCurrentNode(const QString& box, const std::function<void(FTPDirectoryClass&)>& action)
{
    return [=, this] {
        if (FTPDirectoryClass* node = CurrentNode())
            return action(*node);
        if (!box.isEmpty())
            m_reports.Add([text = box + CurrentWorkingDirectory] { FTPHooks.messageBox(text); });
        EndFTPSession(FTPText::kLostWay + CurrentWorkingDirectory);
    };
}

bool FTPSessionClass::EnterNextSubDirectory(FTPDirectoryClass& node)
{
    const QString path = node.GetNextSubDirectoryName();
    if (path.isEmpty())
        return false;
    CurrentWorkingDirectory = path;
    CurrentDirectoryIndex = GetCurrentDirectoryIndex(path);
    AdvanceActivePort();
    return true;
}

// Drops the current node and makes its parent current. False if it was the top.
bool FTPSessionClass::LeaveDirectory()
{
    const FTPDirectoryClass left = DirList.TakeAt(CurrentDirectoryIndex);
    CurrentDirectoryIndex = GetCurrentDirectoryIndex(left.GetParentDirectoryName());
    if (CurrentDirectoryIndex < 0)
        return false;
    DirList[CurrentDirectoryIndex].DeleteSubDirectory(left.GetName());
    return true;
}

// What both walks do alike: list each directory that they enter, and ask where they are after leaving one.
FTPSteps FTPSessionClass::WalkSteps(const FTPAction& beforeListing, const FTPAction& listed)
{
    const auto expect = [=, this] {
        // The paths of all that is fetched or deleted begin with it.
        if (CurrentWorkingDirectory.isEmpty()) {
            RefuseReply();
            return false;
        }
        beforeListing();
        return DataSocket->SetFileList();
    };
    const auto backInParent = [this] {
        ReadWorkingDirectory();
        JumpTo("NEXTSUBDIR");
    };
    const FTPSteps moves{
        {"CWD", {250}, SendPwd("PWD")},
        {"PARENTPWD", {257}, backInParent},
    };
    return moves + ListSteps("LIST -a", expect, listed);
}

// Makes the local folder for a server directory, and goes into it.
bool FTPSessionClass::EnterLocalFolder(const QString& serverPath)
{
    // A top such as "/" has no name to give: what it holds goes straight into the local directory.
    const QString name = GetFileFromPath(QDir::cleanPath(serverPath));
    const std::filesystem::path folder = IsPlainName(name) ? ListedLocalPath(name) : LocalPath(LocalDirectory) / "";
    std::error_code error;
    create_directory(folder, error);
    if (!is_directory(folder, error)) {
        EndFTPSession(FTPText::kCannotWrite + name);
        return false;
    }
    LocalDirectory = LocalText(folder / "");
    return true;
}

// The name keeps the bytes in which it was listed.
std::filesystem::path FTPSessionClass::ListedLocalPath(const QString& name) const
{
    return LocalPath(LocalDirectory) / EncodeText(name, ServerTextEncoding).value_or(name.toUtf8()).toStdString();
}

FTPSteps FTPSessionClass::FetchFilesSteps(const QString& box)
{
    const auto fetchNext = [this](FTPDirectoryClass& node) {
        const QString name = node.GetNextFileName();
        if (name.isEmpty())
            return JumpTo("NEXTSUBDIR");
        node.DeleteFile(name);
        const QString path = JoinServerPath(CurrentWorkingDirectory, name);
        if (DataSocket->PutFileName(name, ListedLocalPath(name)))
            NextFTPStep("GETFILE", "RETR " + path, FTPText::kGetFileStatus + path);
    };
    const FTPAction fetched = InCurrentNode(box, [this](FTPDirectoryClass& node) {
        if (node.GetFileCount() < 0)
            return JumpTo("NEXTSUBDIR");
        AdvanceActivePort();
        JumpTo("GETFILELOOP");
    });
    // A link may lead to a directory, or to nothing.
    const auto refused = [=, this](FTPDirectoryClass& node) {
        if (!node.IsLink(DataSocket->GetFileName()) || DataSocket->HasBegun())
            return RefuseReply();
        DataSocket->Reset();
        fetched();
    };
    const FTPSteps loop{
        {"GETFILELOOP", {200}, Send("NEXTTYPE", "TYPE " + FTPTransferType, "Handle File Loop Change transfer type.")},
        {"NEXTTYPE", {200}, OpenData("NEXT")},
        {"GETFILE", {550}, InCurrentNode(box, refused)},
    };
    return loop + WalkDataSteps(InCurrentNode(box, fetchNext), "NEXT") +
           ReceiveSteps("GETFILE", "FILEEND", FTPText::kGetFileStatus, fetched);
}

FTPSteps FTPSessionClass::GetDirSteps(const QString& firstStep, bool showsBoxes, const FTPAction& done)
{
    const auto box = [=](const QString& step) { return showsBoxes ? step + " oops " : QString(); };
    const auto enterTop = [this] {
        if (EnterLocalFolder(ServerDirectory))
            SendCwd("CWD", ServerDirectory)();
    };
    // The server has the last word on a directory's path, unless it names one that the walk knows already.
    const auto nameNode = [this] {
        if (GetCurrentDirectoryIndex(CurrentWorkingDirectory) < 0)
            DirList.Rename(CurrentDirectoryIndex, CurrentWorkingDirectory);
    };
    const auto listed = [this] {
        AdvanceActivePort();
        JumpTo("GETFILELOOP");
    };
    const auto descend = [this](FTPDirectoryClass& node) {
        if (!EnterNextSubDirectory(node))
            NextFTPStep("PARENT", "CDUP", QString(kSubdirectoryStatus) + kParentStatus);
        else if (EnterLocalFolder(CurrentWorkingDirectory))
            OpenData("NEXTSUB", kSubdirectoryStatus)();
    };
    const auto climb = [=, this](FTPDirectoryClass&) {
        if (!LeaveDirectory())
            return done();
        LocalDirectory = UpOneLocalDirectory(LocalDirectory);
        SendPwd("PARENTPWD", kParentStatus)();
    };
    const FTPSteps moves{
        {firstStep, {200}, OpenData()},
        {"NEXTSUBDIR", {200}, InCurrentNode(box("NEXTSUBDIR"), descend)},
        {"PARENT", {250}, InCurrentNode(box("PARENT"), climb)},
    };
    const FTPAction enter = SendCwd("CWD", CurrentWorkingDirectory, kSubdirectoryStatus);
    return moves + WalkDataSteps(enterTop) + WalkDataSteps(enter, "NEXTSUB", kSubdirectoryStatus) +
           WalkSteps(nameNode, listed) + FetchFilesSteps(box("NEXTPORT"));
}

// The top node keeps the caller's path. If the server calls its working directory otherwise, it may be the wrong one,
// and nothing is deleted.
FTPSteps FTPSessionClass::DeleteDirSteps(const QString& firstStep, const FTPAction& enterTop, const FTPAction& done)
{
    const QString box = "oops ";
    const auto deleteNext = [this](FTPDirectoryClass& node) {
        const QString name = node.GetNextFileName();
        if (name.isEmpty())
            return JumpTo("NEXTSUBDIR");
        node.DeleteFile(name);
        const QString path = JoinServerPath(CurrentWorkingDirectory, name);
        NextFTPStep("DELETE", "DELE " + path, "Delete: " + path);
    };
    const auto descend = [this](FTPDirectoryClass& node) {
        if (EnterNextSubDirectory(node))
            OpenData("NEXT")();
        else
            NextFTPStep("PARENT", "CDUP", kParentStatus);
    };
    const auto climb = [this](FTPDirectoryClass&) {
        NextFTPStep(LeaveDirectory() ? "REMOVESUBDIR" : "REMOVETOPDIR", "RMD " + CurrentWorkingDirectory,
                    "Deleting " + CurrentWorkingDirectory);
    };
    const FTPSteps deletion{
        {firstStep, {200}, OpenData()},
        {"DELETEFILELOOP", {200}, InCurrentNode(box, deleteNext)},
        {"DELETE", {250}, Jump("DELETEFILELOOP")},
        {"NEXTSUBDIR", {200}, InCurrentNode(box, descend)},
        {"PARENT", {250}, InCurrentNode(box, climb)},
        {"REMOVESUBDIR", {250}, SendPwd("PARENTPWD")},
        {"REMOVETOPDIR", {250}, done},
    };
    const FTPAction keepName = [] {};
    return deletion + WalkDataSteps(enterTop) + WalkDataSteps(SendCwd("CWD", CurrentWorkingDirectory), "NEXT") +
           WalkSteps(keepName, Jump("DELETEFILELOOP"));
}

void FTPSessionClass::ExecuteGetDirImmediateSteps(const QString& line, int code)
{
    RunSteps(GetDirSteps("START", false, Success()), line, code);
}

void FTPSessionClass::ExecuteGetDirSteps(const QString& line, int code)
{
    RunSteps(WholeSession(SendAsciiType()) + GetDirSteps("TYPE", true, Quit()), line, code);
}

void FTPSessionClass::ExecuteDeleteDirImmediateSteps(const QString& line, int code)
{
    // This walk leaves a directory that it doesn't know before it complains.
    const FTPSteps leave{
        {"DELETEFILELOOP", {200}, Jump("NEXTSUBDIR")},
        {"NEXTSUBDIR", {200}, Send("PARENT", "CDUP", kParentStatus)},
    };
    RunSteps((CurrentNode() ? FTPSteps() : leave) + DeleteDirSteps("START", SendPwd("PWD"), Success()), line, code);
}

void FTPSessionClass::ExecuteDeleteDirSteps(const QString& line, int code)
{
    const FTPSteps walk = DeleteDirSteps("TYPE", SendCwd("CWD", ServerDirectory), Quit());
    RunSteps(WholeSession(SendAsciiType()) + walk, line, code);
}
