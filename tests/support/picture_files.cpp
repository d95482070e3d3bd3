/*
 * Builds picture data for tests in memory: a fixed one-colour picture, that picture encoded in any
 * format Qt can write, and a hand-built PNG whose header claims a size with nearly no image data
 * behind it. Chunk and Crc32 frame each PNG chunk with its big-endian length and checksum, as the
 * PNG format requires.
 */
#include "picture_files.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QtEndian>

namespace kog::test {

namespace {

quint32 Crc32(const QByteArray &Data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : Data) {
        crc ^= quint8(ch);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the constant
        // is XORed in only for odd values, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG chunk: length, type, data and the checksum over type and data.
QByteArray Chunk(const char *Type, const QByteArray &Data) {
    const QByteArray body = QByteArray(Type) + Data;
    QByteArray length(4, '\0');
    // The length counts only the data, not the type; for IHDR it is 13.
    qToBigEndian<quint32>(quint32(Data.size()), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(Crc32(body), crc.data());
    return length + body + crc;
}

} // namespace

QImage OwnPicture() {
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(QColor(200, 60, 30));
    return img;
}

QByteArray Encoded(const QImage &Picture, const char *Format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Picture.save(&buffer, Format);
    return bytes;
}

QByteArray PngHeaderOnly(quint32 Width, quint32 Height) {
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(Width, ihdr.data());
    qToBigEndian<quint32>(Height, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 2; // true colour
    // The IDAT chunk holds only two zero bytes, far too little for Width x Height pixels, so the
    // size claim rests on the header alone.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", QByteArray(2, '\0')) +
           Chunk("IEND", {});
}

QString WriteFile(const QString &Path, const QByteArray &Bytes) {
    QFile f(Path);
    // A short write counts as a failure just like a failed open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Bytes) != Bytes.size())
        qFatal("cannot write %s", qPrintable(Path));
    return Path;
}

} // namespace kog::test
