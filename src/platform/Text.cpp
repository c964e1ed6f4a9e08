#include "platform/Text.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

QByteArrayView TakeDigits(QByteArrayView& text, int base)
{
    const auto end = std::find_if(text.begin(), text.end(), [base](char c) { return DigitValue(c, base) < 0; });
    const QByteArrayView digits = text.first(end - text.begin());
    text = text.sliced(digits.size());
    return digits;
}

// Takes white space and a sign off the front; gives -1 or 1.
int TakeSign(QByteArrayView& text)
{
    text = text.trimmed();
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.sliced(1);
    return negative ? -1 : 1;
}

qint64 ValueOf(QByteArrayView digits, int base)
{
    qint64 value = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (value > (kLargest - digit) / base)
            return kLargest;
        value = value * base + digit;
    }
    return value;
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetter(char a, char b)
{
    return Lower(a) == Lower(b);
}

} // namespace

int DigitValue(char c, int base)
{
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    return value < base ? value : -1;
}

double LeadingNumber(QByteArrayView text)
{
    constexpr qsizetype kUsefulDecimals = 15;
    const int sign = TakeSign(text);
    QByteArray number = QByteArray::number(ValueOf(TakeDigits(text, 10), 10));
    if (text.startsWith('.')) {
        text = text.sliced(1);
        number += '.' + TakeDigits(text, 10).toByteArray().left(kUsefulDecimals) + '0';
    }
    const double value = number.toDouble();
    return value == 0 ? 0 : sign * value;
}

double LeadingNumber(const QString& text)
{
    return LeadingNumber(text.toLatin1());
}

qint64 LeadingInteger(QByteArrayView text)
{
    const int sign = TakeSign(text);
    return sign * ValueOf(TakeDigits(text, 10), 10);
}

qint64 LeadingInteger(const QString& text)
{
    return LeadingInteger(text.toLatin1());
}

qint64 LeadingHex(QByteArrayView text)
{
    return ValueOf(TakeDigits(text, 16), 16);
}

std::optional<QByteArray> HexPairs(QByteArrayView text)
{
    const QByteArrayView digits = TakeDigits(text, 16);
    if (!text.isEmpty() || digits.size() % 2 != 0)
        return std::nullopt;
    return QByteArray::fromHex(digits.toByteArray());
}

QByteArray Hex2(qint64 value)
{
    return QByteArray::number(static_cast<quint64>(value), 16).toUpper().rightJustified(2, '0');
}

QString ZeroPadded(qint64 value, int digits)
{
    return QString::asprintf("%0*lld", value < 0 ? digits + 1 : digits, value);
}

QString RevisionText(qint64 revision)
{
    QString text = ZeroPadded(revision, 4);
    return text.insert(text.size() - 2, '.');
}

QString Quoted(const QString& text)
{
    return '"' + text + '"';
}

bool SameText(QByteArrayView a, QByteArrayView b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetter);
}

bool StartsWithText(QByteArrayView text, QByteArrayView start)
{
    return text.size() >= start.size() && SameText(text.first(start.size()), start);
}

qsizetype FindText(QByteArrayView text, QByteArrayView wanted, qsizetype from)
{
    if (from > text.size())
        return -1;
    const auto found = std::search(text.begin() + from, text.end(), wanted.begin(), wanted.end(), SameLetter);
    return found == text.end() && !wanted.isEmpty() ? -1 : found - text.begin();
}

bool ContainsText(QByteArrayView text, QByteArrayView wanted)
{
    return FindText(text, wanted) >= 0;
}
