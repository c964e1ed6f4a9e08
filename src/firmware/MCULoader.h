// MCULoader: one firmware load, from checking the file to checking the revision that the amplifier then reports.
#pragma once

#include "firmware/BootLoaderLink.h"
#include "firmware/FirmwareImage.h"
#include "firmware/VersionedFilename.h"

class QLabel;

class MCULoader {
public:
    // `installed` is the label that shows the amplifier's revision.
    MCULoader(Transport& transport, QLabel& installed) : m_transport(transport), m_installed(installed) {}

    // Loads this file of the firmware folder, reporting in the progress window and the status log. True only if the
    // amplifier runs it afterwards. The caller holds the lease on the line; the waits handle events, and end when the
    // port is lost.
    bool Load(const VersionedFilename& file);

    // Whether the file reads cleanly up to its end-of-file record. A fault in its text is reported.
    static bool Verify(const QString& path);

private:
    static std::optional<FirmwareImage> PrepareImage(const QString& name);
    static bool ValidateIntelHex(const QString& name);
    static std::optional<FirmwareImage> FillFirmwareBuffer(const QString& name);
    bool SendImage(const FirmwareImage& image, const QString& name);
    bool IdentifyAfterReset();
    static bool VerifyRevision(const QString& expected);
    void ReportRetries() const;

    Transport& m_transport;
    QLabel& m_installed;
    BootLoaderLink m_bootLoader{m_transport};
};
