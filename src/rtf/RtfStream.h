// RtfStream: the bytes of a document and the place up to which they have been read.
#pragma once

#include <QByteArray>

#include <algorithm>

class RtfStream {
public:
    explicit RtfStream(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    qsizetype Length() const { return m_bytes.size(); }
    qsizetype Position() const { return m_position; }
    bool AtEnd() const { return m_position == Length(); }

    // The stream must not be at its end.
    char Read() { return m_bytes.at(m_position++); }
    void PutBack() { --m_position; }

    // Both take fewer bytes if the stream ends sooner, and none for a negative count.
    void Skip(qint64 count) { m_position += std::clamp<qint64>(count, 0, Length() - m_position); }
    QByteArrayView Read(qint64 count)
    {
        const qsizetype start = m_position;
        Skip(count);
        return QByteArrayView(m_bytes).sliced(start, m_position - start);
    }

    // Up to the first byte that fails the test, which stays unread.
    template <class Test>
    QByteArrayView ReadWhile(Test test)
    {
        const auto next = m_bytes.cbegin() + m_position;
        return Read(std::find_if_not(next, m_bytes.cend(), test) - next);
    }

    bool NextIs(QByteArrayView bytes) const { return QByteArrayView(m_bytes).sliced(m_position).startsWith(bytes); }

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};
