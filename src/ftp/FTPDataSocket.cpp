/*
 * Carries one transfer at a time through a small state machine: a request settles the kind and
 * checks or opens the local file, Begin starts it once the server has accepted, and polls then
 * move the bytes until it is complete. A file's bytes are written as they come, while a listing
 * piles up in FileData and is decoded only after the connection has closed in order. Connect or
 * Listen must come before the request, because each resets the state and a request without a
 * connection fails. Failures go through Fail, whose false result is handed straight up.
 */
#include "ftp/FTPDataSocket.h"

#include "ftp/FTPCommandSocket.h"
#include "ftp/FTPListing.h"
#include "ftp/FTPNames.h"
#include "ftp/FTPSessionClass.h"
#include "ftp/FTPSocketError.h"
#include "ftp/FTPTexts.h"

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// After so many chunks, other events get their turn.
constexpr int kChunksInOneGo = 128;

// QFile can't open by name a path that isn't UTF-8.
bool OpenFile(QFile& file, const fs::path& path, int flags, QIODevice::OpenMode mode)
{
    // The mode 0666 counts only when O_CREAT is among the flags, and the umask narrows it.
    // AutoCloseHandle gives the descriptor to the QFile, so that closing the one closes the other.
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    return descriptor >= 0 && file.open(descriptor, mode, QFile::AutoCloseHandle);
}

// An error isn't thrown but shows as a type that is neither regular nor directory. Links are
// followed, so a link to a directory counts as a directory.
fs::file_type TypeOf(const fs::path& path)
{
    std::error_code error;
    return fs::status(path, error).type();
}

bool CanCreate(const fs::path& path)
{
    // A bare name such as "a.txt" has an empty parent path, and the added "." turns that into the
    // current folder, where access would refuse an empty path.
    const fs::path folder = path.parent_path() / ".";
    return TypeOf(path) != fs::file_type::directory &&
           (access(folder.c_str(), W_OK) == 0 || access(path.c_str(), W_OK) == 0);
}

} // namespace

std::unique_ptr<FTPDataConnection> FTPDataSocket::NewConnection()
{
    // The callback only queues a poll, since a poll may destroy the connection and so mustn't run
    // inside the connection's own call.
    return std::make_unique<FTPDataConnection>(*Session.CommandSocket, Session.m_dataIsProtected,
                                               [this] { SchedulePoll(); });
}

void FTPDataSocket::Connect(quint16 port)
{
    Reset();
    CloseUnusedConnection();
    m_connection = NewConnection();
    m_connection->Connect(port);
}

std::optional<quint16> FTPDataSocket::Listen(quint16 port)
{
    Reset();
    // An old connection that still listens could hold the very port that the new one is asked to
    // use.
    if (m_unusedConnection)
        m_unusedConnection->StopListening();
    m_connection = NewConnection();
    return m_connection->Listen(port);
}

void FTPDataSocket::Reset()
{
    // This must be tested before the state goes back to Idle, because HasBegun reads the state.
    // With no current connection, one that was set aside earlier stays where it is.
    if (m_connection && !HasBegun())
        m_unusedConnection = std::move(m_connection);
    m_connection.reset();
    m_state = State::Idle;
    bs.close();
    DataStream.close();
    FileData.clear();
    BytesSent = ByteCount = 0;
}

bool FTPDataSocket::PutFileName(const QString& name)
{
    return PutFileName(name, Session.LocalFileFor(name));
}

bool FTPDataSocket::SetFileFolderItem(const QFileInfo& item)
{
    return PutFileName(item.fileName(), LocalPath(item.absoluteFilePath()));
}

bool FTPDataSocket::PutFileName(const QString& name, const fs::path& path)
{
    FileName = name;
    m_localPath = path;
    // With None the state stays as it was, so a later Begin finds nothing requested and moves no
    // bytes.
    switch (Session.FileUse()) {
    case FTPFileUse::None:
        break;
    case FTPFileUse::Fetch:
        // The file itself is created only in Begin. Checking here lets a download that can't be
        // stored fail while an old file of that name is still untouched.
        if (!IsPlainName(name) || !CanCreate(path))
            return Fail(FTPText::kCannotWrite + name);
        return Request(Kind::Download);
    case FTPFileUse::FetchRest:
        return OpenResumedDownload() && Request(Kind::ResumedDownload);
    case FTPFileUse::Send:
        return OpenUpload() && Request(Kind::Upload);
    }
    return true;
}

bool FTPDataSocket::Request(Kind kind)
{
    m_kind = kind;
    m_state = State::Requested;
    // An error may have been noted while the state was still Idle, when a poll passes it over, so
    // this poll looks for it again.
    return m_connection ? Poll() : Fail("Connection Lost.");
}

bool FTPDataSocket::OpenUpload()
{
    const fs::file_type type = TypeOf(m_localPath);
    if (type == fs::file_type::not_found)
        return Fail("Cannot Find File: " + FileName);
    // The type is tested before the open, as opening a named pipe for reading would block until a
    // writer came.
    if (type != fs::file_type::regular || !OpenFile(DataStream, m_localPath, O_RDONLY, QIODevice::ReadOnly))
        return Fail(FTPText::kCannotOpen + FileName);
    return true;
}

bool FTPDataSocket::SetRestartPosition()
{
    return DataStream.seek(Session.RestartByteCount) || Fail(FTPText::kCannotOpen + FileName);
}

bool FTPDataSocket::OpenResumedDownload()
{
    if (!IsPlainName(FileName) || TypeOf(m_localPath) != fs::file_type::regular ||
        !OpenFile(bs, m_localPath, O_WRONLY | O_APPEND, QIODevice::Append | QIODevice::Unbuffered))
        return Fail(FTPText::kCannotWrite + FileName);
    // The size on disk is the offset to continue from: with 5000 bytes there, the next piece of
    // 1000 makes the reported count 6000.
    Session.RestartByteCount = ByteCount = bs.size();
    return true;
}

bool FTPDataSocket::CreateDownload()
{
    // Deleted first, so that a link of this name is replaced rather than followed.
    FTPSessionClass::DeleteLocalFile(m_localPath);
    // O_NOFOLLOW makes the open fail if a link still stands there because it couldn't be deleted.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW;
    return OpenFile(bs, m_localPath, flags, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
           Fail(FTPText::kCannotWrite + FileName);
}

bool FTPDataSocket::Begin()
{
    // Only Requested leads to Running, so a second call can't create the file anew. The poll at
    // the end picks up bytes or a close that came before the server's answer.
    if (m_state == State::Requested) {
        m_state = State::Running;
        Session.m_offsetIsPending = false;
        if (m_kind == Kind::Download && !CreateDownload())
            return false;
    }
    return Poll();
}

void FTPDataSocket::SchedulePoll()
{
    // Several notifications in one turn of the event loop give a single poll. The flag drops
    // before Poll runs, so that one arriving during the poll queues another.
    if (std::exchange(m_pollScheduled, true))
        return;
    const auto poll = [this] {
        m_pollScheduled = false;
        const auto hold = Session.HoldReports();
        Poll();
    };
    QMetaObject::invokeMethod(this, poll, Qt::QueuedConnection);
}

bool FTPDataSocket::Poll()
{
    // A close before the server's answer is left for that answer to explain.
    if (m_state == State::Requested && m_connection->ErrorCode().value_or(kPeerClosed) != kPeerClosed)
        return Event_Error();
    if (m_state != State::Running)
        return true;
    // Bytes go first and the error second, because what came ahead of a close must be stored
    // before the close ends the transfer. An upload that has reached its end is Complete by then,
    // and a close is no longer an error.
    if (!(m_kind == Kind::Upload ? Event_SendComplete() : Event_DataAvailable()))
        return false;
    return IsComplete() || !m_connection->ErrorCode() || Event_Error();
}

bool FTPDataSocket::Event_DataAvailable()
{
    // For a file each read replaces the last piece in FileData, while the pieces of a listing are
    // joined there.
    const bool isFile = bs.isOpen();
    QByteArray listingPiece;
    QByteArray& piece = isFile ? FileData : listingPiece;
    // Reading makes room for more, which TLS may deliver at once.
    for (m_connection->Read(piece); !piece.isEmpty(); m_connection->Read(piece)) {
        if (!isFile)
            FileData += piece;
        else if (bs.write(piece) != piece.size())
            return Fail(FTPText::kCannotWrite + FileName);
        UpdateTransferStatus(ByteCount + piece.size());
        Session.ResetConnectionTimer();
    }
    return true;
}

bool FTPDataSocket::Event_SendComplete()
{
    if (!m_connection->CanWrite())
        return true;
    Session.ResetConnectionTimer();
    // At least 1, because a read into an empty chunk would return 0 and pass for the end of the
    // file.
    QByteArray chunk(std::max<qint64>(Session.SendBufferSize, 1), Qt::Uninitialized);
    for (int sent = 0; sent < kChunksInOneGo && m_connection->CanWrite(); ++sent) {
        const qint64 size = DataStream.read(chunk.data(), chunk.size());
        if (size < 0)
            return Fail(FTPText::kCannotOpen + FileName);
        BytesSent += size;
        UpdateTransferStatus(BytesSent);
        // An empty file gets here on the first pass and is concluded in the same way.
        if (size == 0) {
            DataStream.close();
            m_connection->EndWriting();
            m_state = State::Complete;
            break;
        }
        // The last chunk is seldom full: 10000 bytes in chunks of 4096 leave 1808 for the third.
        chunk.truncate(size);
        m_connection->Write(chunk);
    }
    return true;
}

bool FTPDataSocket::Event_Error()
{
    const int code = *m_connection->ErrorCode();
    if (m_kind == Kind::Upload)
        return Fail("Error while sending the file: " + QString::number(code));
    // For an upload even an orderly close is an error, as its file isn't wholly sent yet. For a
    // download or a listing that close marks the end.
    if (m_connection->ClosedInOrder())
        return ConcludeReceiving();
    const bool isFile = m_kind == Kind::Download || m_kind == Kind::ResumedDownload;
    return Fail(QString("Error while receiving the %1: %2").arg(isFile ? "file" : "directory list").arg(code));
}

bool FTPDataSocket::ConcludeReceiving()
{
    // Poll uses the connection only while the state is Requested or Running, so the state must
    // change along with dropping it.
    m_state = State::Complete;
    m_connection.reset();
    // Decoding waits for the whole listing, so a character whose bytes were split between two
    // pieces comes out whole.
    const QByteArray received = std::exchange(FileData, {});
    if (m_kind == Kind::FileList)
        return ParseDirectoryList(DecodeText(received, Session.ServerTextEncoding));
    if (m_kind == Kind::KeptList) {
        Session.DirectoryFileList = DecodeText(received, Session.ServerTextEncoding);
        return true;
    }
    bs.close();
    return bs.error() == QFile::NoError || Fail(FTPText::kCannotWrite + FileName);
}

// Files the entries under the session's current directory.
bool FTPDataSocket::ParseDirectoryList(const QString& text)
{
    // The entries gather in a copy that replaces the node after the last line. A failure midway
    // leaves the node as it was, though sub-directories already added stay in the tree.
    FTPDirectoryClass node = Session.DirList.at(Session.CurrentDirectoryIndex);
    // Either character ends a line: "a\r\nb" splits into "a", an empty part that is skipped, and
    // "b".
    for (const QString& line : QString(text).replace('\r', '\n').split('\n', Qt::SkipEmptyParts)) {
        const FTPParsedDirListLineClass entry = ParseDirListLine(line);
        if (!entry.IsDir && !entry.IsFile) {
            // Passed over, it would be missing from a tree that is reported as complete.
            if (LooksLikeEntry(line))
                return Fail("Error: cannot read the directory list: " + line);
        } else if (!entry.IsFile && (entry.Name == "." || entry.Name == "..")) {
            continue;
        } else if (!IsPlainName(entry.Name)) {
            const bool fetching = Session.FileUse() == FTPFileUse::Fetch;
            return Fail((fetching ? FTPText::kCannotWrite : "Error: invalid name in the directory list: ") +
                        entry.Name);
        } else if (!entry.IsFile) {
            const QString path = JoinServerPath(Session.CurrentWorkingDirectory, entry.Name);
            // The server has led the walk round in a circle. One that is outside its node ends at its next step.
            const qsizetype known = Session.GetCurrentDirectoryIndex(path);
            // A path known under the same parent is only listed twice, which the tree allows.
            if (known >= 0 && Session.CurrentNode() &&
                Session.DirList.at(known).GetParentDirectoryName() != node.GetName())
                return Fail(FTPText::kLostWay + Session.CurrentWorkingDirectory);
            Session.DirList.Add(path, node.GetName());
            node.AddSubDirectory(path);
        } else if (entry.IsDir) {
            // A link has both flags set. It is filed by name and gets no node of its own in the
            // tree.
            node.AddLink(entry.Name);
        } else {
            node.AddFile(entry.Name);
        }
    }
    Session.DirList.Replace(Session.CurrentDirectoryIndex, std::move(node));
    return true;
}

void FTPDataSocket::UpdateTransferStatus(qint64 count)
{
    ByteCount = count;
    Session.Report(&FTPStatusClass::Progress_FTP, count);
}

bool FTPDataSocket::Fail(const QString& message)
{
    Session.EndFTPSession(message);
    return false;
}
