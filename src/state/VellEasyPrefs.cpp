#include "state/VellEasyPrefs.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QDir>
#include <QStringDecoder>

QString VellEasyPrefs::Path()
{
    return QDir::home().filePath(".ZEPHUtilPrefs");
}

void VellEasyPrefs::Read()
{
    m_entries.clear();
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(ReadWholeFile(Path()).value_or(QByteArray()));
    if (decode.hasError() || text.contains(QChar::Null))
        return;

    QStringList lines = text.remove('\r').split('\n');
    lines.removeLast(); // Nothing, or a line that was cut off.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        m_entries.push_back({lines[i], lines[i + 1]});
}

bool VellEasyPrefs::Write() const
{
    QString text;
    for (const auto& [key, value] : m_entries)
        text += key + '\n' + value + '\n';
    return ReplaceFile(Path(), text.toUtf8());
}

QString VellEasyPrefs::GetPrefString(const QString& key, const QString& fallback) const
{
    const auto index = Find(key);
    return index ? m_entries[*index].value : fallback;
}

bool VellEasyPrefs::GetPrefBoolean(const QString& key, bool fallback) const
{
    const QByteArray value = GetPrefString(key).toUtf8();
    return SameText(value, "True") || (fallback && !SameText(value, "False"));
}

int VellEasyPrefs::GetPrefNumber(const QString& key, int fallback) const
{
    bool valid = false;
    const int value = GetPrefString(key).toInt(&valid);
    return valid ? value : fallback;
}

void VellEasyPrefs::SetPrefString(const QString& key, QString value)
{
    value.remove('\r').remove('\n').remove(QChar::Null);
    if (const auto index = Find(key))
        m_entries[*index].value = value;
    else
        m_entries.push_back({key, value});
}

void VellEasyPrefs::SetPrefBoolean(const QString& key, bool value)
{
    SetPrefString(key, value ? "True" : "False");
}

void VellEasyPrefs::SetPrefNumber(const QString& key, int value)
{
    SetPrefString(key, QString::number(value));
}

std::optional<size_t> VellEasyPrefs::Find(const QString& key) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}
