#include "resources/Pictures.h"

#include <QBitmap>

#include <map>

QPixmap& NamedPicture(const QString& fileName)
{
    static std::map<QString, QPixmap> cache;
    QPixmap& picture = cache[fileName];
    if (picture.isNull()) {
        // Without this the linker would leave the files out: nothing else in a static library refers to them.
        Q_INIT_RESOURCE(pictures);
        picture.load(":/pictures/" + fileName);
    }
    return picture;
}

QPixmap Masked(const QPixmap& picture, const QPixmap& mask)
{
    if (picture.isNull() || mask.isNull())
        return {};
    QImage opacity = mask.toImage().convertToFormat(QImage::Format_Grayscale8);
    opacity.invertPixels();
    QImage image = picture.toImage();
    // Cut or padded to the picture's size, since Qt would stretch it.
    image.setAlphaChannel(opacity.copy(image.rect()));
    return QPixmap::fromImage(image);
}

void MarkTransparent(QPixmap& picture)
{
    if (!picture.isNull())
        picture.setMask(picture.createMaskFromColor(Qt::white));
}

const QPixmap& icon48()
{
    static QPixmap icon;
    if (icon.isNull())
        icon = Masked(NamedPicture("icon-48.png"), icon48mask());
    return icon;
}
