/*
 * Reads a block from either EEPROM, repeating the command until a reply passes the check or the
 * shared allowance is spent.
 */
#include "config/EepromReader.h"

#include "config/Eeprom.h"
#include "link/EepromFraming.h"
#include "platform/Desktop.h"
#include "platform/Text.h"

std::optional<QByteArray> EepromReader::Read(const QByteArray& prefix, int address, int count)
{
    constexpr qsizetype kTrailerLength = 3; // the checksum and ";"
    const QByteArray command = FormatERCommand(prefix, PageOf(address), OffsetOf(address), static_cast<quint8>(count));
    do {
        const QByteArray reply = m_transport.SendCommandGetResponse(command);
        if (ParseERResponse(command, reply))
            return reply.chopped(kTrailerLength).last(2 * count);
    } while (!m_transport.IsLost() && m_retries++ < kResends);

    TheDesktop().MsgBox("*Unable to read EEPROM address " + ZeroPadded(PageOf(address), 3) + '.' +
                            ZeroPadded(OffsetOf(address), 3),
                        LostPortSentence(m_transport));
    return std::nullopt;
}
