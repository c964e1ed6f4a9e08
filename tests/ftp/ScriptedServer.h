// ScriptedServer: an FTP server in the test's own thread, which agrees to everything until it is told otherwise.
#pragma once

#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>

#include <functional>
#include <map>

class ScriptedServer : public QObject {
public:
    using Handler = std::function<void()>;

    ScriptedServer();
    quint16 Port() const { return m_listener.serverPort(); }

    // From now on the verb is answered like this. An empty reply is silence.
    void On(const QByteArray& verb, const QByteArray& reply);
    void On(const QByteArray& verb, const Handler& handler) { m_handlers[verb] = handler; }

    // Adds the line end.
    void Reply(const QByteArray& lines) { Send(lines + "\r\n"); }
    void Send(const QByteArray& bytes);

    QSslSocket& Control() { return *m_control; }
    // The connection that was agreed on last, once it stands.
    QSslSocket& Data();
    // A whole download or listing, from 150 to 226.
    void Deliver(const QByteArray& content);

    QByteArray greeting = "220 Ready";
    QByteArrayList commands;
    quint16 activePort = 0;

private:
    // Its connections start in clear text and can switch to TLS.
    class Listener : public QTcpServer {
    public:
        Listener() { listen(QHostAddress::LocalHost); }
        QSslSocket* Take() { return static_cast<QSslSocket*>(nextPendingConnection()); }

    private:
        void incomingConnection(qintptr descriptor) override;
    };

    void Accept();
    void Answer(const QByteArray& command);

    Listener m_listener;
    std::unique_ptr<Listener> m_passive;
    QPointer<QSslSocket> m_control;
    QPointer<QSslSocket> m_data;
    std::map<QByteArray, Handler> m_handlers;
};
