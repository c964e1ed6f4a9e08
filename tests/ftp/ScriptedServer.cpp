/*
 * Answers FTP commands from a table of handlers, one per verb. Accept takes the control connection
 * and passes each line to Answer, which records it and runs its handler. PASV and PORT only settle
 * how the next data connection is made; Data makes it on first use and returns the same socket
 * until the next PASV or PORT. Everything runs on the test's event loop, so a test must let events
 * be handled to get an answer.
 */
#include "ScriptedServer.h"

#include "platform/Clock.h"

#include <stdexcept>

void ScriptedServer::Listener::incomingConnection(qintptr descriptor)
{
    // The base class would create a plain QTcpSocket, and the cast in Take needs this type.
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    addPendingConnection(socket);
}

ScriptedServer::ScriptedServer()
{
    connect(&m_listener, &QTcpServer::newConnection, this, &ScriptedServer::Accept);

    On("USER", "331 Password, please");
    On("PASS", "230 Welcome");
    On("PWD", "257 \"/top\"");
    On("MKD", "257 Made");
    On("QUIT", "221 Bye");
    for (const char* verb : {"CWD", "CDUP", "RMD", "DELE", "RNTO"})
        On(verb, "250 Done");
    for (const char* verb : {"REST", "RNFR"})
        On(verb, "350 Go on");
    On("PASV", [this] {
        // The pointer is dropped first because an accepted socket is a child of the listener that
        // is about to be replaced, and goes with it.
        m_data.clear();
        m_passive = std::make_unique<Listener>();
        // The port travels as two numbers: 50000 is sent as 195,80, since 195 * 256 + 80 = 50000.
        const int port = m_passive->serverPort();
        // Not this server's address: a client must ignore it.
        Reply(QString("227 Passive (192,0,2,1,%1,%2).").arg(port / 256).arg(port % 256).toLatin1());
    });
    On("PORT", [this] {
        m_data.clear();
        m_passive.reset();
        // "PORT 127,0,0,1,117,49" has 117 and 49 as fields 4 and 5, hence port 30001.
        const QByteArrayList fields = commands.last().split(',');
        activePort = fields.value(4).toInt() * 256 + fields.value(5).toInt();
        Reply("200 Noted");
    });
    On("STOR", [this] {
        Reply("150 Go ahead");
        // The client marks the end of an upload by closing the data connection, so 226 waits for
        // that.
        connect(&Data(), &QSslSocket::disconnected, this, [this] { Reply("226 Stored"); });
    });
}

void ScriptedServer::On(const QByteArray& verb, const QByteArray& reply)
{
    On(verb, [=, this] {
        if (!reply.isEmpty())
            Reply(reply);
    });
}

void ScriptedServer::Accept()
{
    QSslSocket* control = m_listener.Take();
    m_control = control;
    control->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const auto read = [=, this] {
        while (control->canReadLine())
            Answer(control->readLine().chopped(2));
    };
    // Queued, because a handler may wait in Data while events are handled, and Qt does not emit
    // readyRead again from within its own slot.
    connect(control, &QSslSocket::readyRead, this, read, Qt::QueuedConnection);
    Reply(greeting);
}

void ScriptedServer::Answer(const QByteArray& command)
{
    // Recorded before the handler runs, since the one for PORT reads its arguments from the last
    // entry.
    commands << command;
    const auto handler = m_handlers.find(command.split(' ').first());
    if (handler == m_handlers.end())
        Reply("200 Fine");
    else
        Handler(handler->second)(); // A copy, since it may replace itself.
}

void ScriptedServer::Send(const QByteArray& bytes)
{
    m_control->write(bytes);
    // Sent at once, so that a reply is out before a handler waits or switches the socket to TLS.
    m_control->flush();
}

QSslSocket& ScriptedServer::Data()
{
    // With a passive listener the client connects to this server; otherwise this server connects
    // to the port the client named.
    if (!m_data && m_passive) {
        if (WaitUntil([this] { return m_passive->hasPendingConnections(); }, 30s))
            m_data = m_passive->Take();
    } else if (!m_data) {
        m_data = new QSslSocket(this);
        m_data->connectToHost(QHostAddress::LocalHost, activePort);
        m_data->waitForConnected();
    }
    if (!m_data)
        throw std::runtime_error("the client made no data connection");
    return *m_data;
}

void ScriptedServer::Deliver(const QByteArray& content)
{
    Data().write(content);
    Data().disconnectFromHost();
    Reply("150 Here it comes\r\n226 That was all");
}
