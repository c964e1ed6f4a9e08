// VersionedFilename: the names of firmware files, which carry their versions, and the choice of the newest.
#pragma once

#include <QStringList>

#include <optional>

inline const QString kReleaseNotesFile = "zeph100fwnotes.rtf";

// Such as "zeph100fw0123.hex", which holds revision 01.23.
struct VersionedFilename {
    static constexpr auto kNone = "-";

    // The version as a revision is shown.
    QString Revision() const;

    QString m_mstrPath = kNone; // The name, without a folder.
    QString hmcuVersion;        // The version as the name writes it.
};

// The firmware file with the highest version above 0; of equal ones, the first.
VersionedFilename GetNewestVersion(const QStringList& names);

// The newest firmware file in a server's name listing, if it is newer than `local`. Names come from outside, so only
// plain ones count: letters, digits, ".", "_" and "-".
std::optional<QString> GetNewerListedFile(const QString& listing, const VersionedFilename& local);
