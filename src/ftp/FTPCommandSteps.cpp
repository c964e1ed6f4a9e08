// The step machines that carry out a single command on an open session.
#include "ftp/FTPSessionClass.h"

FTPAction FTPSessionClass::SendCwd(const QString& step, const QString& directory, const QString& statusPrefix)
{
    // The command text is put together when the action is built, not when it runs.
    return Send(step, "CWD " + directory, statusPrefix + "Change directory to: " + directory);
}

FTPAction FTPSessionClass::SendMkd(const QString& step, const QString& directory)
{
    return Send(step, "MKD " + directory, "Create directory: " + directory);
}

FTPAction FTPSessionClass::SendPwd(const QString& step, const QString& statusPrefix)
{
    return Send(step, "PWD", statusPrefix + "Get working directory for ");
}

// The table for a command that needs no data connection: START sends it, and one of `codes` in
// reply ends it with success. `send` has to go to the same `step` that the second row names, or
// the reply would not meet that row.
FTPSteps FTPSessionClass::OneCommand(const FTPAction& send, const QString& step, const QList<int>& codes)
{
    return {
        {"START", {}, send},
        {step, codes, Success()},
    };
}

// A data connection is offered, in case the server wants one, but never read.
FTPSteps FTPSessionClass::Enquiry(const QString& step, const QString& command, const QString& status, int code)
{
    // In passive mode, STAT runs like this: START sends PASV, the 227 reply starts the connection,
    // NEXT sends STAT, and 211 ends it. A 150 or 125 on the way does nothing and leaves the step
    // as it is, so the final code can still meet the last row.
    const FTPSteps enquiry{
        {"START", {}, OpenData()},
        {"NEXT", {200}, Send(step, command, status)},
        {step, {150, 125}, [] {}},
        {step, {code}, Success()},
    };
    // Whichever way the data connection is agreed on, its rows end by jumping to NEXT.
    return DataSteps(Jump("NEXT")) + enquiry;
}

void FTPSessionClass::ExecuteChangeDirSteps(const QString& line, int code)
{
    RunSteps(OneCommand(SendCwd("CWD", ServerDirectory), "CWD", {250}), line, code);
}

void FTPSessionClass::ExecuteParentDirSteps(const QString& line, int code)
{
    RunSteps(OneCommand(Send("CDUP", "CDUP", "Changing to parent directory."), "CDUP", {250}), line, code);
}

void FTPSessionClass::ExecuteMakeDirSteps(const QString& line, int code)
{
    // FTP answers MKD, like PWD, with 257 and a path name, where the other directory commands get
    // 250.
    RunSteps(OneCommand(SendMkd("MKD", ServerDirectory), "MKD", {257}), line, code);
}

void FTPSessionClass::ExecuteRemoveDirSteps(const QString& line, int code)
{
    RunSteps(OneCommand(Send("RMD", "RMD " + ServerDirectory, "Delete: " + ServerDirectory), "RMD", {250}), line, code);
}

void FTPSessionClass::ExecuteGetWorkingDirSteps(const QString& line, int code)
{
    RunSteps(OneCommand(SendPwd("PWD"), "PWD", {257}), line, code);
}

void FTPSessionClass::ExecuteChmodSingleFileSteps(const QString& line, int code)
{
    const auto send = [this] {
        // The name is fetched inside the action. The table is built on every call, and building it
        // must not ask for a file name.
        const QString name = GetNextFileName();
        NextFTPStep("DONE", "SITE CHMOD " + ChmodMask + ' ' + name, "Change Mode of: " + name + " to: " + ChmodMask);
    };
    RunSteps(OneCommand(send, "DONE", {200}), line, code);
}

void FTPSessionClass::ExecuteSITESteps(const QString& line, int code)
{
    RunSteps(OneCommand(Send("DONE", "SITE " + m_DirectCommand, m_DirectCommand), "DONE", {200}), line, code);
}

void FTPSessionClass::ExecuteDirectCommandSteps(const QString& line, int code)
{
    // The command is known only at run time, and so is its exact reply code. In FTP a first digit
    // of 2 means that a command has been completed.
    RunSteps(OneCommand(Send("DONE", m_DirectCommand, m_DirectCommand), "DONE", {2}), line, code);
}

// Taking the session over has closed the transfer's connection and file, and the driver passes over its reply.
void FTPSessionClass::ExecuteAbortTransferSteps(const QString& line, int code)
{
    // A server may answer twice: 426 for the transfer that was cut off, then 226 for ABOR itself.
    // The empty action stays at ABORT, so that the second reply is still awaited.
    const FTPSteps interruption{{"ABORT", {426}, [] {}}};
    RunSteps(OneCommand(Send("ABORT", "ABOR", "Aborting File Transfer"), "ABORT", {225, 226}) + interruption, line,
             code);
}

void FTPSessionClass::ExecuteStatusSteps(const QString& line, int code)
{
    RunSteps(Enquiry("STATUS", "STAT", "Get System Status", 211), line, code);
}

void FTPSessionClass::ExecuteSystemInfoSteps(const QString& line, int code)
{
    RunSteps(Enquiry("SYSTEM", "SYST", "Get system information.", 215), line, code);
}
