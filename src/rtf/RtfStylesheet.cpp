#include "rtf/RtfStylesheet.h"

#include "platform/Text.h"
#include "rtf/RtfModule.h"
#include "rtf/RtfParser.h"
#include "rtf/RtfText.h"

using namespace RtfModule;

namespace {

// Such a word belongs to the style's name. Played back, it would appear in the text at every use of the style.
bool StandsForText(const QByteArray& word)
{
    return word == "'" || SameText(word, "u") || RtfTextOf(word.toLower());
}

} // namespace

void RtfStylesheet::Parse(RtfStream& stream)
{
    QByteArray word;
    qint64 parameter = 0;
    for (qsizetype depth = 1; depth > 0 && !stream.AtEnd();) {
        const char c = stream.Read();
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\' && stream.NextIs("*")) {
            RtfIgnoreGroup(stream);
            --depth;
        } else if (c == '\\') {
            RtfParseCommand(stream, word, parameter);
            Store(word, parameter);
        } else if (c != ' ' && c != '\r' && c != '\n') {
            stream.PutBack();
            label = RtfParseLabel(stream);
        }
    }
}

void RtfStylesheet::Store(const QByteArray& word, qint64 parameter)
{
    if (SameText(word, "s")) {
        id = parameter;
    } else if (SameText(word, "sbasedon")) {
        sbasedon = parameter;
    } else if (SameText(word, "snext")) {
        snext = parameter;
    } else if (!StandsForText(word)) {
        commands << word;
        parameters << parameter;
    }
}

void RtfStylesheet::Apply(RtfParser& parser) const
{
    for (qsizetype i = 0; i < commands.size(); ++i)
        parser.DoCommand(commands[i], parameters[i]);
}
