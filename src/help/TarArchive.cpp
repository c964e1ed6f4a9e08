/*
 * Walks the archive block by block: each header is checked against its own checksum and turned
 * into an item together with the content that follows it. Success needs a block of zeros at the
 * end. A loop that ends in any other way gives nothing, even if items were already read.
 */
#include "help/TarArchive.h"

namespace {

constexpr qsizetype kBlockSize = 512;

struct Field {
    qsizetype offset;
    qsizetype length;
};

constexpr Field kName{0, 100};
constexpr Field kSize{124, 12};
constexpr Field kChecksum{148, 8};
constexpr Field kType{156, 1};
constexpr Field kMagic{257, 6};
constexpr Field kPrefix{345, 155};

QByteArray TextOf(const QByteArray& header, Field field)
{
    const QByteArray bytes = header.mid(field.offset, field.length);
    // A name that takes up all 100 bytes has no closing zero, so the count stops at the field's
    // end.
    return bytes.first(qstrnlen(bytes.constData(), bytes.size()));
}

// Negative if the field holds no number.
qint64 NumberOf(const QByteArray& header, Field field)
{
    bool valid = false;
    const qint64 number = TextOf(header, field).trimmed().toLongLong(&valid, 8);
    return valid ? number : -1;
}

qint64 ChecksumOf(QByteArray header)
{
    // The checksum field counts as eight blanks in its own sum. The header came by value, so the
    // caller's copy stays as it was.
    header.replace(kChecksum.offset, kChecksum.length, QByteArray(kChecksum.length, ' '));
    qint64 sum = 0;
    for (const uchar byte : header)
        sum += byte;
    return sum;
}

TarItem::Kind KindOf(const QByteArray& header)
{
    const QByteArray type = TextOf(header, kType);
    if (type == "5")
        return TarItem::Kind::Folder;
    return type == "0" || type.isEmpty() ? TarItem::Kind::File : TarItem::Kind::Other;
}

QString PathOf(const QByteArray& header)
{
    // Other flavours of tar keep other things where ustar has the start of a long path.
    const QByteArray prefix = TextOf(header, kMagic) == "ustar" ? TextOf(header, kPrefix) : QByteArray();
    return QString::fromUtf8(prefix.isEmpty() ? TextOf(header, kName) : prefix + '/' + TextOf(header, kName));
}

} // namespace

std::optional<QList<TarItem>> ReadTar(const QByteArray& archive)
{
    QList<TarItem> items;
    for (qsizetype next = 0; next + kBlockSize <= archive.size();) {
        const QByteArray header = archive.mid(next, kBlockSize);
        if (header.count('\0') == kBlockSize)
            return items;
        next += kBlockSize;
        const qint64 size = NumberOf(header, kSize);
        if (NumberOf(header, kChecksum) != ChecksumOf(header) || size < 0 || size > archive.size() - next)
            break;
        items.append({KindOf(header), PathOf(header), archive.mid(next, size)});
        // Content is padded to whole blocks: 513 bytes take (513 + 511) / 512 * 512 = 1024, and 0
        // stays 0.
        next += (size + kBlockSize - 1) / kBlockSize * kBlockSize;
    }
    return std::nullopt;
}
