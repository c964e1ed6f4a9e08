/*
 * Picks values out of replies such as "^RV01.19;" and tells late or foreign answers from the
 * awaited one. The functions look only at the text they are given and keep no state, so the caller
 * does the waiting and discarding.
 */
#include "link/Reply.h"

#include "platform/Text.h"

#include <QByteArrayList>
#include <QChar>

#include <algorithm>

namespace {

bool IsLetter(char c)
{
    return QChar::fromLatin1(c).isLetter();
}

// Whether `text` begins with the echo of the command `name`. A name of one letter begins other names too: "^FL0;" is
// no answer to "^f;".
bool BeginsWithEcho(QByteArrayView text, const QByteArray& name)
{
    if (!StartsWithText(text, QByteArray('^' + name)))
        return false;
    const QByteArrayView value = text.sliced(1 + name.size());
    return name.size() != 1 || value.isEmpty() || !IsLetter(value.front());
}

} // namespace

QByteArray WithoutProbeAnswers(const QByteArray& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == ';')
        ++start;
    return text.mid(start);
}

bool EndsReply(const QByteArray& text)
{
    // ";;" is all probe answers and gives false; ";^tu1;" gives true.
    return WithoutProbeAnswers(text).endsWith(';');
}

std::optional<QByteArray> EchoedValue(const QByteArray& reply, const QByteArray& name)
{
    for (const QByteArray& part : reply.split(';')) {
        // The echo may stand behind stray characters in its part, so it is searched for rather
        // than expected at the start.
        const qsizetype echo = FindText(part, QByteArray('^' + name));
        if (echo >= 0 && BeginsWithEcho(QByteArrayView(part).sliced(echo), name))
            return part.mid(echo + 1 + name.size());
    }
    return std::nullopt;
}

bool NamesAnotherCommand(const QByteArray& reply, const QByteArray& query)
{
    // At least one letter must stand between "^" and ";".
    if (query.size() < 3 || !query.startsWith('^') || !query.endsWith(';'))
        return false;
    const QByteArray name = query.sliced(1, query.size() - 2);
    if (!std::ranges::all_of(name, IsLetter))
        return false;
    return reply.size() > 1 && reply.front() == '^' && IsLetter(reply[1]) && !BeginsWithEcho(reply, name);
}
