// RtfState: the character and paragraph formatting, and the text encoding, in force at one point of a document.
#pragma once

#include <QColor>
#include <QString>

struct RtfState {
    enum Alignment { kDefault, kLeft, kCentre, kRight, kJustified };

    // Encodings go by their Mac OS text-encoding codes.
    static constexpr int kMacRoman = 0;
    static constexpr int kWindowsLatin1 = 1280;

    // Stands for the application's own font.
    static inline const QString kSystemFont = "System";

    // Ends all emphasis. Font, size, colours and alignment stay.
    void SetPlain();
    RtfState Clone() const { return *this; }

    // `word` is a character set such as "ansi", or "ansicp" or "fcharset" with its number. What isn't known changes
    // nothing.
    void SetEncoding(QByteArrayView word, qint64 parameter);
    // One byte of the document, by itself. Empty if the system doesn't know the encoding.
    QString Decode(qint64 byte) const;
    // A byte that begins a character of two bytes in a double-byte code page, and stands for nothing by itself.
    bool IsLeadByte(qint64 byte) const;
    // The character of a lead byte and the byte after it. A replacement character stands for each byte that makes
    // no character.
    QString Decode(uchar lead, uchar trail) const;
    // A UTF-16 unit, which documents write as a signed or an unsigned number.
    static QString DecodeUnicode(qint64 unit);

    // Does nothing: the reader has no version apart from the program's.
    static void Version() {}

    bool operator==(const RtfState&) const = default;

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool outline = false;
    bool shadow = false;
    bool capitals = false;
    bool smallcapitals = false;
    QString font = kSystemFont;
    double textsize = 12; // Pixels at 96 dpi.
    double expanded = 0;
    QColor foregroundcolor = Qt::black;
    QColor backgroundcolor = Qt::black;
    Alignment alignment = kLeft;
    int encoding = kMacRoman;
    int nativeencoding = kWindowsLatin1; // Decoded text is Unicode, so characters beyond this encoding are kept too.
    qint64 fallbackCount = 1;            // The number of stand-in characters after each Unicode character.
};
