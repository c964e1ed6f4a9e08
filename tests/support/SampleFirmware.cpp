/*
 * Builds firmware whose content follows from its revision and size. Image makes the full flash
 * content, HexFile writes the used part as Intel HEX through HexLine, and PutInto stores that with
 * the release notes. Word gives the high-byte-first pairs that both the image and the records use.
 */
#include "support/SampleFirmware.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QDir>

#include <numeric>
#include <random>
#include <stdexcept>

namespace {

constexpr int kRecordSize = 16;

QByteArray Word(int value)
{
    return QByteArray(1, static_cast<char>(value >> 8)) + static_cast<char>(value);
}

} // namespace

QByteArray HexLine(int type, int address, const QByteArray& data)
{
    QByteArray record = static_cast<char>(data.size()) + Word(address) + static_cast<char>(type) + data;
    // The checksum makes the bytes of a record sum to 0 modulo 256: HexLine(1, 0) has the sum 1,
    // so it ends in FF and reads :00000001FF.
    record += static_cast<char>(-std::accumulate(record.begin(), record.end(), 0));
    return ':' + record.toHex().toUpper() + "\r\n";
}

QByteArray SampleFirmware::Image() const
{
    QByteArray image = Word(0) + "^RV" + RevisionText(revision).toLatin1() + ';';
    // Seeded with the revision, so that repeated calls give the same bytes.
    for (std::minstd_rand random(revision); image.size() < size;)
        image += static_cast<char>(random());
    image = image.leftJustified(BootLoader::kFlashSize, '\xFF');
    // The first word was 0 while WordSum ran; now it takes the negated sum.
    return image.replace(0, 2, Word(-WordSum(image)));
}

QString SampleFirmware::FileName() const
{
    return "zeph100fw" + ZeroPadded(revision, 4) + ".hex";
}

QByteArray SampleFirmware::HexFile() const
{
    const QByteArray used = Image().first(size);
    QByteArray text;
    for (int index = 0; index < size; index += kRecordSize) {
        const int address = BootLoader::kFlashStart + index;
        // A data record holds the low 16 bits of its address, so a 64 KiB block starts with a
        // record of the upper ones; 0x10000 gives 0001.
        if (address % 0x10000 == 0)
            text += HexLine(4, 0, Word(address >> 16));
        text += HexLine(0, address, used.mid(index, kRecordSize));
    }
    return text + HexLine(1, 0);
}

QByteArray SampleFirmware::ReleaseNotes() const
{
    return R"({\rtf1\ansi{\b ZEPH100 firmware )" + RevisionText(revision).toLatin1() +
           R"(}\par\par This is a sample for the simulated amplifier. Never load it into a real one.\par})";
}

void SampleFirmware::PutInto(const QString& folder) const
{
    const QString path = AsFolderPath(folder);
    if (!QDir().mkpath(path) || !ReplaceFile(path + FileName(), HexFile()) ||
        !ReplaceFile(path + "zeph100fwnotes.rtf", ReleaseNotes()))
        throw std::runtime_error("can't write the sample firmware into " + path.toStdString());
}
