#include "link/Transport.h"

#include "link/EepromFraming.h"
#include "link/Reply.h"
#include "platform/Text.h"

namespace {

constexpr int kProbes = 4;
constexpr Duration kProbeBound = MoreThanTicks(6);
constexpr Duration kReplyBound = 2001ms;
constexpr qsizetype kNameLength = 3; // "^" and two letters

// Whether `reply`, one whole reply, surely answers another request than `command`: it begins as a read's reply that
// isn't this one's, or, awaited as an echo, names another command.
bool AnswersAnother(const QByteArray& command, ReplyForm form, const QByteArray& reply)
{
    return !MayAnswer(command, reply) || (form == ReplyForm::Echo && NamesAnotherCommand(reply, command));
}

} // namespace

void Transport::Write(const QByteArray& command)
{
    WakeUp();
    Serial1.Write(command);
}

void Transport::WakeUp()
{
    bool awake = false;
    for (int probe = 0; probe < kProbes && !awake; ++probe) {
        Serial1.Write(";");
        awake = Serial1.WaitForInput([](const QByteArray& input) { return input.contains(';'); }, kProbeBound);
        m_inStep = m_inStep && awake;
        Serial1.Flush();
    }
}

QByteArray Transport::SendCommandGetResponse(const QByteArray& command, ReplyForm form)
{
    if (Serial1.IsLost()) {
        m_inStep = false;
        return {};
    }
    Serial1.Flush();
    WakeUp();
    // What comes before the command has crossed the wire is no reply to it. A tenth is allowed for a fast port.
    const Duration earliest = Now() + WireTime(command.size(), Serial1.BaudRate()) * 9 / 10;
    Serial1.Write(command);

    QByteArray reply;
    bool passedOver = false;
    const auto arrived = [&] {
        for (;;) {
            const QByteArray& input = Serial1.LookAhead();
            reply = form == ReplyForm::Echo ? WithoutProbeAnswers(input) : input;
            const qsizetype end = reply.indexOf(';');
            if (end < 0 || !AnswersAnother(command, form, reply.first(end + 1)))
                return reply.endsWith(';');
            // A late answer to an earlier request. Taken for this one's, it would put every later exchange one behind.
            Serial1.Read(input.size() - reply.size() + end + 1);
            passedOver = true;
        }
    };
    // A port that is lost meanwhile brings no reply: its end ends the wait.
    if (!WaitUntil([&] { return Serial1.IsLost() || arrived(); }, kReplyBound) || Serial1.IsLost()) {
        m_inStep = false;
        return {};
    }
    // Answers come in order, so an echo has nothing older behind it. Any ";" may have come with a late answer.
    m_inStep = form == ReplyForm::Echo ? StartsWithText(reply, command.left(kNameLength))
                                       : m_inStep && !passedOver && Now() >= earliest;
    Serial1.Flush();
    return reply;
}

Task<QByteArray> Transport::sendCommandResponse(CooperativeThread& thread, QByteArray command, int count)
{
    const Duration bound = (count + 1) * 1ms;
    Serial1.Flush();
    Serial1.Write(command);

    m_replyOwedUntil = Now() + bound;
    auto wait = thread.Until([this] { return EndsReply(Serial1.LookAhead()); }, bound);
    co_await wait;
    m_replyOwedUntil.reset();
    co_return Serial1.LookAhead().endsWith(';') ? Serial1.ReadAll() : QByteArray();
}

QString LostPortSentence(const Transport& transport)
{
    return transport.IsLost() ? "Serial port " + transport.Serial1.Path() + " was lost." : QString();
}

void Transport::WhenFree(QObject* context, const std::function<void()>& action)
{
    if (!IsLeased()) {
        action();
        return;
    }
    connect(
        this, &Transport::Released, context, [=, this] { WhenFree(context, action); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// A poll that was killed in mid-exchange has a reply on its way, which the next user must not take for its own.
void Transport::AwaitOwedReply()
{
    if (const auto deadline = std::exchange(m_replyOwedUntil, std::nullopt)) {
        Serial1.WaitForInput(EndsReply, *deadline - Now());
        Serial1.Flush();
    }
}

LineLease::LineLease(Transport& transport) : m_transport(transport)
{
    if (m_transport.m_leases++ == 0) {
        emit m_transport.Leased();
        m_transport.AwaitOwedReply();
    }
}

LineLease::~LineLease()
{
    if (--m_transport.m_leases == 0)
        emit m_transport.Released();
}
