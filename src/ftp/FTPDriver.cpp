// The driver of the step machines: it sends their commands, finds the replies that are theirs, and ends operations.
#include "ftp/FTPCommandSocket.h"
#include "ftp/FTPDataSocket.h"
#include "ftp/FTPNames.h"
#include "ftp/FTPSessionClass.h"
#include "ftp/FTPTexts.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool Is(const QString& text, const QString& word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

bool Accepts(const FTPStep& step, int code)
{
    // A single digit stands for a whole class: 226 / 100 is 2, so a step that lists 2 takes 200 to
    // 299. An empty list takes any code.
    return step.codes.isEmpty() || step.codes.contains(code) || step.codes.contains(code / 100);
}

// Some servers don't answer the command that ABOR interrupts, so the answer to ABOR itself can't be found by counting.
bool AnswersAbort(const QString& line, int code)
{
    return code == 225 || (code == 226 && line.contains(" abor", Qt::CaseInsensitive));
}

QString WithoutPassword(const QString& text)
{
    // Any text with "pass" in it is cut down, so "RETR passport.txt" is hidden too, but PASV is
    // not.
    return text.contains("PASS", Qt::CaseInsensitive) ? "PASS" : text;
}

} // namespace

// NOOP is never written: it is a jump, answered on the spot with a made-up 200 that runs the new
// step at once. FORCENOOP is what sends a real NOOP. An empty command writes nothing and leaves
// the new step waiting for further replies.
void FTPSessionClass::NextFTPStep(const QString& step, const QString& command, const QString& status)
{
    const auto hold = HoldReports();
    const bool isJump = Is(command, "NOOP");
    m_draining = Is(command, "FORCENOOP");
    if (!isJump && !command.isEmpty() && !WriteCommand(m_draining ? "NOOP" : command))
        return EndFTPSession(FTPText::kInvalidCommand);

    // This must be set before Dispatch, which finds the step by this name. A command that can't be
    // written has ended the operation before this point.
    CurrentFTPStep = step;
    // While draining, neither this command nor the lines received restart the timer, so a
    // talkative server can't put off the timeout with them.
    if (!m_draining)
        ResetConnectionTimer();
    if (isJump) {
        const QString reply = "200 NOOP command successful.";
        Report(&FTPStatusClass::Response_FTP, reply);
        return Dispatch(reply, 200);
    }
    if (FTPStatusInstance)
        FTPStatusInstance->Session = this;
    Report(&FTPStatusClass::Response_FTP, WithoutPassword(command));
    // The status of a raw or SITE command is the caller's own text.
    Report(&FTPStatusClass::Status_FTP, status == m_DirectCommand ? WithoutPassword(status) : status);
}

bool FTPSessionClass::WriteCommand(const QString& command)
{
    const auto bytes = EncodeText(command, ServerTextEncoding);
    // A line break inside a file name would end the command early, and the server would take the
    // rest for a second command.
    if (!bytes || bytes->contains('\r') || bytes->contains('\n') || bytes->contains('\0'))
        return false;
    if (CommandSocket) {
        CommandSocket->write(*bytes + FTPTroveCRLF);
        CommandSocket->flush();
        ++m_repliesOwed;
    }
    return true;
}

FTPAction FTPSessionClass::Send(const QString& step, const QString& command, const QString& status)
{
    // The texts are captured by value, because the action runs later, when a reply has been
    // matched to its step.
    return [=, this] { NextFTPStep(step, command, status); };
}

FTPAction FTPSessionClass::Jump(const QString& step)
{
    return [=, this] { JumpTo(step); };
}

FTPAction FTPSessionClass::Success()
{
    return [this] { Succeed(); };
}

void FTPSessionClass::ResetConnectionTimer()
{
    // Without an operation nothing is timed, so a late reply can't restart the timer that
    // StopOperation stopped.
    if (!m_operation)
        return;
    ConnectionTimer.SetPeriod(std::chrono::milliseconds(Timeout));
    ConnectionTimer.StartOnce();
}

void FTPSessionClass::ReceiveReplies(const QByteArray& bytes)
{
    const auto hold = HoldReports();
    Buffer += bytes;
    // A read may end in the middle of a line, and that part waits in Buffer for the rest.
    while (Buffer.contains(FTPTroveCRLF))
        ParseCommandBuffer();
}

void FTPSessionClass::ParseCommandBuffer()
{
    const auto hold = HoldReports();
    const qsizetype end = Buffer.indexOf(FTPTroveCRLF);
    if (end < 0)
        return;
    const QString line = DecodeText(Buffer.first(end), ServerTextEncoding);
    // The line is removed before it is dispatched, so RefuseReply adds to its message only what
    // came after it.
    Buffer.remove(0, end + FTPTroveCRLF.size());

    if (!m_draining)
        ResetConnectionTimer();
    Report(&FTPStatusClass::Response_FTP, line);
    if (const auto code = FinalCode(line); code && ClaimReply(line, *code))
        Dispatch(line, *code);
}

void FTPSessionClass::ParseCommandBuffer(int code)
{
    const auto hold = HoldReports();
    ResetConnectionTimer();
    // The code goes straight to the step machine, past FinalCode and ClaimReply, so no owed reply
    // is counted off for it.
    Dispatch("x     ", code);
}

// The reply's code, if this is its last line.
std::optional<int> FTPSessionClass::FinalCode(const QString& line)
{
    static const QRegularExpression kCode("^[0-9]{3}(?![0-9])");
    if (!kCode.match(line).hasMatch())
        return std::nullopt;
    const QString code = line.first(3);
    if (!m_multiLineCode.isEmpty()) {
        // After "230-Welcome", a line such as "220 files" is still text, and only "230" alone or
        // followed by a space ends the reply.
        if (line != m_multiLineCode && !line.startsWith(m_multiLineCode + ' '))
            return std::nullopt;
        m_multiLineCode.clear();
    } else if (line.startsWith(code + '-')) {
        m_multiLineCode = code;
        return std::nullopt;
    }
    return code.toInt();
}

// Counts the reply off. False if it answers a command of an operation that is over.
bool FTPSessionClass::ClaimReply(const QString& line, int code)
{
    if (CurrentFTPStep == "ABORT" && AnswersAbort(line, code))
        m_repliesOwed = m_staleReplies = 0;

    // This is read before the counts go down. If two replies were owed when an operation ended,
    // the next two final ones are swallowed and the third reaches its step. A code below 200
    // counts nothing off, because a final reply is still to follow.
    const bool stale = m_staleReplies > 0;
    if (code >= 200) {
        m_repliesOwed = std::max(m_repliesOwed - 1, 0);
        m_staleReplies = std::max(m_staleReplies - 1, 0);
    } else if (stale && DataSocket) {
        // The server is starting a transfer that nobody wants any more, and may read no command until it is over.
        DataSocket->CloseUnusedConnection();
    }
    return !stale;
}

void FTPSessionClass::Dispatch(const QString& line, int code)
{
    if (m_operation)
        (this->*m_operation->machine)(line, code);
}

// Steps may share a name, and the first one that accepts the code wins. If none does, the last of
// them shapes the error message.
void FTPSessionClass::RunSteps(const FTPSteps& steps, const QString& line, int code)
{
    m_replyLine = line;
    const FTPStep* refusing = nullptr;
    for (const FTPStep& step : steps) {
        if (!Is(step.name, CurrentFTPStep))
            continue;
        if (Accepts(step, code))
            return step.action();
        refusing = &step;
    }
    if (refusing)
        RefuseReply(refusing->errorLineEnd);
    else
        EndFTPSession("Unknown error during (" + CurrentFTPStep + ").");
}

void FTPSessionClass::RefuseReply(char lineEnd)
{
    EndFTPSession("Error: " + m_replyLine + lineEnd + DecodeText(Buffer, ServerTextEncoding));
}

void FTPSessionClass::ControlConnectionFailed(int errorCode)
{
    if (!m_operation)
        return;
    // After QUIT the loss of the connection is what was asked for, so it counts as success even if
    // no reply came.
    if (Is(CurrentFTPStep, "QUIT"))
        Succeed();
    else
        EndFTPSession("Error: " + QString::number(errorCode));
}

bool FTPSessionClass::SuccessfulMessage(const QString& message)
{
    using namespace FTPText;
    static const QStringList kSuccessTexts{
        kFileDeleted,      kListTransferred,  kFileTransferred,  kFileRenamed,          kDirectoryDeleted,
        kDirectoryChanged, kDirectoryRemoved, kDirectoryCreated, kDirectoryTransferred, kWorkingDirectoryRead,
        kLoggedOn,         kLoggedOff,        kModeChanged,      kSystemInformation};
    return kSuccessTexts.contains(message, Qt::CaseInsensitive);
}

void FTPSessionClass::Succeed()
{
    Conclude(true, m_operation->successText);
}

void FTPSessionClass::EndFTPSession(const QString& message)
{
    // The text alone decides between success and error, and an empty one ends the operation
    // without a report.
    Conclude(SuccessfulMessage(message), message.isEmpty() ? std::nullopt : std::optional(message));
}

void FTPSessionClass::CancelFTPSession(const QString& message)
{
    // Here the connections go even if IgnoreCancel is set, which would make Conclude keep them.
    DropConnections();
    Conclude(SuccessfulMessage(message), message);
}

void FTPSessionClass::Conclude(bool succeeded, const std::optional<QString>& message)
{
    StopOperation();
    if (!IgnoreCancel)
        DropConnections();
    // The report comes last, so that a new operation started in response to it isn't stopped by
    // the lines above.
    if (message)
        Report(succeeded ? &FTPStatusClass::Successful_FTP : &FTPStatusClass::Error_FTP, *message);
}

void FTPSessionClass::StopOperation()
{
    m_operation.reset();
    ConnectionTimer.Stop();
    // Whatever is still owed answers the operation that ends here, and ClaimReply will keep it
    // from the next one.
    m_staleReplies = m_repliesOwed;
    DropEntries();
    if (DataSocket)
        DataSocket->Reset();
}

void FTPSessionClass::DropConnections()
{
    CommandSocket.reset();
    DataSocket.reset();
    m_dataIsProtected = false;
    m_offsetIsPending = false;
}
