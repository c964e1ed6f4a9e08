// What the FTP tests start from: a session whose reports are recorded, with a real or a scripted server.
#pragma once

#include "ScriptedServer.h"
#include "ftp/FTPSessionClass.h"
#include "platform/Files.h"
#include "support/Fixtures.h"
#include "support/FtpServer.h"

#include <QRandomGenerator>
#include <QSslConfiguration>

#include <sys/stat.h>

using Session = FTPSessionClass;
using Operation = std::function<void(Session&)>;

// Compared whole with what Outcome returns: the recorder's prefix "OK " or "FAILED ", then the
// session's own text. A changed word or prefix on either side breaks the match.
inline const QString kFileTransferred = "OK File Transfer Complete.";
inline const QString kTimedOut = "FAILED Error: The connection timed out. Ending session.";
inline const QString kInvalidCommand = "FAILED Error: invalid command text.";
inline const QString kTreeTransferred = "OK Directory Transfer Complete.";
inline const QString kTreeDeleted = "OK The directory has been deleted.";
// In the form that ScriptedTest::Sent gives. The closing "|" lets a test append the commands it
// expects after the logon.
inline const QByteArray kLogon = QByteArray("USER owner|PASS ") + FtpServer::kPassword + '|';

MATCHER_P(BeginsWith, start, "")
{
    return arg.startsWith(start);
}

// Bytes of every value, in no pattern that could hide a wrong offset.
inline QByteArray Noise(qsizetype size)
{
    // The size is the seed, so a given size yields the same bytes on every call and a failure can
    // be repeated.
    QRandomGenerator random(static_cast<quint32>(size));
    QByteArray bytes(size, 0);
    // The cast keeps the low eight bits of each 32-bit number.
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// Keeps final outcomes apart from the running log, so that a test can wait for an outcome and
// count it.
class Recorder : public FTPStatusClass {
public:
    using FTPStatusClass::FTPStatusClass;

    void Error_FTP(const QString& message) override { outcomes << "FAILED " + message; }
    void Successful_FTP(const QString& message) override { outcomes << "OK " + message; }
    void Response_FTP(const QString& line) override { Log(line); }
    void Status_FTP(const QString& text) override { Log(text); }
    void Progress_FTP(qint64 byteCount) override
    {
        progress << byteCount;
        // The member is emptied before the call. A callback that handles events can thus cause
        // more progress reports without being entered again, and it may install a successor.
        if (onProgress)
            std::exchange(onProgress, {})();
    }

    QStringList outcomes;
    QStringList log;
    QList<qint64> progress;
    std::function<void()> onProgress; // Called once.

private:
    // Like the status log, it handles events.
    void Log(const QString& line)
    {
        // Stored before events are handled, so that lines logged from within DoEvents come after
        // this one.
        log << line;
        DoEvents();
    }
};

class FTPTest : public testing::Test {
protected:
    // Points the session at the recorder and at an empty local folder before a test can start an
    // operation.
    FTPTest()
    {
        session.FTPStatusInstance = status;
        session.SetLocalDirectoryPathName(AsFolderPath(local.path()));
        session.SetDataPortRange(0, 0); // Tests run side by side.
    }

    void TearDown() override
    {
        // Gives a late report its chance to arrive. Outcome has already taken the expected one, so
        // whatever is left is a surplus, or belongs to an operation that was started and not
        // waited for.
        DoEvents();
        EXPECT_THAT(status->outcomes, testing::IsEmpty()) << "an operation had a second outcome";
        EXPECT_FALSE(status->log.join('\n').contains(FtpServer::kPassword));
        if (HasFailure())
            std::cout << status->log.join('\n').right(3000).toStdString() << '\n';
        // The hooks live outside the fixture, so they are reset here lest they act in the next
        // test.
        FTPHooks = {};
    }

    // A timeout marks the test as failed but does not stop it. Outcome then goes on and returns an
    // empty string.
    static void Await(const std::function<bool()>& done) { EXPECT_TRUE(WaitUntil(done, 40s)); }

    // Waits for the running operation's one outcome.
    QString Outcome()
    {
        Await([this] { return !status->outcomes.isEmpty(); });
        // Taking the list leaves it empty for the next operation. Two outcomes would read "OK x
        // AND FAILED y", which matches no single expected text.
        return std::exchange(status->outcomes, {}).join(" AND ");
    }

    // Returns without waiting, so that a test can step in while the operation runs. The names are
    // queued first because the operation draws on them, the last one first.
    void Start(const Operation& operation, const QStringList& names = {})
    {
        for (const QString& name : names)
            session.AddFileName(name);
        operation(session);
    }

    QString Run(const Operation& operation, const QStringList& names = {})
    {
        Start(operation, names);
        return Outcome();
    }

    // The server directory stays set for later runs.
    QString RunIn(const QString& serverDirectory, const Operation& operation, const QStringList& names = {})
    {
        session.SetServerDirectoryPathName(serverDirectory);
        return Run(operation, names);
    }

    // A failed assertion leaves this function only; the calling test carries on.
    void LogOn() { ASSERT_EQ(Run(&Session::Logon), "OK Connected to Quendral server."); }
    QString Local(const QString& name) const { return local.filePath(name); }

    // The order matters: the recorder is built with the session's address, so the session is
    // declared before it.
    QTemporaryDir local;
    Session session;
    std::shared_ptr<Recorder> status = std::make_shared<Recorder>(&session);
};

struct ServerSetting {
    const char* name;
    FtpServer::Kind kind;
    bool passive;
    bool secure = false;
};

// GoogleTest finds this by its name and the argument's type. PrintToStringParamName builds test
// names from it, so each setting's name must be unique and free of blanks and punctuation.
inline void PrintTo(const ServerSetting& setting, std::ostream* out)
{
    *out << setting.name;
}

// Both servers in both data modes without TLS, then both modes with TLS, which is run on vsftpd
// alone.
inline const auto kEveryServer = testing::Values(ServerSetting{"PyftpdlibPassive", FtpServer::Kind::Pyftpdlib, true},
                                                 ServerSetting{"PyftpdlibActive", FtpServer::Kind::Pyftpdlib, false},
                                                 ServerSetting{"VsftpdPassive", FtpServer::Kind::Vsftpd, true},
                                                 ServerSetting{"VsftpdActive", FtpServer::Kind::Vsftpd, false},
                                                 ServerSetting{"TlsPassive", FtpServer::Kind::Vsftpd, true, true},
                                                 ServerSetting{"TlsActive", FtpServer::Kind::Vsftpd, false, true});

class RealServerTest : public FTPTest, public testing::WithParamInterface<ServerSetting> {
protected:
    RealServerTest()
    {
        // A temporary directory is open to its owner only. This lets a server that runs under
        // another account read and write there.
        chmod(qPrintable(remote.path()), 0777);
        session.SetLoginInfo("localhost", server.User(), FtpServer::kPassword);
        session.CommandPort = server.Port();
        session.PassiveMode = GetParam().passive;
        session.FTPS = GetParam().secure;
        if (session.FTPS)
            Trust(QSslCertificate::fromPath(server.Certificate()));
    }

    ~RealServerTest() override { umask(m_umask); }

    // Replaces the whole list of authorities, so an empty list trusts nobody. The default
    // configuration belongs to the process and is picked up by sockets created later, hence the
    // call before any logon.
    static void Trust(const QList<QSslCertificate>& certificates)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates(certificates);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    QString Remote(const QString& name) const { return remote.filePath(name); }

    QTemporaryDir remote;
    FtpServer server{remote.path(), GetParam().kind};

private:
    // umask returns the old mask, which the destructor restores. While it is 0, files that a test
    // creates get exactly the mode asked for. The mask applies to the whole process.
    mode_t m_umask = umask(0);
};

// Real time, in which the session's timer runs out only when the test says so.
class HandClock : public Clock {
public:
    // Notes the timer instead of starting it. Only the last one armed is remembered, and the count
    // shows whether the session has started its timer again.
    void Arm(Timer& timer, Duration delay) override
    {
        running = &timer;
        period = delay;
        ++starts;
    }
    void Disarm(Timer&) override { running = nullptr; }

    // Becomes null if the timer is destroyed, so TimeOut cannot reach a dead one.
    QPointer<Timer> running;
    Duration period{};
    int starts = 0;

private:
    Seam<Clock> m_seam{*this};
};

class ScriptedTest : public FTPTest {
protected:
    ScriptedTest()
    {
        session.SetLoginInfo("127.0.0.1", "owner", FtpServer::kPassword);
        session.CommandPort = server.Port();
    }

    // Hides the base version and drops the logon's commands, so that Sent and AwaitCommand see
    // only what follows.
    void LogOn()
    {
        FTPTest::LogOn();
        server.commands.clear();
    }

    void AwaitCommand(const QByteArray& command, int times = 1)
    {
        // Counts whole commands, arguments included, since the list was last emptied. With times =
        // 2 it waits for a repetition.
        Await([&] { return server.commands.count(command) >= times; });
    }

    // The commands since the last look, with "|" between them. NOOPs come as chance has it, and are left out.
    QByteArray Sent()
    {
        server.commands.removeAll("NOOP");
        // CWD /a, NOOP, PWD come out as "CWD /a|PWD". The list is emptied, so each call reports
        // only newer commands.
        return std::exchange(server.commands, {}).join('|');
    }

    QString TimeOut()
    {
        // Returned as text, so that a comparison with the expected outcome fails with this reason
        // in its message.
        if (!clock.running)
            return "the timer is not running";
        clock.running->Expire();
        return Outcome();
    }

    HandClock clock;
    ScriptedServer server;
};
