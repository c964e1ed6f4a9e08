/*
 * Turns the text of a configuration file into images of the two EEPROMs, or into messages that say
 * why it can't be restored. Parser::Run takes line after line until one raises an objection or the
 * text runs out. Each line except a CRC line enters a running CRC-32, and the bytes of memory
 * lines go into an Image, which also records the addresses that were given. CheckWholeFile then
 * judges the file from the flags, images and joined text gathered on the way, so it has to run
 * last.
 */
#include "config/ConfigParser.h"

#include "config/ConfigFile.h"
#include "config/Eeprom.h"
#include "platform/Text.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

constexpr auto kOtherAmplifier = "The Serial Number within the restore file\n"
                                 "does not match the Serial Number of your ZEPH100.\n\nRestore cannot continue.";
constexpr auto kUnreadableCrcLine =
    "The configuration file is incomplete.\nCannot restore ZEPH100 from an incomplete \nconfiguration file.";
constexpr auto kWrongCrc = "The configuration file has been modified since it\n"
                           "was written. Cannot restore ZEPH100 from a modified \nconfiguration file.";
constexpr auto kIncomplete =
    "The configuration file is incomplete.\n\nCannot restore ZEPH100 from an incomplete configuration file.";
constexpr auto kModified = "The configuration file has been modified since it was written.\n\n"
                           "Cannot restore ZEPH100 from a modified configuration file.";

// The keyword takes up columns 0 to 20, so the three characters between it and the number are
// skipped unread.
constexpr qsizetype kSerialNumberColumn = 24;

// Reads a line's fields from left to right. Once something isn't there, the line stays bad.
class Fields {
public:
    Fields(QByteArrayView line, QByteArrayView keyword) : m_rest(line) { Expect(keyword); }

    // Take stands before && so that the text is consumed even on a line that is already bad. The
    // flag can only go from good to bad.
    void Expect(QByteArrayView text) { m_good = SameText(Take(text.size()), text) && m_good; }

    // A count of 4 consumes 8 characters. If digits are missing or unreadable, the line turns bad
    // and the result is padded with zero bytes to `count`, so ParseByte and DoCrcLine can read it
    // before they ask Good.
    QByteArray ParseBytes(qsizetype count)
    {
        const QByteArray bytes = HexPairs(Take(2 * count)).value_or(QByteArray());
        m_good = m_good && bytes.size() == count;
        return bytes.leftJustified(count, '\0');
    }

    quint8 ParseByte() { return static_cast<quint8>(ParseBytes(1).front()); }

    bool Good() const { return m_good; }

private:
    // Near the end of the line this returns fewer characters than asked for, down to none, so
    // nothing is read past the end.
    QByteArrayView Take(qsizetype most)
    {
        const QByteArrayView taken = m_rest.first(std::min(most, m_rest.size()));
        m_rest = m_rest.sliced(taken.size());
        return taken;
    }

    // A view only: the text passed to the constructor must outlive this object.
    QByteArrayView m_rest;
    bool m_good = true;
};

struct MemLine {
    int address;
    QByteArray data;
};

// Reads page, offset, count and then that many bytes. `afterPage` is what stands between page and
// offset: a space in a MEM2 line, nothing in a MEM3 line.
std::optional<MemLine> ParseMemLine(Fields fields, QByteArrayView afterPage, int mostBytes)
{
    const int page = fields.ParseByte();
    fields.Expect(afterPage);
    const int offset = fields.ParseByte();
    fields.Expect(" ");
    // The count is a single byte, so at most 255 bytes are parsed before the limit is tested. For
    // a MEM2 line, 20 in the file means 32 bytes, which is just allowed, and 21 gets the line
    // refused.
    const int count = fields.ParseByte();
    fields.Expect(" ");
    const MemLine line{page * kPageSize + offset, fields.ParseBytes(count)};
    return fields.Good() && count <= mostBytes ? std::optional(line) : std::nullopt;
}

// Whether the line lies within the range of one bank. Bank 0's first line never does.
bool IsValidAddress(const MemLine& line)
{
    return std::ranges::any_of(s_range, [&line](const MEMORYRANGE& range) {
        return line.address >= range.Address() && line.address + line.data.size() <= range.Address() + range.Size();
    });
}

std::optional<MemLine> ParseMem2Line(QByteArrayView text)
{
    const auto line = ParseMemLine({text, kMem2Keyword}, " ", kMem2LineBytes);
    return line && IsValidAddress(*line) ? line : std::nullopt;
}

std::optional<MemLine> ParseMem3Line(QByteArrayView text)
{
    const auto line = ParseMemLine({text, kMem3Keyword}, "", kMem3LineBytes);
    // The address is built from unsigned bytes and can't be negative, so only the upper end needs
    // a test.
    return line && line->address + line->data.size() <= kSerialEepromSize ? line : std::nullopt;
}

// A memory's bytes, and which of them the file has given.
class Image {
public:
    explicit Image(int size) : m_bytes(size, '\0'), m_given(size) {}

    // The line must lie within the image; nothing is checked here, as ParseMem2Line and
    // ParseMem3Line have done so. A later line for the same address replaces the earlier bytes.
    void Store(const MemLine& line)
    {
        std::ranges::copy(line.data, m_bytes.begin() + line.address);
        std::fill_n(m_given.begin() + line.address, line.data.size(), true);
    }

    bool Holds(int address, int count) const
    {
        return std::all_of(m_given.begin() + address, m_given.begin() + address + count, std::identity());
    }

    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    std::vector<bool> m_given;
};

class Parser {
public:
    Parser(const QByteArray& content, qint64 serialNumber) : m_rest(content), m_serialNumber(serialNumber) {}

    ParsedConfig Run()
    {
        // Objections are tested before the next line is taken, so the line that raises one is the
        // last to be read. A line with no known keyword only counts towards the CRC.
        while (m_objections.isEmpty() && GetLine()) {
            if (IsSerialNumber())
                DoSerialNumberLine();
            else if (IsCrc32())
                DoCrcLine();
            else if (IsMem())
                DoMemLine();
        }
        if (m_objections.isEmpty())
            CheckWholeFile();
        // The images stay empty here, so a partly filled one never gets out.
        if (!m_objections.isEmpty())
            return {m_objections, {}, {}};
        return {{}, m_bytearray.Bytes(), m_bytearray2.Bytes()};
    }

private:
    bool IsSerialNumber() const { return StartsWithText(strLine, kSerialNumberKeyword); }
    bool IsCrc32() const { return StartsWithText(strLine, kCrcKeyword); }
    bool IsMem() const { return StartsWithText(strLine, kMem2Keyword) || StartsWithText(strLine, kMem3Keyword); }

    // Text after the last line end is no line.
    bool GetLine()
    {
        const qsizetype end = m_rest.indexOf('\n');
        if (end < 0)
            return false;
        // Carriage returns are dropped, so a file gives the same CRC whether its lines end in CR
        // LF or in LF alone.
        strLine = m_rest.first(end).toByteArray().replace('\r', "");
        m_rest = m_rest.sliced(end + 1);
        if (!IsCrc32()) {
            m_dwCrc32 = CalcCrc32(m_dwCrc32, strLine);
            m_joinedLines += strLine;
        }
        return true;
    }

    // `text` begins with the serial number's keyword.
    bool NamesOtherAmplifier(const QByteArray& text) const
    {
        return LeadingInteger(text.mid(kSerialNumberColumn)) != m_serialNumber;
    }

    void DoSerialNumberLine()
    {
        if (NamesOtherAmplifier(strLine))
            m_objections << kOtherAmplifier;
    }

    void DoCrcLine()
    {
        Fields fields(strLine, kCrcKeyword);
        fields.Expect("= 0x");
        const auto stored = qFromBigEndian<quint32>(fields.ParseBytes(sizeof(quint32)).constData());
        m_fCrcLineFound = fields.Good();
        // The file holds the complement: lines with a CRC-32 of 0x12345678 need a CRC line that
        // says 0xEDCBA987.
        m_fCrcVerified = m_fCrcLineFound && stored == ~m_dwCrc32;
        if (!m_fCrcLineFound)
            m_objections << kUnreadableCrcLine;
        else if (!m_fCrcVerified)
            m_objections << QString::asprintf("CRC compare failure, expected 0x%X, computed 0x%X", stored, ~m_dwCrc32)
                         << kWrongCrc;
    }

    // A line that is refused leaves a gap in its image, which counts only if a restore would write it.
    void DoMemLine()
    {
        // A memory line below the CRC line isn't covered by it, so it undoes the match, even if
        // the line itself is malformed. CheckWholeFile then reports the file as modified.
        m_fCrcVerified = false;
        if (const auto bankLine = ParseMem2Line(strLine))
            m_bytearray.Store(*bankLine);
        else if (const auto serialLine = ParseMem3Line(strLine))
            m_bytearray2.Store(*serialLine);
    }

    // The CRC doesn't cover the line ends, so it can't vouch for the lines being whole: neither the memory lines nor
    // that of the serial number, which would go unchecked if it were split or joined to the one above.
    void CheckWholeFile()
    {
        // Searching the joined text also finds a keyword that is split over two lines or stuck to
        // the end of another, which IsSerialNumber misses because it looks only at the start of a
        // line. If there is none at all, no number is compared; Saver leaves the line out when the
        // amplifier gives no number.
        const qsizetype serialNumber = FindText(m_joinedLines, kSerialNumberKeyword);
        const auto given = [this](const MEMORYRANGE& range) {
            return m_bytearray.Holds(range.Address(), range.Size());
        };
        if (m_fCrcLineFound && !m_fCrcVerified)
            m_objections << kModified;
        else if (!m_fCrcLineFound || !std::ranges::all_of(s_range, given) ||
                 !m_bytearray2.Holds(0, kRestoredSerialBytes))
            m_objections << kIncomplete;
        else if (serialNumber >= 0 && NamesOtherAmplifier(m_joinedLines.mid(serialNumber)))
            m_objections << kOtherAmplifier;
    }

    // A view of the content given to the constructor, which must stay alive until Run returns.
    QByteArrayView m_rest;
    qint64 m_serialNumber;

    QByteArray strLine;
    QByteArray m_joinedLines; // what the CRC covers
    quint32 m_dwCrc32 = 0;
    bool m_fCrcLineFound = false;
    bool m_fCrcVerified = false; // The CRC line matched, and no memory line came after it.
    Image m_bytearray{kBankEepromSize};
    Image m_bytearray2{kSerialEepromSize};
    QStringList m_objections;
};

} // namespace

ParsedConfig ParseConfigFile(const QByteArray& content, qint64 serialNumber)
{
    return Parser(content, serialNumber).Run();
}
