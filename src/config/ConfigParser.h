// Checks a configuration file and takes the contents of the two EEPROMs from it.
#pragma once

#include <QByteArray>
#include <QStringList>

struct ParsedConfig {
    // The messages that tell the user why the file can't be restored, in order. Empty for a good file.
    QStringList objections;

    // For a good file, both memories by address. Every byte that a restore writes was in the file.
    QByteArray bankImage;
    QByteArray serialImage;
};

// `serialNumber` is that of the amplifier that the file is meant for.
ParsedConfig ParseConfigFile(const QByteArray& content, qint64 serialNumber);
