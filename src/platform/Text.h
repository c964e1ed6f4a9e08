// Numbers in text, always in the C locale, and comparisons that ignore letter case.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The value of a digit in a base up to 16; -1 if the character is none.
int DigitValue(char c, int base);

// The decimal number that the text begins with, after any white space: sign, digits, fraction. 0 if there is none.
double LeadingNumber(QByteArrayView text);
double LeadingNumber(const QString& text);
inline double LeadingNumber(const QByteArray& text)
{
    return LeadingNumber(QByteArrayView(text));
}

// The whole part of that number, saturating.
qint64 LeadingInteger(QByteArrayView text);
qint64 LeadingInteger(const QString& text);
inline qint64 LeadingInteger(const QByteArray& text)
{
    return LeadingInteger(QByteArrayView(text));
}

// The hexadecimal number that the text begins with, saturating. 0 if there is none.
qint64 LeadingHex(QByteArrayView text);

// The bytes that pairs of hexadecimal digits stand for; nothing if the text holds anything else.
std::optional<QByteArray> HexPairs(QByteArrayView text);

// Upper-case hexadecimal digits, at least two.
QByteArray Hex2(qint64 value);

// Decimal digits, at least `digits` of them.
QString ZeroPadded(qint64 value, int digits);

// A firmware revision, 100 x major + minor, as it is shown: 119 is "01.19".
QString RevisionText(qint64 revision);

// The text between double quotes.
QString Quoted(const QString& text);

// All of these ignore the case of ASCII letters.
bool SameText(QByteArrayView a, QByteArrayView b);
bool StartsWithText(QByteArrayView text, QByteArrayView start);
qsizetype FindText(QByteArrayView text, QByteArrayView wanted, qsizetype from = 0);
bool ContainsText(QByteArrayView text, QByteArrayView wanted);
