// RtfColor: the colour table of one document. Entry 0 stands for the automatic colour, which is black.
#pragma once

#include "rtf/RtfStream.h"

#include <QColor>
#include <QList>

class RtfColor {
public:
    // Reads from behind the word "colortbl" through the table's closing brace. It can't fail: a table that is cut off
    // keeps its complete entries.
    bool parse(RtfStream& stream);

    // The highest index.
    qint64 count() const { return c.size() - 1; }
    // Black for an index that the table doesn't hold.
    QColor getcolor(qint64 index) const { return index > 0 && index <= count() ? c[index] : QColor(Qt::black); }
    // 0 for a colour that the table doesn't hold.
    qint64 getid(const QColor& color) const { return std::max<qint64>(c.indexOf(color, 1), 0); }

    void addcolor(const QColor& color) { c << color; }
    // The table as an RTF group.
    QByteArray getstring() const;

    // Does nothing: the reader has no version apart from the program's.
    static void Version() {}

private:
    QList<QColor> c{QColor(Qt::black)};
};
