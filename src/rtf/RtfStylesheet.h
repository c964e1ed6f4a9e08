// RtfStylesheet: one style of a document, kept as the control words that are played back wherever it is used.
#pragma once

#include "rtf/RtfStream.h"

#include <QList>

class RtfParser;

struct RtfStylesheet {
    static constexpr qint64 kNoStyle = 222;

    // Reads from behind the entry's opening brace through its closing brace.
    void Parse(RtfStream& stream);
    void Apply(RtfParser& parser) const;

    // Does nothing: the reader has no version apart from the program's.
    static void Version() {}

    qint64 id = kNoStyle;
    qint64 sbasedon = kNoStyle;
    qint64 snext = -1;
    QByteArray label;
    QList<QByteArray> commands;
    QList<qint64> parameters; // One for each command.

private:
    void Store(const QByteArray& word, qint64 parameter);
};
