// RtfFont: the font table of one document.
#pragma once

#include "rtf/RtfStream.h"

#include <QHash>
#include <QString>

#include <vector>

class RtfFont {
public:
    struct Entry {
        QByteArray name;
        qint64 id = 0;
        QByteArray family; // Its control word, such as "froman".
        qint64 charset = -1;
    };

    // Reads from behind the word "fonttbl" through the table's closing brace. False if the stream ends first.
    bool parse(RtfStream& stream);

    const std::vector<Entry>& Entries() const { return m_entries; }
    qint64 count() const { return std::ssize(m_entries); }

    // Of several entries with one number or name, the first answers.
    // The font to show: the entry's own if it is installed, else the usual one of its family, else the system's.
    QString getfont(qint64 id) const;
    // Both give 0 if there is no such entry.
    qint64 getcharset(qint64 id) const;
    qint64 getid(QByteArrayView name) const;

    void addfont(const QByteArray& name);
    // The table as an RTF group.
    QByteArray getstring() const;

    // Does nothing: the reader has no version apart from the program's.
    static void Version() {}

private:
    void ParseWord(RtfStream& stream);
    void Add(Entry entry);

    std::vector<Entry> m_entries;
    QHash<qint64, size_t> m_indexOfId;
};
