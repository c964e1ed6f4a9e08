// FTPStatusClass: takes a session's commands, replies, progress and outcomes, and words them for the status log.
#pragma once

#include <QString>

#include <functional>

class FTPSessionClass;

// All that the FTP client knows of the program around it. Whoever runs a session fills these in.
struct FTPStatusHooks {
    // Adds a line to the status log. It may handle events.
    std::function<void(const QString& text, bool verboseOnly)> setStatusText = [](const QString&, bool) {};
    // Shows a modal box, when a walk through a server's directories has lost its way.
    std::function<void(const QString& text)> messageBox = [](const QString&) {};
    // An operation is over. Called before its last line is shown.
    std::function<void(bool failed)> finished = [](bool) {};
    // Notes that a download is being asked for; true if it is the first of the program's run.
    std::function<bool()> noteRetrieval = [] { return false; };

    // What the lines name: the firmware server, the file being fetched and the folder that it goes to.
    std::function<QString()> serverName = [] { return QString(); };
    std::function<QString()> fileName = [] { return QString(); };
    std::function<QString()> folderPath = [] { return QString(); };
};

inline FTPStatusHooks FTPHooks;

// The status text of a logon's first step.
QString FTPConnectNotice();

// A session calls these in order, and only once its own state is settled, so each may start the next operation.
class FTPStatusClass {
public:
    explicit FTPStatusClass(FTPSessionClass* session) : Session(session) {}
    virtual ~FTPStatusClass() = default;

    virtual void Error_FTP(const QString& message);
    virtual void Progress_FTP(qint64 /*byteCount*/) {}
    virtual void Successful_FTP(const QString& message);
    // A command that was sent, or a reply line.
    virtual void Response_FTP(const QString& line);
    virtual void Status_FTP(const QString& text);

    static QString FormatBytes(qint64 count);

    FTPSessionClass* Session;
};
