// The upload of a local folder tree: the list of its entries, and the step machines that work through it.
#include "ftp/FTPDataSocket.h"
#include "ftp/FTPNames.h"
#include "ftp/FTPSessionClass.h"
#include "ftp/FTPTexts.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kCannotFind = "Cannot find this path: ";
constexpr auto kNoPath = "Ignore";

} // namespace

bool FTPSessionClass::GetFiles(const QString& path)
{
    std::error_code error;
    const fs::path item = fs::absolute(LocalPath(path), error);
    if (!exists(item, error)) {
        EndFTPSession(kCannotFind + path);
        return false;
    }
    const auto failure = ListLocalItem(item.has_filename() ? item : item.parent_path(), {});
    if (failure)
        EndFTPSession(*failure);
    return !failure;
}

// Gives the text of the first failure. `ancestors` are the folders that the walk is in, by their real paths.
std::optional<QString> FTPSessionClass::ListLocalItem(const fs::path& item, QList<fs::path> ancestors)
{
    // The name goes to the server in the bytes that it has here.
    const QByteArray bytes = QByteArray::fromStdString(item.filename());
    const QString name = DecodeText(bytes, ServerTextEncoding);
    if (!ancestors.isEmpty() && EncodeText(name, ServerTextEncoding) != bytes)
        return FTPText::kInvalidCommand;

    std::error_code error;
    const fs::file_type type = status(item, error).type();
    if (type == fs::file_type::not_found) // A link that leads nowhere.
        return std::nullopt;
    if (type == fs::file_type::regular && file_size(item, error) > 0 && !error)
        AddEntry(EntryKind::File, name, LocalText(item));
    if (type == fs::file_type::directory) {
        const fs::path folder = canonical(item, error);
        if (ancestors.contains(folder))
            return std::nullopt;
        ancestors << folder;
        // To many servers, a path that begins with "~" is a home directory.
        AddEntry(EntryKind::Folder, (name.startsWith('~') ? "*./" : "*") + name, kNoPath);
        for (fs::directory_iterator child(item, error), end; child != end; child.increment(error))
            if (auto failure = ListLocalItem(child->path(), ancestors))
                return failure;
        AddEntry(EntryKind::Up, "*UP", kNoPath);
    }
    return error ? std::optional(FTPText::kCannotOpen + LocalText(item)) : std::nullopt;
}

void FTPSessionClass::AddEntry(EntryKind kind, const QString& text, const QString& path)
{
    Files.insert(m_entryKinds.size(), text);
    Paths << path;
    m_entryKinds << kind;
}

// Left in the queue, the entries would be the next names to fetch, send or delete.
void FTPSessionClass::DropEntries()
{
    Files = Files.mid(m_entryKinds.size());
    m_entryKinds.clear();
}

FTPAction FTPSessionClass::WithUploadList(const FTPAction& action)
{
    return [=, this] {
        Files.clear();
        Paths.clear();
        m_entryKinds.clear();
        if (!GetFiles(LocalDirectory))
            return;
        if (!m_entryKinds.startsWith(EntryKind::Folder))
            return EndFTPSession(kCannotFind + LocalDirectory);
        FileCount = GetFileCount();
        CurrentFileIndex = 1; // The top folder itself is not made on the server.
        m_directoryWasMade = false;
        action();
    };
}

// From the reply to CWD: a directory that is missing is made, once, and entered again.
FTPSteps FTPSessionClass::EnterOrMakeSteps(const QString& step, const QString& makeStep, const QString& directory,
                                           const FTPAction& make, const FTPAction& entered)
{
    const auto arrived = [=, this] {
        m_directoryWasMade = false;
        entered();
    };
    const auto missing = [=, this] { std::exchange(m_directoryWasMade, true) ? RefuseReply() : make(); };
    return {
        {step, {250}, arrived},
        {step, {550}, missing},
        {makeStep, {257}, SendCwd(step, directory)},
    };
}

void FTPSessionClass::SendEntry()
{
    const QString entry = Files.value(CurrentFileIndex);
    switch (m_entryKinds.value(CurrentFileIndex)) {
    case EntryKind::Up:
        return NextFTPStep("UPDIR", "CDUP", "Going up one directory level.");
    case EntryKind::Folder:
        return SendCwd("USERDIR", entry.mid(1))();
    case EntryKind::File:
        if (PassiveMode)
            SetPassivePort(PassivePort);
        if (DataSocket->PutFileName(entry, LocalPath(Paths.value(CurrentFileIndex))))
            SendStor()();
    }
}

FTPSteps FTPSessionClass::PutDirSteps(const FTPAction& done)
{
    // Every entry gets a port, but only a file connects to it.
    const auto keepPort = [this] {
        if (ReadPassivePort(m_replyLine))
            JumpTo("SENDFILE");
    };
    const auto next = [this] {
        ++CurrentFileIndex;
        JumpTo("NEXT");
    };
    const auto stored = [=, this] {
        AdvanceActivePort();
        next();
    };
    const FTPSteps loop{
        {"TYPE", {200}, Jump("LOOP")}, {"LOOP", {200}, OpenData()},
        {"PASV", {227}, keepPort},     {"SENDFILE", {200}, [this] { SendEntry(); }},
        {"UPDIR", {250}, next},        {"NEXT", {}, CurrentFileIndex <= FileCount ? Jump("LOOP") : done},
    };
    const QString folder = Files.value(CurrentFileIndex).mid(1);
    const FTPAction make = Send("MAKEDIR", "MKD " + folder, "Create directory: ");
    return loop + ActiveSteps(Jump("SENDFILE")) + EnterOrMakeSteps("USERDIR", "MAKEDIR", folder, make, next) +
           StoreSteps(stored);
}

void FTPSessionClass::ExecutePutDirImmediateSteps(const QString& line, int code)
{
    RunSteps(FTPSteps{{"GETFILES", {}, WithUploadList(SendType())}} + PutDirSteps(Success()), line, code);
}

void FTPSessionClass::ExecutePutDirSteps(const QString& line, int code)
{
    // The greeting starts the list, so the logon begins with a jump.
    const FTPSteps opening{
        {"GETFILES", {}, WithUploadList(Jump("CONNECT"))},
        {"CONNECT", {200}, [this] { Greeted(); }},
    };
    const FTPAction make = SendMkd("MAKETOPDIR", ServerDirectory);
    const FTPSteps top = EnterOrMakeSteps("SERVERDIR", "MAKETOPDIR", ServerDirectory, make, SendType());
    RunSteps(opening + WholeSession(SendCwd("SERVERDIR", ServerDirectory)) + top + PutDirSteps(Quit()), line, code);
}
