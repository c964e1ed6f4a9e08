/*
 * Turns one line of a directory listing into an entry, trying the DOS form first and then the Unix
 * form. A line that fits neither gives an empty entry, and LooksLikeEntry then helps to tell an
 * unreadable entry from other text.
 */
#include "ftp/FTPListing.h"

#include "platform/Text.h"

#include <QRegularExpression>

#include <optional>

namespace {

constexpr auto kOptions = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// Such as "01-05-24  06:53PM       <DIR>          name".
std::optional<FTPParsedDirListLineClass> ParseDosLine(const QString& line)
{
    static const QRegularExpression kLine(R"(^ *(\d[\d./-]+) +(\d\d?:[\d:]+(?: ?[AP]M)?) +(\S+) +([^ ].*)$)", kOptions);
    const QRegularExpressionMatch match = kLine.match(line);
    if (!match.hasMatch())
        return std::nullopt;

    FTPParsedDirListLineClass entry;
    entry.ModDate = match.captured(1);
    entry.ModTime = match.captured(2);
    // The third field holds either <DIR> or the size, so anything but <DIR> makes the entry a
    // file.
    entry.IsDir = match.captured(3).compare("<dir>", Qt::CaseInsensitive) == 0;
    entry.IsFile = !entry.IsDir;
    entry.Size = LeadingInteger(match.captured(3));
    entry.Name = match.captured(4);
    return entry;
}

// Such as "drwxr-xr-x   2 owner    group        4096 Jan  5 18:53 name". Servers differ in the fields before the date,
// so it is the date that is looked for.
FTPParsedDirListLineClass ParseUnixLine(const QString& line)
{
    static const QString kDate = "(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) +\\d\\d?";
    static const QString kTime = R"(\d\d?:\d\d(?::\d\d)?|\d{4})";
    // The owner "jan" of the group "10", with a file of 2020 bytes, would pass for a date if the real one didn't
    // follow.
    static const QString kOwnerLikeDate = QString(R"(\d+ +%1 +\d{4} +(?=%1 +(?:%2) ))").arg(kDate, kTime);
    // The fields before the date are matched lazily, so the earliest date counts and a later one
    // stays in the name. Just one space is taken after the time, which keeps spaces that begin a
    // name.
    static const QRegularExpression kLine(
        QString("^(([^ ]*) +(?:%1|(?:[^ ]+ +){0,24}?))(%2) +(%3)(?: (.*))?$").arg(kOwnerLikeDate, kDate, kTime),
        kOptions);
    const QRegularExpressionMatch match = kLine.match(line);
    if (!match.hasMatch())
        return {};

    FTPParsedDirListLineClass entry;
    const QChar type = line.front().toLower();
    entry.IsDir = type == 'd' || type == 'l';
    entry.IsFile = type == '-' || type == 'l';
    entry.Permissions = match.captured(2).mid(1, 9);
    // "drwxr-xr-x 2 owner group 4096 " loses its final space and splits into five fields, the last
    // being the size.
    const QStringList fields = Squeeze(match.captured(1), " ").chopped(1).split(' ');
    entry.Size = fields.size() > 2 ? LeadingInteger(fields.last()) : 0;
    entry.ModDate = Squeeze(match.captured(3), " ");
    entry.ModTime = match.captured(4);
    // Of a link shown as "a -> b" only "a" is its name.
    entry.Name = type == 'l' ? match.captured(5).section(" -> ", 0, 0) : match.captured(5);
    return entry;
}

} // namespace

FTPParsedDirListLineClass ParseDirListLine(const QString& line)
{
    const auto entry = ParseDosLine(line);
    return entry ? *entry : ParseUnixLine(line);
}

bool LooksLikeEntry(const QString& line)
{
    // Only the type and permissions are tested, so an entry whose date can't be read is still
    // noticed.
    static const QRegularExpression kStart("^[-dl][-rwxst]{9}", kOptions);
    return kStart.match(line).hasMatch();
}

QString Squeeze(const QString& source, const QString& characters)
{
    QString squeezed;
    // Only runs of the given characters shrink: with a space given, "a  bb" becomes "a bb".
    for (const QChar character : source)
        if (!squeezed.endsWith(character) || !characters.contains(character))
            squeezed += character;
    return squeezed;
}
