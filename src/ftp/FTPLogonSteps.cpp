// The steps that open a session and close it.
#include "ftp/FTPCommandSocket.h"
#include "ftp/FTPSessionClass.h"

void FTPSessionClass::Greeted()
{
    NT = m_replyLine.contains("Microsoft", Qt::CaseInsensitive);
    if (FTPS)
        NextFTPStep("AUTH", "AUTH TLS", "\"Sending AUTH\"");
    else
        SendUser();
}

void FTPSessionClass::SendUser()
{
    NextFTPStep("USER", "USER " + ServerUserID, "Send UserID");
}

void FTPSessionClass::SecureControlConnection()
{
    CommandSocket->Secure([this] {
        // The handshake may have outlasted the operation.
        if (m_operation && CurrentFTPStep == "AUTH")
            NextFTPStep("PBSZ", "PBSZ 0", "Sending PBSZ");
    });
}

FTPSteps FTPSessionClass::LogonSteps(const FTPAction& loggedOn)
{
    const auto protectData = [this] {
        m_dataIsProtected = true;
        SendUser();
    };
    return {
        {"CONNECT", {220, 530}, [this] { Greeted(); }},
        {"AUTH", {234}, [this] { SecureControlConnection(); }, '\r'},
        {"PBSZ", {200}, Send("PROT", "PROT P", "Sending PROT"), '\r'},
        {"PROT", {200}, protectData, '\r'},
        {"PROT", {534}, [this] { SendUser(); }, '\r'},
        {"USER", {331, 230}, Send("PASS", "PASS " + ServerPassword, "Send Password")},
        {"PASS", {230}, loggedOn},
    };
}

FTPSteps FTPSessionClass::WholeSession(const FTPAction& loggedOn)
{
    return LogonSteps(loggedOn) + FTPSteps{{"QUIT", {}, Success()}};
}

FTPSteps FTPSessionClass::WholeSessionInServerDirectory(const FTPAction& arrived)
{
    return WholeSession(ServerDirectory.isEmpty() ? arrived : SendCwd("CWD", ServerDirectory)) +
           FTPSteps{{"CWD", {250}, arrived}};
}

FTPAction FTPSessionClass::Quit()
{
    return Send("QUIT", "QUIT", "FTP Session Complete.");
}

void FTPSessionClass::ExecuteLogonSteps(const QString& line, int code)
{
    RunSteps(FTPSteps{{"USER", {230}, Success()}} + LogonSteps(Success()), line, code);
}

void FTPSessionClass::ExecuteLogoffSteps(const QString& line, int code)
{
    RunSteps({{"QUIT", {}, Success()}}, line, code);
}
