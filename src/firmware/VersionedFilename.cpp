/*
 * Picks the newest firmware file from a list of names by the number between a fixed prefix and
 * extension. A server's listing is split into lines and filtered first, then goes through the same
 * choice as any other list. Its winner counts only if it beats the local file.
 */
#include "firmware/VersionedFilename.h"

#include "platform/Text.h"

#include <QRegularExpression>

namespace {

const QString kPrefix = "zeph100fw";
const QString kExtension = ".hex";

bool IsNewer(const QString& version, const QString& than)
{
    // Compares numbers, not text, so "0123" and "123" are equal and neither is newer.
    return LeadingNumber(version) > LeadingNumber(than);
}

bool HasOnlyPlainCharacters(const QString& name)
{
    static const QRegularExpression kPlain(QRegularExpression::anchoredPattern("[A-Za-z0-9._-]+"));
    return kPlain.match(name).hasMatch();
}

} // namespace

QString VersionedFilename::Revision() const
{
    return RevisionText(LeadingInteger(hmcuVersion));
}

VersionedFilename GetNewestVersion(const QStringList& names)
{
    VersionedFilename newest;
    for (const QString& name : names) {
        if (!name.startsWith(kPrefix, Qt::CaseInsensitive) || !name.endsWith(kExtension, Qt::CaseInsensitive))
            continue;
        // Cuts 9 characters in front and 4 behind: "zeph100fw0123.hex" leaves "0123".
        const QString version = name.sliced(kPrefix.size()).chopped(kExtension.size());
        if (IsNewer(version, newest.hmcuVersion))
            newest = {name, version};
    }
    return newest;
}

std::optional<QString> GetNewerListedFile(const QString& listing, const VersionedFilename& local)
{
    QStringList names;
    // Trimming also removes the carriage return of a CR LF line end, which would fail the test.
    for (const QString& line : listing.split('\n'))
        if (HasOnlyPlainCharacters(line.trimmed()))
            names << line.trimmed();
    const VersionedFilename newest = GetNewestVersion(names);
    return IsNewer(newest.hmcuVersion, local.hmcuVersion) ? std::optional(newest.m_mstrPath) : std::nullopt;
}
