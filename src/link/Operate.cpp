#include "link/Operate.h"

#include "link/Reply.h"
#include "platform/Text.h"

namespace {

constexpr int kSends = 2;
constexpr int kLooks = 100;
constexpr Duration kPauseAfterRequest = 100ms;

template <class... Cases>
struct ByType : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
ByType(Cases...) -> ByType<Cases...>;

} // namespace

Task<bool> Operate::OperatePollThread_Run()
{
    static constexpr std::array kSteps{
        &Operate::queryAntenna,   &Operate::queryAttenuator, &Operate::queryBand,     &Operate::queryBypass,
        &Operate::queryCapacitor, &Operate::queryDissipated, &Operate::queryDrain,    &Operate::queryFault,
        &Operate::queryFrequency, &Operate::queryStatus,     &Operate::queryFwdPwr,   &Operate::queryInductor,
        &Operate::queryInputpwr,  &Operate::queryMode,       &Operate::queryPABypass, &Operate::queryRflPower,
        &Operate::querySide,      &Operate::querySupply,     &Operate::queryTemp,     &Operate::queryTuneState,
        &Operate::queryVswr,      &Operate::queryXcvrPoll,   &Operate::setTune,       &Operate::clearFault,
    };
    for (const auto step : kSteps) {
        const bool answered = co_await (this->*step)();
        if (!answered) {
            ++state.m_commRetries;
            co_return false;
        }
    }
    state.m_commRetries = 0;
    co_return true;
}

Task<bool> Operate::Query(const char* name, int width, Value value, bool* changed)
{
    const bool setting = changed && *changed;
    const QByteArray sent = Format(value);
    const QByteArray start = '^' + QByteArray(name);
    const QByteArray command = (setting ? start + sent + ';' : QByteArray()) + start + ';';

    QByteArray reply;
    std::optional<QByteArray> answer;
    for (int send = 0; send < kSends && !answer; ++send) {
        reply = co_await m_transport.sendCommandResponse(m_thread, command, kLooks);
        answer = EchoedValue(reply, name);
    }

    // The user may have changed the value while we waited. Such a change stays pending.
    if (answer && setting)
        *changed = Format(value) != sent;
    else if (answer && !(changed && *changed))
        Store(value, answer->left(width));
    co_return !reply.isEmpty();
}

Task<bool> Operate::Request(const char* command, bool& requested)
{
    if (std::exchange(requested, false)) {
        m_transport.Write(command);
        co_await m_thread.Pause(kPauseAfterRequest);
    }
    co_return true;
}

QByteArray Operate::Format(Value value)
{
    return std::visit(ByType{
                          [](QByteArray* text) { return *text; },
                          [](qint64* number) { return QByteArray::number(*number); },
                          [](quint8* relays) { return Hex2(*relays); },
                          [](auto) { return QByteArray(); },
                      },
                      value);
}

void Operate::Store(Value value, const QByteArray& text)
{
    std::visit(ByType{
                   [](std::monostate) {},
                   [&](QByteArray* kept) { *kept = text; },
                   [&](qint64* kept) { *kept = LeadingInteger(text); },
                   [&](double* kept) { *kept = LeadingNumber(text); },
                   [&](quint8* kept) { *kept = static_cast<quint8>(LeadingHex(text)); },
                   [&](bool* kept) { *kept = text == "1"; },
               },
               value);
}
