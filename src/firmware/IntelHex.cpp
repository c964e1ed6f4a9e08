/*
 * Turns the text of a hex file into data blocks with absolute addresses. Read calls ReadLine until
 * the end record or an error shows up; the small readers take characters off the front of m_text,
 * and Apply acts on a record only once its checksum has held. A bad digit is noted in the result
 * and not thrown, so records read before it are still returned, and the caller has to look at
 * `error` before using them.
 */
#include "firmware/IntelHex.h"

#include "platform/Text.h"

#include <QtEndian>

namespace {

// The values are the type bytes of the format, 0 to 5, so the order must not change.
enum RecordType : quint8 {
    kData,
    kEndOfFile,
    kExtendedSegmentAddress,
    kStartSegmentAddress,
    kExtendedLinearAddress,
    kStartLinearAddress,
};

class HexReader {
public:
    explicit HexReader(QByteArrayView text) : m_text(text) {}

    HexFile Read()
    {
        while (!m_fIsEndOfFile && !m_file.error)
            ReadLine();
        // Moves the result out, so a reader is good for one call.
        return std::move(m_file);
    }

private:
    void ReadLine()
    {
        if (!SkipToColon()) {
            m_file.error = HexError::MissingEndRecord;
            return;
        }
        // Reset before the length byte, because ReadByte adds what it reads and the checksum
        // covers the length too.
        m_bCheckSum = 0;
        QByteArray data(ReadByte(), '\0');
        const quint16 address = ReadWord();
        const quint8 type = ReadByte();
        for (char& byte : data)
            byte = static_cast<char>(ReadByte());
        // The checksum byte only has to be added, which brings a good record to zero:
        // ":00000001FF" adds up to 0x100, and eight bits of that are 0.
        ReadByte();

        // Comes before the checksum test, so that a bad digit is reported as such.
        if (m_file.error)
            return;
        if (m_bCheckSum != 0)
            m_file.error = HexError::WrongChecksum;
        else
            Apply(type, address, data);
    }

    void Apply(quint8 type, quint16 address, const QByteArray& data)
    {
        // An extended address of another length names no place: guessing one would put code where it doesn't belong.
        const bool holdsWord = data.size() == 2;
        // After a linear record holding 0x0001 the offset is 0x10000, so data at 0x0800 lands at
        // 0x10800; a segment record reaches the same offset with 0x1000. Start addresses are
        // accepted and ignored, while an extended address of the wrong length falls through to the
        // error.
        if (type == kData)
            m_file.records.push_back({m_dwOffset + address, data});
        else if (type == kEndOfFile)
            m_fIsEndOfFile = true;
        else if (type == kExtendedSegmentAddress && holdsWord)
            m_dwOffset = quint32{qFromBigEndian<quint16>(data.data())} << 4;
        else if (type == kExtendedLinearAddress && holdsWord)
            m_dwOffset = quint32{qFromBigEndian<quint16>(data.data())} << 16;
        else if (type != kStartSegmentAddress && type != kStartLinearAddress)
            m_file.error = HexError::UnknownRecordType;
    }

    // False if no record follows.
    bool SkipToColon()
    {
        const qsizetype colon = m_text.indexOf(':');
        // Whatever stands before the colon is skipped. Without a colon the rest of the text is
        // dropped, which ends the reading.
        m_text = m_text.sliced(colon < 0 ? m_text.size() : colon + 1);
        return !m_text.isEmpty();
    }

    // Line ends may stand anywhere. Past the end of the text, this gives a character that is no digit.
    char ReadChar()
    {
        while (!m_text.isEmpty()) {
            const char c = m_text.front();
            m_text = m_text.sliced(1);
            if (c != '\r' && c != '\n')
                return c;
        }
        // A record that is cut short therefore ends in BadCharacter.
        return '\0';
    }

    quint8 NibbleToBin(char c)
    {
        const int value = DigitValue(c, 16);
        if (value >= 0)
            return static_cast<quint8>(value);
        m_file.error = HexError::BadCharacter;
        return 0;
    }

    quint8 ReadByte()
    {
        // Read in a statement of its own, because the operands of | may be evaluated in either
        // order. ReadWord does the same.
        const quint8 high = NibbleToBin(ReadChar());
        const auto byte = static_cast<quint8>(high << 4 | NibbleToBin(ReadChar()));
        m_bCheckSum += byte;
        return byte;
    }

    quint16 ReadWord()
    {
        const quint8 high = ReadByte();
        return static_cast<quint16>(high << 8 | ReadByte());
    }

    QByteArrayView m_text; // What is still to be read.
    HexFile m_file;
    quint32 m_dwOffset = 0;
    quint8 m_bCheckSum = 0;
    bool m_fIsEndOfFile = false;
};

} // namespace

HexFile ParseIntelHex(QByteArrayView text)
{
    return HexReader(text).Read();
}
