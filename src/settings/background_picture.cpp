#include "background_picture.h"
#include "string_utils.h"

#include "background_pictures.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <unistd.h>

namespace kog {

namespace {

const QString ParkFallback = QStringLiteral("Vorgabe-Hintergrundbild wird gesetzt!");

// Raises the toolkit's limit on the memory of one decoded picture to at
// least Megabytes while it lives.
class TAllocationLimit {
public:
    explicit TAllocationLimit(int Megabytes) : FOld(QImageReader::allocationLimit()) {
        if (FOld > 0 && Megabytes > FOld) QImageReader::setAllocationLimit(Megabytes);
    }
    ~TAllocationLimit() { QImageReader::setAllocationLimit(FOld); }
    TAllocationLimit(const TAllocationLimit &) = delete;
    TAllocationLimit &operator=(const TAllocationLimit &) = delete;

private:
    int FOld;
};

TBackgroundPicture Park(QStringList messages = {}) {
    return {TBackgroundShow::Picture, ParkPicture(), std::move(messages)};
}

TBackgroundPicture OwnPicture(const QString &file) {
    if (file.trimmed().isEmpty() || !IsRegularFileName(file))
        return Park({QStringLiteral("Eigenes Hintergrund-Bild nicht gefunden!: %1").arg(PathForMessage(file)), ParkFallback});

    const auto unreadable = [&file] {
        return Park({QStringLiteral("Eigenes Hintergrund-Bild kann nicht gelesen werden "
                                    "(beschädigt oder kein lesbares Bildformat): %1").arg(PathForMessage(file)),
                     ParkFallback});
    };
    const auto tooBig = [&file](const QSize &s) {
        return Park({QStringLiteral("Eigenes Hintergrund-Bild ist zu groß (%1 × %2 Bildpunkte, "
                                    "erlaubt sind höchstens 100 Megapixel): %3")
                         .arg(s.width()).arg(s.height()).arg(PathForMessage(file)),
                     ParkFallback});
    };

    // The file is opened by the bytes of its name (which need not be UTF-8);
    // the picture's format is told by its content.
    QFile device;
    const int fd = ::open(EncodeFileName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return unreadable();
    if (!device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable();
    }
    // The header tells the size before a single pixel is decoded.
    QImageReader reader(&device);
    reader.setAutoTransform(true); // photos taken upright show upright
    const QSize size = reader.size();
    if (!size.isValid()) return unreadable();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > MaxOwnPicturePixels) return tooBig(size);

    // Qt refuses by default to decode a picture of more than 128 MB (about
    // 32 megapixels in colour): for this picture the limit is the stated one,
    // at up to 8 bytes per pixel (16 bits per channel), and the toolkit's
    // limit is back as it was afterwards.
    const TAllocationLimit limit(int((pixels * 8 + (1 << 20) - 1) >> 20));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        // Should the toolkit still refuse the memory, say so rather than
        // calling the file damaged.
        const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (limitBytes > 0 && pixels * 4 > limitBytes) return tooBig(size);
        return unreadable();
    }
    return {TBackgroundShow::Picture, picture, {}};
}

} // namespace

TBackgroundPicture LoadBackgroundPicture(TVELKOGHiGruBildMode mode, const QString &ownPictureFile) {
    switch (mode) {
    case hgbaDfltBild: return Park();
    case hgbaSteinfeld: return {TBackgroundShow::StoneField, {}, {}};
    case hgbaEinfarbig: return {TBackgroundShow::WindowColour, {}, {}};
    case hgbaEigenBild: return OwnPicture(ownPictureFile);
    }
    return {};
}

QStringList OwnPictureNameFilters() {
    QStringList all;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        all << QStringLiteral("*.") + QString::fromLatin1(format);
    return {QStringLiteral("Graphic (*.png/jpg/jpeg/bmp) (%1)").arg(all.join(QLatin1Char(' '))),
            QStringLiteral("Portable Network Graphics (*.png)"),
            QStringLiteral("JPEG-Grafikdatei (*.jpg)"),
            QStringLiteral("JPEG-Grafikdatei (*.jpeg)"),
            QStringLiteral("Bitmaps (*.bmp)")};
}

} // namespace kog
