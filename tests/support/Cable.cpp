/*
 * Times each byte's way to the amplifier and back. Send hands over a byte at the time it gets
 * there and queues the answer with arrival times of its own. Receive and FirstArrivalAfter count
 * on that queue's time order, which m_answeredAt keeps.
 */
#include "support/Cable.h"

#include <algorithm>

void Cable::Send(const QByteArray& bytes, int bitsPerSecond, Duration now)
{
    const Duration byteTime = WireTime(1, bitsPerSecond);
    for (const char byte : bytes) {
        // A byte starts when the one before it is through: three sent at 0 arrive after 1, 2 and 3
        // byte times.
        m_sentAt = std::max(m_sentAt, now) + byteTime;
        const Amplifier::Reply reply = m_amplifier.Take(byte, bitsPerSecond, m_sentAt);
        Duration start = m_sentAt + reply.delay;
        for (const char answer : reply.bytes) {
            m_answeredAt = std::max(m_answeredAt, start) + byteTime;
            m_arrivals.push_back({m_answeredAt, answer});
            start = m_answeredAt + reply.gap;
        }
        m_traffic += 1 + reply.bytes.size();
    }
}

QByteArray Cable::Receive(Duration now)
{
    QByteArray bytes;
    for (; !m_arrivals.empty() && m_arrivals.front().time <= now; m_arrivals.pop_front())
        bytes += m_arrivals.front().byte;
    return bytes;
}

std::optional<Duration> Cable::FirstArrivalAfter(Duration time) const
{
    const auto next = std::ranges::upper_bound(m_arrivals, time, {}, &Arrival::time);
    return next == m_arrivals.end() ? std::nullopt : std::optional(next->time);
}
