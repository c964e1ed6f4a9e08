// BootLoaderLink: the exchange with the amplifier's boot loader. The caller holds the lease on the line.
#pragma once

#include "link/Transport.h"

class BootLoaderLink {
public:
    explicit BootLoaderLink(Transport& transport) : m_transport(transport) {}

    // Brings the amplifier into its boot loader and requests a download. If that fails, says why in a message box.
    // Its waits handle events.
    bool EnterDownloadMode();

    // Sends the block until the boot loader answers `acknowledgement`, five times at most, handling events meanwhile.
    // False as soon as the port is lost.
    bool WriteBlockToRadio(const QByteArray& block, int blockNumber, const QByteArray& acknowledgement);

    // Both count over all loads.
    int TotalBlockRetries() const { return m_dwTotalBlockRetries; }
    int HighestBlockRetries() const { return m_dwHighestBlockRetries; }

private:
    struct Resynchronization {
        qsizetype bytesSent = 0;
        QByteArray reply; // Empty if none came.
    };

    void LeaveMainFirmware();
    void ProbeForBootLoader();
    QByteArray RequestDownload();
    QByteArray SendBlock(const QByteArray& block);
    Resynchronization SynchronizeToBlockBoundary(qsizetype blockSize);
    Resynchronization SynchronizeCommon(char fill, qsizetype most);
    QByteArray NextByte(Duration bound);
    // The port has gone: each step then ends at once, and the load with it.
    bool IsLost() const;
    bool Refuse(const QString& message) const;

    Transport& m_transport;
    int m_dwTotalBlockRetries = 0;
    int m_dwHighestBlockRetries = 0;
};
