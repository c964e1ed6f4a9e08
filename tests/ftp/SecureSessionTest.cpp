// Whom a TLS session refuses to talk to. That it works is shown by every test against real servers.
#include "FTPTest.h"

#include <QSslKey>
#include <QSslSocket>

namespace {

class SecureSessionTest : public RealServerTest {
protected:
    // The last logged line being the reply to AUTH shows that the logon went no further, so no
    // user name or password was sent. The next operation must find the connection gone.
    void ExpectRefusalBeforeUser()
    {
        EXPECT_THAT(Run(&Session::Logon), BeginsWith("FAILED Error: "));
        EXPECT_THAT(status->log.last(), BeginsWith("234 "));
        EXPECT_EQ(Run(&Session::GetWorkingDir), "FAILED Connection Lost.");
    }

    // Lets the scripted server's socket speak TLS, with a real server's certificate.
    static void Present(QSslSocket& socket, const FtpServer& owner)
    {
        socket.setLocalCertificate(owner.Certificate());
        socket.setPrivateKey(QFileInfo(owner.Certificate()).dir().filePath("key.pem"), QSsl::Ec);
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        // The scripted socket takes the server's side of the handshake, so its certificate and key
        // must be set before this.
        socket.startServerEncryption();
    }

    void LogOnToScript(const QByteArray& answerToAuth)
    {
        script.On("AUTH", [=, this] {
            // The reply has to leave in clear text, since the client starts its handshake only
            // after reading it.
            script.Reply(answerToAuth);
            Present(script.Control(), server);
        });
        session.CommandPort = script.Port();
        LogOn();
    }

    ScriptedServer script;
};

INSTANTIATE_TEST_SUITE_P(, SecureSessionTest,
                         testing::Values(ServerSetting{"Tls", FtpServer::Kind::Vsftpd, true, true}),
                         testing::PrintToStringParamName());

TEST_P(SecureSessionTest, RefusesAnUntrustedCertificate)
{
    // Undoes the trust given by the fixture's constructor; the host name still fits.
    Trust({});
    ExpectRefusalBeforeUser();
}

TEST_P(SecureSessionTest, RefusesAnotherHostsCertificate)
{
    // The same server and a trusted certificate, but one issued for another name, so only the name
    // check can refuse it.
    session.ServerAddress = "127.0.0.1";
    ExpectRefusalBeforeUser();
}

TEST_P(SecureSessionTest, RefusesADataConnectionWithAnUntrustedCertificate)
{
    // The control connection shows the trusted certificate and the data connection this second
    // server's, so the logon succeeds and only the listing fails.
    const FtpServer stranger(remote.path(), FtpServer::Kind::Vsftpd);
    LogOnToScript("234 Go ahead");
    script.On("LIST", [&] {
        Present(script.Data(), stranger);
        script.Data().write("forged");
        script.Reply("150 Here it comes\r\n226 That was all");
    });
    EXPECT_THAT(Run(&Session::GetDirList), BeginsWith("FAILED Error while receiving the directory list: "));
    // Nothing received from the refused peer may reach the caller.
    EXPECT_EQ(session.DirectoryFileList, "");
}

TEST_P(SecureSessionTest, DropsClearTextAfterTheSwitchAndLeavesDataClearAfter534)
{
    script.On("PROT", "534 Not here");
    // The second line arrives in clear text together with the 234. If it were kept, it would be
    // taken for the answer to PBSZ, and the logon would fail.
    LogOnToScript("234 Go ahead\r\n500 Slipped in");
    EXPECT_EQ(script.commands.first(4).join('|'), "AUTH TLS|PBSZ 0|PROT P|USER anonymous");

    // Delivered without TLS: after the 534 to PROT the session must read data in clear, though the
    // control connection stays encrypted.
    script.On("LIST", [this] { script.Deliver("in clear"); });
    EXPECT_EQ(Run(&Session::GetDirList), "OK The file list has been transferred.");
    EXPECT_EQ(session.DirectoryFileList, "in clear");
}

} // namespace
