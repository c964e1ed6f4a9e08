// Transport: the ways in which a command goes to the amplifier and its reply is awaited, and the lease on the line.
#pragma once

#include "link/CooperativeThread.h"
#include "platform/SerialPort.h"

enum class ReplyForm {
    Echo,    // It repeats the command, so a ";" before it is a late answer to a probe: that is passed over and dropped.
    AnyText, // Whatever ends in ";".
};

class Transport : public QObject {
    Q_OBJECT

public:
    explicit Transport(SerialPort& port) : Serial1(port) {}

    // Wakes the amplifier with ";" probes, then writes the command, answered or not. Handles no events.
    void Write(const QByteArray& command);

    // Flushes, writes with wake-up and waits about two seconds, handling events. Empty if no whole reply came. A whole
    // reply that cannot be the command's, such as a late one to an earlier read or query, is taken off and waited past.
    QByteArray SendCommandGetResponse(const QByteArray& command, ReplyForm form = ReplyForm::Echo);
    // Whether that reply was surely the command's own. After an answer that was overdue, or too early to be one, each
    // ";" may belong to what was sent before, until a reply echoes its command.
    bool IsInStep() const { return m_inStep; }

    // The poll's exchange: flushes, writes without wake-up and waits `count` + 1 ms. Empty if no whole reply came.
    Task<QByteArray> sendCommandResponse(CooperativeThread& thread, QByteArray command, int count);

    // The port has gone, as when its adapter is unplugged. Every exchange then fails at once, so that an operation
    // ends at its next one.
    bool IsLost() const { return Serial1.IsLost(); }

    // Events are handled while a lease is held, so whatever starts from an event asks this before it uses the port.
    bool IsLeased() const { return m_leases > 0; }
    // Runs `action` now, or, if the line is leased, from the event loop once it is free and if `context` still lives.
    void WhenFree(QObject* context, const std::function<void()>& action);

    SerialPort& Serial1;

signals:
    void Leased();
    void Released();

private:
    friend class LineLease;

    void WakeUp();
    void AwaitOwedReply();

    bool m_inStep = false;
    int m_leases = 0;
    std::optional<Duration> m_replyOwedUntil;
};

// What an operation that has ended on a lost port tells the user, in a message and in the status log. Empty while the
// port is there.
QString LostPortSentence(const Transport& transport);

// While one lives, the line is its holder's alone: the poll stops, and a request to close the main window waits.
// The holder may take further ones.
class LineLease {
public:
    explicit LineLease(Transport& transport);
    ~LineLease();
    LineLease(const LineLease&) = delete;
    LineLease& operator=(const LineLease&) = delete;

private:
    Transport& m_transport;
};
