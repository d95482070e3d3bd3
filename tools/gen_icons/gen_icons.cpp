// Draws the desktop icon of the game from its program picture and writes it
// below the folder named on the command line, in the hicolor layout:
//   hicolor/scalable/apps/<id>.svg
//   hicolor/<n>x<n>/apps/<id>.png   for n = 48, 128, 256
// A file whose contents are already right is left untouched.
#include "program_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool WriteIfChanged(const QString &name, const QByteArray &bytes) {
    QFile old(name);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return true;
    old.close();
    if (!QDir().mkpath(QFileInfo(name).path())) return false;
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray Svg() {
    constexpr int Size = 256;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator gen;
    gen.setOutputDevice(&buffer);
    gen.setSize(QSize(Size, Size));
    gen.setViewBox(QRect(0, 0, Size, Size));
    gen.setTitle(QStringLiteral("Quellwerk KOG"));
    gen.setDescription(QStringLiteral("Goldene Medaille mit Gehirn"));
    QPainter p(&gen);
    kog::PaintPrgIconGld(p, Size);
    p.end();
    return bytes;
}

QByteArray Png(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    kog::PaintPrgIconGld(p, size);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_icons <folder> <icon name>\n");
        return 2;
    }
    const QString root = QFile::decodeName(argv[1]) + QStringLiteral("/hicolor/");
    const QString id = QFile::decodeName(argv[2]);
    bool ok = WriteIfChanged(root + QStringLiteral("scalable/apps/%1.svg").arg(id), Svg());
    for (int size : {48, 128, 256})
        ok = WriteIfChanged(root + QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(id), Png(size)) && ok;
    if (!ok) std::fprintf(stderr, "gen_icons: cannot write below %s\n", argv[1]);
    return ok ? 0 : 1;
}
