#include "rtf/RtfColor.h"

#include "platform/Text.h"
#include "rtf/RtfModule.h"

using namespace RtfModule;

namespace {

void ParseComponent(RtfStream& stream, QColor& color)
{
    QByteArray word;
    qint64 parameter = 0;
    RtfParseCommand(stream, word, parameter);
    const int value = static_cast<int>(std::clamp<qint64>(parameter, 0, 255));
    if (SameText(word, "red"))
        color.setRed(value);
    else if (SameText(word, "green"))
        color.setGreen(value);
    else if (SameText(word, "blue"))
        color.setBlue(value);
}

} // namespace

bool RtfColor::parse(RtfStream& stream)
{
    c.clear();
    QColor pending = Qt::black;
    for (char byte = 0; byte != '}' && !stream.AtEnd();) {
        byte = stream.Read();
        if (byte == '{')
            RtfIgnoreGroup(stream);
        else if (byte == '\\')
            ParseComponent(stream, pending);
        else if (byte == ';' || byte == '}')
            addcolor(pending);
    }
    return true;
}

QByteArray RtfColor::getstring() const
{
    QByteArray text = "{\\colortbl;";
    for (const QColor& color : c.mid(1))
        text += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) + "\\blue" +
                QByteArray::number(color.blue()) + ';';
    return text + '}';
}
