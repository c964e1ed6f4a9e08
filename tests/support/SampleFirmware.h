// Made-up firmware that the simulated amplifier takes, and whose revision it reports afterwards.
#pragma once

#include "support/BootLoader.h"

#include <QString>

struct SampleFirmware {
    int revision = 123;    // 100 x major + minor
    qsizetype size = 4096; // The bytes in use, from 16 to BootLoader::kFlashSize.

    // The whole program memory as a load must leave it.
    QByteArray Image() const;

    QString FileName() const;
    QByteArray HexFile() const;
    QByteArray ReleaseNotes() const;

    // Writes the firmware file and the release notes into the folder, which it creates. Throws if it can't.
    void PutInto(const QString& folder) const;
};

// Where the program looks for firmware, below an FTP server's root.
inline const QString kServerFirmwareFolder = "/ZEPH/firmware/";

// One line of an Intel-HEX file.
QByteArray HexLine(int type, int address, const QByteArray& data = {});
