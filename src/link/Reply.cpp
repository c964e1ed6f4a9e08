#include "link/Reply.h"

#include "platform/Text.h"

#include <QByteArrayList>
#include <QChar>

QByteArray WithoutProbeAnswers(const QByteArray& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == ';')
        ++start;
    return text.mid(start);
}

bool EndsReply(const QByteArray& text)
{
    return WithoutProbeAnswers(text).endsWith(';');
}

std::optional<QByteArray> EchoedValue(const QByteArray& reply, const QByteArray& name)
{
    for (const QByteArray& part : reply.split(';')) {
        const qsizetype echo = FindText(part, QByteArray('^' + name));
        if (echo < 0)
            continue;
        QByteArray value = part.mid(echo + 1 + name.size());
        // A name of one letter begins other names too: "^FL0;" is no answer to "^f;".
        if (name.size() == 1 && !value.isEmpty() && QChar::fromLatin1(value.front()).isLetter())
            continue;
        return value;
    }
    return std::nullopt;
}
