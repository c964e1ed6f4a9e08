// The lines of a server's directory listing, in the Unix form and the DOS form.
#pragma once

#include <QString>

// A link is both a directory and a file. A line that is no entry is neither.
struct FTPParsedDirListLineClass {
    QString Name; // As listed; a link's is without its target.
    bool IsDir = false;
    bool IsFile = false;
    qint64 Size = 0;
    QString ModTime; // Or the year.
    QString ModDate;
    QString Permissions;
};

FTPParsedDirListLineClass ParseDirListLine(const QString& line);

// It begins like the Unix line of a file, a directory or a link, whether or not the rest can be read.
bool LooksLikeEntry(const QString& line);

// Each run of one of these characters becomes a single one.
QString Squeeze(const QString& source, const QString& characters);
