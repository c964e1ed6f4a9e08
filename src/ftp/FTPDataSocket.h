// FTPDataSocket: moves the bytes of a session's transfers between the data connection and a file or a listing.
#pragma once

#include "ftp/FTPDataConnection.h"

#include <QFileInfo>

#include <filesystem>

class FTPSessionClass;

// A failure ends the session's operation, which may delete this object: after a result of false, leave it alone.
class FTPDataSocket : public QObject {
public:
    explicit FTPDataSocket(FTPSessionClass& session) : Session(session) {}

    // Each makes a new connection, for the next transfer.
    void Connect(quint16 port);
    std::optional<quint16> Listen(quint16 port);

    // Each says what the next transfer is. The running operation decides whether a file is fetched, continued, sent or
    // only named. No local file is changed yet.
    [[nodiscard]] bool PutFileName(const QString& name);
    [[nodiscard]] bool PutFileName(const QString& name, const std::filesystem::path& path);
    [[nodiscard]] bool SetFileFolderItem(const QFileInfo& item);
    // A listing: for the session's directory tree, or to be kept as its DirectoryFileList.
    [[nodiscard]] bool SetFileList() { return Request(Kind::FileList); }
    [[nodiscard]] bool SetKeptList() { return Request(Kind::KeptList); }

    QString GetFileName() const { return FileName; }
    qint64 UploadSize() const { return DataStream.size(); }
    // The upload will start at the session's RestartByteCount.
    [[nodiscard]] bool SetRestartPosition();

    // The server has accepted the transfer: from now on its bytes move.
    [[nodiscard]] bool Begin();
    bool HasBegun() const { return m_state == State::Running || m_state == State::Complete; }
    // The connection was closed, and all that it carried has been stored or sent.
    bool IsComplete() const { return m_state == State::Complete; }

    // Forgets the transfer. A connection that was never used is only set aside, until the server has agreed on another:
    // some servers answer its close with a stray 226.
    void Reset();
    void CloseUnusedConnection() { m_unusedConnection.reset(); }

    // The last piece of a file, or the listing so far.
    QByteArray FileData;

private:
    enum class Kind { Download, ResumedDownload, Upload, FileList, KeptList };
    enum class State { Idle, Requested, Running, Complete };

    std::unique_ptr<FTPDataConnection> NewConnection();
    bool Request(Kind kind);
    bool OpenUpload();
    bool OpenResumedDownload();
    bool CreateDownload();

    void SchedulePoll();
    bool Poll();
    bool Event_DataAvailable();
    bool Event_SendComplete();
    bool Event_Error();
    bool ConcludeReceiving();
    bool ParseDirectoryList(const QString& text);
    void UpdateTransferStatus(qint64 count);
    bool Fail(const QString& message);

    FTPSessionClass& Session;
    QString FileName;
    QFile bs;         // The file being downloaded.
    QFile DataStream; // The file being uploaded.
    qint64 BytesSent = 0;
    qint64 ByteCount = 0;

    std::filesystem::path m_localPath;
    Kind m_kind = Kind::Download;
    State m_state = State::Idle;
    bool m_pollScheduled = false;
    std::unique_ptr<FTPDataConnection> m_connection;
    std::unique_ptr<FTPDataConnection> m_unusedConnection;
};
