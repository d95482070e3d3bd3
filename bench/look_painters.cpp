// Paints sample sheets of the painters into PNG files, to look at them:
// 36 faces (normal and "Stufe 2"), card boards of 3 x 3 and 6 x 6 with numbers
// and with figures, and a grid of graphic-recognition pictures, each at scale
// 1 and 2.
//   cmake --build build/release --target look_painters
//   QT_QPA_PLATFORM=offscreen build/release/bench/look_painters /tmp/kog_look
#include "card_field_engine.h"
#include "card_painters.h"
#include "face_painter.h"
#include "faces_engine.h"
#include "graphic_engine.h"
#include "random.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace kog;

namespace {

QImage NewSheet(QSize logical, qreal dpr) {
    // The image has the logical size times dpr in pixels and is tagged with dpr, so a painter
    // draws in logical units: 100 x 50 at dpr 2 becomes 200 x 100 pixels drawn with 100 x 50
    // coordinates.
    QImage img((QSizeF(logical) * dpr).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    // The background shows in the gaps between the pictures.
    img.fill(QColor(90, 110, 140));
    return img;
}

void Save(const QImage &img, const QString &name) {
    // QImage picks the format from the file suffix; a failed write is reported on stderr and the
    // run goes on.
    if (!img.save(name)) std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    else std::printf("%s\n", qPrintable(name));
}

void FaceSheet(const QString &dir, bool hard, qreal dpr) {
    TRandomSource random;
    // Fixed seeds give the same faces on every run, so the sheets can be compared.
    random.SetSeed(hard ? 22 : 11);
    const QSize face(TFacesEngine::PictureWidth, TFacesEngine::PictureHeight);
    // 9 columns by 4 rows hold 36 faces; face i = 10 lands in column 1, row 1.
    const int cols = 9, rows = 4, gap = 6;
    QImage sheet = NewSheet(QSize(cols * (face.width() + gap) + gap, rows * (face.height() + gap) + gap), dpr);
    QPainter p(&sheet);
    for (int i = 0; i < cols * rows; ++i) {
        // Each face gets its own origin and clip, so it cannot paint over its neighbour; restore
        // drops both again.
        p.save();
        p.translate(gap + (i % cols) * (face.width() + gap), gap + (i / cols) * (face.height() + gap));
        p.setClipRect(QRect(QPoint(0, 0), face));
        PaintFace(p, face, RandomFace(hard, random));
        p.restore();
    }
    // The painter is ended before Save, so all painting is finished before the image is written.
    p.end();
    // This gives names such as faces_normal_x1.png.
    Save(sheet, QString("%1/faces_%2_x%3.png").arg(dir, hard ? "stufe2" : "normal").arg(int(dpr)));
}

// The two boards of a deal with every card turned (some pairs found).
void CardBoards(const QString &dir, int n, bool figures, qreal dpr) {
    TRandomSource random;
    // The seeds are 103 for the 3 x 3 deal and 106 for the 6 x 6 deal.
    random.SetSeed(static_cast<quint32>(100 + n));
    TCardFieldEngine engine(random);
    engine.Deal(n);
    const QSize left = TCardFieldEngine::LeftBoardSize, right = TCardFieldEngine::RightBoardSize;
    const int gap = 10;
    // The two boards sit side by side with three gaps across; the height is taken from the left
    // board.
    QImage sheet = NewSheet(QSize(left.width() + right.width() + 3 * gap, left.height() + 2 * gap), dpr);
    QPainter p(&sheet);
    const int cw = engine.CellWidth(), ch = engine.CellHeight();
    for (int board = 0; board < 2; ++board) {
        const QSize size = board == 0 ? left : right;
        p.save();
        p.translate(gap + board * (left.width() + gap), gap);
        p.setClipRect(QRect(QPoint(0, 0), size));
        FillPicture(p, size, cl::clYellow);
        DrawGrid(p, size, cw, ch);
        for (int r = 0; r < engine.Rows(); ++r)
            for (int c = 0; c < engine.Columns(); ++c) {
                const int cell = engine.CellNumber(r, c);
                // The right board shows, at each position, the partner of the left board's card
                // there.
                const int shown = board == 0 ? cell : engine.Partner(cell);
                // Cells showing 0, 4, 8 … are painted as found, 1, 5, 9 … face down, and the rest
                // face up with a figure or a number.
                if (shown % 4 == 0) {
                    PaintFoundCell(p, size, c, r, cw, ch, cl::clRed);
                } else if (shown % 4 == 1) {
                    DrawCardBack(p, size, c, r, cw, ch, cl::clGray);
                } else if (figures) {
                    // The figure and number painters take a pixel origin (c * cw, r * ch), while
                    // the found and back painters take a column and a row.
                    DrawCardFigure(p, size, c * cw, r * ch, cw, ch, engine.CardFigure(shown));
                } else {
                    DrawNumberText(p, size, c * cw, r * ch, cw, ch, QString::number(engine.CardValue(shown)));
                }
            }
        p.restore();
    }
    p.end();
    // %2 appears twice, so n fills both places: cards_3x3_numbers_x1.png.
    Save(sheet, QString("%1/cards_%2x%2_%3_x%4.png").arg(dir).arg(n).arg(figures ? "figures" : "numbers").arg(int(dpr)));
}

void GraphicGrid(const QString &dir, bool hard, qreal dpr) {
    TRandomSource random;
    random.SetSeed(hard ? 33 : 44);
    TGraphicEngine engine(random);
    // At the maximum level, NewTask sets up engine.Level() grid pictures.
    engine.SetLevel(TGraphicEngine::MaxLevel);
    engine.NewTask(hard);
    const QSize pic(TGraphicEngine::PictureWidth, TGraphicEngine::PictureHeight);
    const int gap = 4;
    // The seen picture at the left, the grid of 6 rows of 8 beside it.
    QImage sheet = NewSheet(QSize(pic.width() + 3 * gap + 8 * (pic.width() + gap), 6 * (pic.height() + gap) + gap), dpr);
    QPainter p(&sheet);
    p.save();
    p.translate(gap, gap);
    p.setClipRect(QRect(QPoint(0, 0), pic));
    engine.PaintTarget(p, pic);
    p.restore();
    // Picture k sits at column k % 8, row k / 8: k = 9 is in column 1, row 1.
    for (int k = 0; k < engine.Level(); ++k) {
        p.save();
        p.translate(pic.width() + 3 * gap + (k % 8) * (pic.width() + gap), gap + (k / 8) * (pic.height() + gap));
        p.setClipRect(QRect(QPoint(0, 0), pic));
        // Grid pictures are numbered from FirstPicture onward.
        engine.PaintGridPicture(p, pic, TGraphicEngine::FirstPicture + k);
        p.restore();
    }
    p.end();
    // The hard task is saved as "figures", the normal one as "numbers".
    Save(sheet, QString("%1/graphic_%2_x%3.png").arg(dir, hard ? "figures" : "numbers").arg(int(dpr)));
}

} // namespace

int main(int argc, char **argv) {
    // The offscreen platform is used unless one is already set, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/kog_look");
    // mkpath creates any missing folders and succeeds if they already exist.
    QDir().mkpath(dir);
    // Each ratio writes 2 face sheets, 4 card sheets and 2 graphic sheets, which makes 16 files in
    // all.
    for (const qreal dpr : {1.0, 2.0}) {
        FaceSheet(dir, false, dpr);
        FaceSheet(dir, true, dpr);
        for (const int n : {3, 6})
            for (const bool figures : {false, true}) CardBoards(dir, n, figures, dpr);
        GraphicGrid(dir, false, dpr);
        GraphicGrid(dir, true, dpr);
    }
    return 0;
}
