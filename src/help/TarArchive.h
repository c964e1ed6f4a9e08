// A reader for plain ustar archives, the form in which a help folder travels as a single file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct TarItem {
    enum class Kind { File, Folder, Other };

    Kind kind = Kind::Other;
    QString path; // As the archive gives it: not yet safe to use.
    QByteArray content;
};

// The items in the archive's order; nothing if it is damaged, cut short or no archive at all.
std::optional<QList<TarItem>> ReadTar(const QByteArray& archive);
