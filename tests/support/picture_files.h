#pragma once
// Picture files as tests need them: the player's own picture encoded in a
// file format, a PNG whose header claims any size without carrying pixels,
// and writing such bytes to a file.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kog::test {

// The own picture of the tests: 64 x 48 pixels in one colour (200, 60, 30).
QImage OwnPicture();
// The picture as the bytes of a file of that format ("PNG", "JPEG", "BMP" ...).
QByteArray Encoded(const QImage &Picture, const char *Format = "PNG");
// A PNG with a valid header that claims Width x Height but carries no pixels.
QByteArray PngHeaderOnly(quint32 Width, quint32 Height);
// Writes Bytes as the file Path and returns Path; a file that cannot be
// written ends the test program.
QString WriteFile(const QString &Path, const QByteArray &Bytes);

} // namespace kog::test
