#include "ftp/FTPNames.h"

#include <QStringConverter>
#include <QStringList>

namespace {

constexpr auto kWholeText = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// In a name that isn't UTF-8, each byte above 127 stands as this plus the byte: half a surrogate pair, never text.
constexpr char16_t kEscapedByte = 0xDC00;

QString NameText(const QByteArray& name)
{
    QString text = DecodeText(name, "UTF-8");
    if (text.toUtf8() == name)
        return text;
    text.clear();
    for (const uchar byte : name)
        text += QChar(byte < 0x80 ? byte : kEscapedByte + byte);
    return text;
}

QByteArray NameBytes(const QString& name)
{
    if (name.isValidUtf16())
        return name.toUtf8();
    QByteArray bytes;
    for (const QChar character : name)
        bytes += static_cast<char>(character.unicode() < 0x80 ? character.cell() : character.cell() | 0x80);
    return bytes;
}

} // namespace

QString DecodeText(const QByteArray& bytes, const QByteArray& encoding)
{
    QStringDecoder decoder(encoding.constData(), kWholeText);
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

std::optional<QByteArray> EncodeText(const QString& text, const QByteArray& encoding)
{
    QStringEncoder encoder(encoding.constData(), kWholeText);
    const QByteArray bytes = encoder.isValid() ? encoder.encode(text) : text.toLatin1();
    if (DecodeText(bytes, encoding) != text)
        return std::nullopt;
    return bytes;
}

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains(QChar::Null);
}

QString JoinServerPath(const QString& directory, const QString& name)
{
    return directory.endsWith('/') ? directory + name : directory + '/' + name;
}

QString LocalText(const std::filesystem::path& path)
{
    QStringList names;
    for (const QByteArray& name : QByteArray::fromStdString(path).split('/'))
        names << NameText(name);
    return names.join('/');
}

std::filesystem::path LocalPath(const QString& text)
{
    QByteArrayList names;
    for (const QString& name : text.split('/'))
        names << NameBytes(name);
    return names.join('/').toStdString();
}
