/*
 * Tests PaintFace, RandomFace, SameFace and TFacesEngine. PaintFace draws a TFaceParams record
 * into a picture, here 70 x 60 over magenta. Pixel tests start from PlainFace, whose fixed fields
 * give the coordinates noted beside them, and change one feature per row. RandomFace draws a
 * record from a TRandomSource either normally or for "Stufe 2", and the Fields table gives each
 * field's getter and bounds in both modes. TFacesEngine builds tasks of one shown face plus a grid
 * of level faces, exactly one of which paints the same; TScriptedRandom forces chosen draws to
 * test that rule.
 */
#include "colors.h"
#include "face_painter.h"
#include "faces_engine.h"
#include "picture_names.h"
#include "random.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

using namespace kog;

// Lets TFaceParams serve as a QTest data column.
Q_DECLARE_METATYPE(kog::TFaceParams)

namespace {

// All pixel coordinates in the tables below are written for this picture size.
const QSize FaceSize(70, 60);

// Converts a palette TColor to the packed QRgb that QImage::pixel returns, for exact comparisons.
QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }

// Fills magenta first, so any pixel PaintFace leaves untouched stands out. The painter is ended
// before the image is returned, so every stroke is in it.
QImage Paint(const TFaceParams &f, QSize size = FaceSize) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter p(&img);
    PaintFace(p, size, f);
    p.end();
    return img;
}

// A plain face with known sizes: no hair, wrinkles, lids or cheek lines.
TFaceParams PlainFace() {
    // HasHair is off but HairOn is on, so rows that only switch HasHair on get hair, and the
    // hairOff row switches HairOn off to show that it blocks hair.
    TFaceParams f;
    f.HasHair = false;
    f.HairOn = true;
    f.HairInset = 5;
    f.EyeSpacing = 10; // s = 3
    f.EyeWidth = 16;   // C = 11: left eye x 21..31, right eye x 38..48
    f.EyeHeight = 15;  // B = 9
    f.EyeTop = 12;     // 7 pixels, raised to the minimum 15
    f.IrisColour = RGB2Color(0, 0, 255);
    f.Eyelids = false;
    f.Wrinkles = 0;
    f.BrowGap = 10;
    f.BrowUpper = true;
    f.BrowTilt = 0;
    f.NoseWidth = 10;  // w = 7
    f.NoseTop = 35;    // v = 21
    f.NoseLength = 20; // a = 12: nose box y 21..32
    f.NoseStart = 3;
    f.NoseEnd = 220;
    f.CheekLines = false;
    f.CheekTop = 45;
    f.CheekLength = 15;
    f.CheekSpread = 20;
    f.CheekSlant = 5;
    f.MouthTop = 35;
    f.MouthHeight = 25; // h = 15, l = 28: mouth boxes y 28..42, 30..44, 32..46
    f.MouthWidth = 30;  // g = 21
    f.MouthStartDepth = 90;
    f.MouthEndDepth = 90;
    return f;
}

using Pixels = QList<QPair<QPoint, QRgb>>;

// One field of the face record with its ranges in normal play and "Stufe 2".
struct FieldRange {
    const char *name;
    // Returns the field as an int: bools as 0 or 1, and IrisColour split into bytes, red lowest,
    // then green, then blue.
    std::function<int(const TFaceParams &)> get;
    int lo, hi;         // normal
    int hardLo, hardHi; // "Stufe 2"
};

// Built once as a function-local static, so the data slot and the test slot index the same
// entries. In "Stufe 2", HasHair, HairOn, BrowUpper and CheekLines are fixed at 1 and HairInset at
// 3; HairOn is 1 in both modes.
const std::vector<FieldRange> &Fields() {
    static const std::vector<FieldRange> fields = {
        {"HasHair", [](const TFaceParams &f) { return int(f.HasHair); }, 0, 1, 1, 1},
        {"HairLow", [](const TFaceParams &f) { return int(f.HairLow); }, 0, 1, 0, 1},
        {"HairOn", [](const TFaceParams &f) { return int(f.HairOn); }, 1, 1, 1, 1},
        {"HairStyle", [](const TFaceParams &f) { return int(f.HairStyle); }, 0, 2, 0, 1},
        {"HairInset", [](const TFaceParams &f) { return f.HairInset; }, 1, 27, 3, 3},
        {"EyeSpacing", [](const TFaceParams &f) { return f.EyeSpacing; }, 5, 22, 5, 22},
        {"EyeWidth", [](const TFaceParams &f) { return f.EyeWidth; }, 10, 23, 10, 16},
        {"EyeHeight", [](const TFaceParams &f) { return f.EyeHeight; }, 5, 12, 5, 8},
        {"EyeTop", [](const TFaceParams &f) { return f.EyeTop; }, 12, 36, 12, 24},
        {"IrisRed", [](const TFaceParams &f) { return f.IrisColour & 0xFF; }, 0, 255, 0, 255},
        {"IrisGreen", [](const TFaceParams &f) { return (f.IrisColour >> 8) & 0xFF; }, 0, 255, 0, 255},
        {"IrisBlue", [](const TFaceParams &f) { return (f.IrisColour >> 16) & 0xFF; }, 0, 255, 0, 255},
        {"Eyelids", [](const TFaceParams &f) { return int(f.Eyelids); }, 0, 1, 0, 1},
        {"Wrinkles", [](const TFaceParams &f) { return f.Wrinkles; }, 0, 2, 0, 1},
        {"WrinkleWidth", [](const TFaceParams &f) { return f.WrinkleWidth; }, 0, 18, 0, 18},
        {"BrowGap", [](const TFaceParams &f) { return f.BrowGap; }, 8, 17, 8, 12},
        {"Spare", [](const TFaceParams &f) { return f.Spare; }, 0, 5, 0, 5},
        {"BrowUpper", [](const TFaceParams &f) { return int(f.BrowUpper); }, 0, 1, 1, 1},
        {"BrowTilt", [](const TFaceParams &f) { return f.BrowTilt; }, 0, 2, 0, 2},
        {"NoseWidth", [](const TFaceParams &f) { return f.NoseWidth; }, 0, 19, 0, 9},
        {"NoseTop", [](const TFaceParams &f) { return f.NoseTop; }, 30, 39, 30, 39},
        {"NoseLength", [](const TFaceParams &f) { return f.NoseLength; }, 0, 34, 0, 17},
        {"NoseStart", [](const TFaceParams &f) { return f.NoseStart; }, 0, 6, 0, 3},
        {"NoseEnd", [](const TFaceParams &f) { return f.NoseEnd; }, 200, 254, 200, 227},
        {"CheekLines", [](const TFaceParams &f) { return int(f.CheekLines); }, 0, 1, 1, 1},
        {"CheekTop", [](const TFaceParams &f) { return f.CheekTop; }, 40, 59, 40, 49},
        {"CheekLength", [](const TFaceParams &f) { return f.CheekLength; }, 10, 20, 10, 20},
        {"CheekSpread", [](const TFaceParams &f) { return f.CheekSpread; }, 5, 39, 5, 22},
        {"CheekSlant", [](const TFaceParams &f) { return f.CheekSlant; }, 1, 20, 1, 10},
        {"MouthTop", [](const TFaceParams &f) { return f.MouthTop; }, 30, 39, 30, 39},
        {"MouthHeight", [](const TFaceParams &f) { return f.MouthHeight; }, 20, 29, 20, 29},
        {"MouthWidth", [](const TFaceParams &f) { return f.MouthWidth; }, 10, 49, 10, 49},
        {"MouthStartDepth", [](const TFaceParams &f) { return f.MouthStartDepth; }, 70, 109, 70, 109},
        {"MouthEndDepth", [](const TFaceParams &f) { return f.MouthEndDepth; }, 70, 109, 70, 109},
    };
    return fields;
}

// The lowest row of a colour in a column, or -1.
int LowestIn(const QImage &img, int x, QRgb c) {
    // Scans upward from the bottom row, so the first hit is the lowest; -1 when the column lacks
    // the colour.
    for (int y = img.height() - 1; y >= 0; --y)
        if (img.pixel(x, y) == c) return y;
    return -1;
}
// Scans down from row 0, so the first hit is the highest; -1 when absent.
int HighestIn(const QImage &img, int x, QRgb c) {
    for (int y = 0; y < img.height(); ++y)
        if (img.pixel(x, y) == c) return y;
    return -1;
}
bool ColumnHas(const QImage &img, int x, QRgb c) { return HighestIn(img, x, c) >= 0; }

// A random source that gives the draws it was given, then the highest value
// each draw allows.
class TScriptedRandom : public TRandomSource {
public:
    // Draws are taken from the front and returned as given, without being checked against N.
    QList<int> Script;
    // Once the script is empty, every draw returns N - 1, the highest value RandomInt(N) allows,
    // so later records come out at the top of each range.
    int RandomInt(int N) override {
        return Script.isEmpty() ? N - 1 : Script.takeFirst();
    }
};

// The 33 draws of a normal face, in the order they are taken (a hair style
// draw below 2 takes no second one); Spare is the 16th.
constexpr int FaceDraws = 33;
// Zero-based position of the Spare draw among the 33, so replacing that one script entry changes
// Spare and nothing else.
constexpr int SpareDraw = 15;

} // namespace

// Each _data slot feeds the slot of the same name without the suffix.
class TstFaces : public QObject {
    Q_OBJECT
private slots:
    void paintedFaceHasPixels_data();
    void paintedFaceHasPixels();
    void eyesSitAtTheirTopOrAtLeast15_data();
    void eyesSitAtTheirTopOrAtLeast15();
    void smileLiesBelowTheNose();
    void painterCoversTheWholePicture();
    void hardFacesHaveHairUpperBrowsCheekLinesAndInset3();
    void hardHairStartsAtColumn3();
    void randomFaceStaysInTheTableColumns_data();
    void randomFaceStaysInTheTableColumns();
    void hairStyleTwoIsRare();
    void exactlyOneGridFaceIsPixelIdentical_data();
    void exactlyOneGridFaceIsPixelIdentical();
    void gridFaceLikeTheShownOneIsDrawnAgain_data();
    void gridFaceLikeTheShownOneIsDrawnAgain();
    void levelBoundsAndStart();
    void displayTimeIs1805ForTheStandingValues();
    void answerChecksThePictureNumber();
    void pixmapIsCrispAtDevicePixelRatio2();
    void sameFaceIgnoresTheSpareField();
};

// Each row pairs a face with pixels that must have a given colour. Outside the head the background
// is button face, and the head has a silver outline around yellow. All other coordinates follow
// from PlainFace's values or from the changes each row makes.
void TstFaces::paintedFaceHasPixels_data() {
    QTest::addColumn<TFaceParams>("face");
    QTest::addColumn<Pixels>("pixels");
    const QRgb btnFace = Rgb(cl::clBtnFace), silver = Rgb(cl::clSilver), yellow = Rgb(cl::clYellow),
               gray = Rgb(cl::clGray), olive = Rgb(cl::clOlive), black = Rgb(cl::clBlack),
               white = Rgb(cl::clWhite), blue = qRgb(0, 0, 255);
    TFaceParams plain = PlainFace();
    QTest::newRow("head: silver outline on button face, yellow inside")
        << plain
        << Pixels{{{0, 0}, btnFace}, {{69, 59}, btnFace}, {{0, 30}, btnFace}, {{35, 1}, silver},
                  {{35, 59}, silver}, {{1, 30}, silver}, {{69, 30}, silver}, {{10, 30}, yellow}, {{35, 8}, yellow}};
    QTest::newRow("eyes: olive outline, white, iris colour, black pupil")
        << plain
        << Pixels{{{21, 18}, olive}, {{31, 18}, olive}, {{22, 18}, white}, {{28, 18}, blue}, {{26, 18}, black},
                  {{38, 18}, olive}, {{48, 18}, olive}, {{39, 18}, white}, {{45, 18}, blue}, {{43, 18}, black},
                  {{49, 18}, yellow}, {{26, 24}, yellow}};
    // Hair strokes start at HairInset = 5 and repeat every third column, so x 5 and 8 are grey
    // while x 6 keeps the background.
    TFaceParams hair = plain;
    hair.HasHair = true;
    hair.HairInset = 5;
    hair.HairStyle = 0;
    QTest::newRow("hair: grey strokes from the top every third column")
        << hair << Pixels{{{5, 1}, gray}, {{8, 1}, gray}, {{35, 1}, gray}, {{35, 10}, gray}, {{6, 1}, btnFace}};
    TFaceParams hairOff = hair;
    hairOff.HairOn = false;
    // HairOn off keeps the head bare even with HasHair set: the outline stays silver at (35, 1)
    // and the forehead yellow at (35, 10).
    QTest::newRow("no hair when HairOn is off") << hairOff << Pixels{{{35, 1}, silver}, {{35, 10}, yellow}};
    TFaceParams wrinkles = plain;
    wrinkles.Wrinkles = 2;
    wrinkles.WrinkleWidth = 10; // k = 7; y = 1 + 7 and 3 + 7; x from 31 - i to 38 + i
    QTest::newRow("two forehead lines")
        << wrinkles
        << Pixels{{{31, 8}, gray}, {{38, 8}, gray}, {{30, 10}, gray}, {{39, 10}, gray}, {{35, 9}, yellow}, {{39, 8}, yellow}};
    TFaceParams cheeks = plain;
    cheeks.CheekLines = true;
    // t = 27, r = 9, o = 14, m = 3, R = 7: lines from (28, 27) and (42, 27).
    QTest::newRow("cheek lines") << cheeks << Pixels{{{28, 27}, gray}, {{42, 27}, gray}, {{30, 30}, yellow}};
    // The arcs are told apart from their mirror images: a row names pixels
    // on the part drawn and on the part left out, so an arc with its start
    // and end point swapped fails it.
    const QRgb lidsOrBrows = black;
    TFaceParams lids = plain;
    lids.Eyelids = true;
    // The lids are black arcs over the upper half of each eye, while the olive eye outline stays
    // visible below them at y 22.
    QTest::newRow("eyelids: upper halves, the left one down to its left end")
        << lids
        << Pixels{{{30, 16}, lidsOrBrows}, {{21, 17}, lidsOrBrows}, {{31, 16}, yellow}, {{26, 22}, olive},
                  {{39, 16}, lidsOrBrows}, {{48, 17}, lidsOrBrows}, {{38, 17}, yellow}, {{43, 22}, olive}};
    // PlainFace already has BrowUpper set, so this row needs no change.
    QTest::newRow("upper brows: the upper left part of their ellipses")
        << plain
        << Pixels{{{25, 9}, lidsOrBrows}, {{22, 11}, lidsOrBrows}, {{21, 13}, yellow}, {{31, 13}, yellow},
                  {{42, 9}, lidsOrBrows}, {{39, 11}, lidsOrBrows}, {{38, 13}, yellow}, {{48, 13}, yellow}};
    TFaceParams lowerBrows = plain;
    lowerBrows.BrowUpper = false;
    // With BrowUpper off, the brows take their whole ellipses except the top: the sides at y 13
    // and the bottom at y 17 are black, the top at y 9 yellow.
    QTest::newRow("lower brows: their ellipses but the top")
        << lowerBrows
        << Pixels{{{21, 13}, lidsOrBrows}, {{31, 13}, lidsOrBrows}, {{26, 17}, lidsOrBrows}, {{25, 9}, yellow},
                  {{38, 13}, lidsOrBrows}, {{48, 13}, lidsOrBrows}, {{43, 17}, lidsOrBrows}, {{42, 9}, yellow}};
    // Nose box x 32..37, y 21..32: from (32, 20) left of the top round the
    // bottom to (38, 7) right of it; the top between stays open.
    QTest::newRow("nose: round the bottom from its start to its end")
        << plain
        << Pixels{{{33, 22}, black}, {{35, 21}, black}, {{34, 21}, yellow}, {{32, 27}, black}, {{37, 27}, black},
                  {{34, 32}, black}};
    // Compare with the next row: here the strokes end at y 10 in column 35 and at y 26 in column
    // 5, and the low hairline lifts both ends by 6, to 4 and 20.
    QTest::newRow("hair style 0 reaches 6 pixels below the head's outline")
        << hair << Pixels{{{35, 10}, gray}, {{35, 11}, yellow}, {{5, 26}, gray}, {{5, 27}, yellow}};
    TFaceParams hairLow = hair;
    hairLow.HairLow = true;
    QTest::newRow("low hairline: the strokes end 6 pixels higher")
        << hairLow << Pixels{{{35, 4}, gray}, {{35, 5}, yellow}, {{5, 20}, gray}, {{5, 21}, yellow}, {{5, 1}, gray}};
    TFaceParams style1 = hair;
    style1.HairStyle = 1;
    // Style 1 reaches the very top at (35, 0) and starts only at y 13 in column 5; with the low
    // hairline that start moves up by 6, to y 7.
    QTest::newRow("hair style 1: a band 7 pixels above the outline")
        << style1
        << Pixels{{{35, 0}, gray}, {{35, 10}, gray}, {{35, 11}, yellow}, {{5, 12}, btnFace}, {{5, 13}, gray}};
    TFaceParams style1Low = style1;
    style1Low.HairLow = true;
    QTest::newRow("hair style 1 with the low hairline")
        << style1Low << Pixels{{{5, 6}, btnFace}, {{5, 7}, gray}, {{35, 4}, gray}, {{35, 5}, yellow}};
    TFaceParams style2 = hair;
    style2.HairStyle = 2;
    // In column 35 the strokes run only from y 6 to 10, while in column 5 they start at y 2.
    QTest::newRow("hair style 2: short strokes in the middle, long ones at the sides")
        << style2
        << Pixels{{{35, 5}, yellow}, {{35, 6}, gray}, {{35, 10}, gray}, {{35, 11}, yellow}, {{5, 1}, btnFace},
                  {{5, 2}, gray}};
}

// Reports each mismatch with the colour found and the colour wanted, in hex.
void TstFaces::paintedFaceHasPixels() {
    QFETCH(TFaceParams, face);
    QFETCH(Pixels, pixels);
    const QImage img = Paint(face);
    for (const auto &[p, c] : pixels)
        QVERIFY2(img.pixel(p) == c, qPrintable(QString("at %1,%2: %3, wanted %4")
                                                   .arg(p.x())
                                                   .arg(p.y())
                                                   .arg(img.pixel(p), 8, 16)
                                                   .arg(c, 8, 16)));
}

void TstFaces::eyesSitAtTheirTopOrAtLeast15_data() {
    QTest::addColumn<int>("eyeTop");
    QTest::addColumn<int>("y");
    QTest::newRow("EyeTop 12 of 60 is 7: raised to 15, not at 8") << 12 << 15;
    QTest::newRow("EyeTop 25 of 60 is 15") << 25 << 15;
    QTest::newRow("EyeTop 30 of 60 is 18") << 30 << 18;
    QTest::newRow("EyeTop 36 of 60 is 21") << 36 << 21;
}

// Columns 26 and 43 are the middles of the left eye (x 21..31) and the right eye (x 38..48).
void TstFaces::eyesSitAtTheirTopOrAtLeast15() {
    QFETCH(int, eyeTop);
    QFETCH(int, y);
    TFaceParams f = PlainFace();
    f.EyeTop = eyeTop;
    f.BrowGap = 8; // the brows stay well above
    const QImage img = Paint(f);
    const QRgb olive = Rgb(cl::clOlive);
    // The top of both eyes' outline, in the eyes' middle columns.
    QCOMPARE(HighestIn(img, 26, olive), y);
    QCOMPARE(HighestIn(img, 43, olive), y);
}

// Checks in column 35 of PlainFace that the nose's lowest black pixel lies at or below the nose
// box top at y 21, and above the mouth's first grey.
void TstFaces::smileLiesBelowTheNose() {
    TFaceParams f = PlainFace();
    const QImage img = Paint(f);
    const QRgb black = Rgb(cl::clBlack), gray = Rgb(cl::clGray);
    const int noseBottom = LowestIn(img, 35, black);
    QVERIFY(noseBottom >= 21);
    // The three arcs are the lower parts of their ellipses: their bottoms at
    // y = 42, 44 and 46, nothing grey at the boxes' tops.
    const int mouthTop = HighestIn(img, 35, gray);
    QVERIFY2(mouthTop > noseBottom, qPrintable(QString("%1 %2").arg(mouthTop).arg(noseBottom)));
    // These are the bottoms of the three mouth boxes, 28..42, 30..44 and 32..46; row 43, between
    // two arcs, stays yellow.
    QCOMPARE(img.pixel(35, 42), gray);
    QCOMPARE(img.pixel(35, 44), gray);
    QCOMPARE(img.pixel(35, 46), gray);
    QCOMPARE(img.pixel(35, 43), Rgb(cl::clYellow));
    // The arcs' ends (x = 31 and 39) lie higher than their bottoms: a smile.
    QVERIFY(HighestIn(img, 31, gray) >= 0 && HighestIn(img, 31, gray) < 42);
    QVERIFY(HighestIn(img, 39, gray) >= 0 && HighestIn(img, 39, gray) < 44);
    QVERIFY(LowestIn(img, 31, gray) < 46 && LowestIn(img, 39, gray) < 46);
}

// Fifty random faces, alternating normal and "Stufe 2", must cover every pixel; a leftover magenta
// pixel means part of the picture went unpainted.
void TstFaces::painterCoversTheWholePicture() {
    TRandomSource r;
    r.SetSeed(5);
    for (int i = 0; i < 50; ++i) {
        const QImage img = Paint(RandomFace(i % 2 == 1, r));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) QVERIFY(img.pixel(x, y) != qRgb(255, 0, 255));
    }
}

// 2000 "Stufe 2" faces must all carry the fields fixed for that mode.
void TstFaces::hardFacesHaveHairUpperBrowsCheekLinesAndInset3() {
    TRandomSource r;
    r.SetSeed(17);
    for (int i = 0; i < 2000; ++i) {
        const TFaceParams f = RandomFace(true, r);
        QVERIFY(f.HasHair && f.HairOn);
        QVERIFY(f.BrowUpper);
        QVERIFY(f.CheekLines);
        QCOMPARE(f.HairInset, 3);
    }
}

// With HairInset 3 the strokes fall on every third column from 3, so columns 0 to 2 and column 4
// must stay free of grey in the top 15 rows.
void TstFaces::hardHairStartsAtColumn3() {
    TRandomSource r;
    r.SetSeed(19);
    const QRgb gray = Rgb(cl::clGray);
    for (int i = 0; i < 20; ++i) {
        const QImage img = Paint(RandomFace(true, r));
        QVERIFY(ColumnHas(img, 3, gray));
        QVERIFY(ColumnHas(img, 6, gray));
        // Left of the first stroke and between strokes: no hair.
        for (int x : {0, 1, 2, 4})
            for (int y = 0; y < 15; ++y) QVERIFY(img.pixel(x, y) != gray);
    }
}

// Two rows per Fields entry, named after the field and the mode; each row stores the entry's
// index.
void TstFaces::randomFaceStaysInTheTableColumns_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("hard");
    for (int i = 0; i < int(Fields().size()); ++i) {
        QTest::newRow(QByteArray(Fields()[std::size_t(i)].name) + " normal") << i << false;
        QTest::newRow(QByteArray(Fields()[std::size_t(i)].name) + " Stufe 2") << i << true;
    }
}

// 6000 faces from a fixed seed. Every value must lie within the bounds, and both bounds must
// actually occur, so the table holds the exact range rather than a loose one.
void TstFaces::randomFaceStaysInTheTableColumns() {
    QFETCH(int, field);
    QFETCH(bool, hard);
    const FieldRange &fr = Fields()[std::size_t(field)];
    const int lo = hard ? fr.hardLo : fr.lo, hi = hard ? fr.hardHi : fr.hi;
    TRandomSource r;
    r.SetSeed(1234);
    int seenLo = INT_MAX, seenHi = INT_MIN;
    for (int i = 0; i < 6000; ++i) {
        const int v = fr.get(RandomFace(hard, r));
        QVERIFY2(v >= lo && v <= hi, qPrintable(QString::number(v)));
        seenLo = std::min(seenLo, v);
        seenHi = std::max(seenHi, v);
    }
    // Both ends of the column are reached.
    QCOMPARE(seenLo, lo);
    QCOMPARE(seenHi, hi);
}

// Expected counts for 18000 faces: 4/9 gives 8000 each for styles 0 and 1, and 1/9 gives 2000 for
// style 2. With the fixed seed the counts are repeatable.
void TstFaces::hairStyleTwoIsRare() {
    // 0, 1, 2 drawn uniformly, a 2 drawn again once: 4/9, 4/9, 1/9.
    TRandomSource r;
    r.SetSeed(99);
    int count[3] = {0, 0, 0};
    const int n = 18000;
    for (int i = 0; i < n; ++i) ++count[RandomFace(false, r).HairStyle];
    QVERIFY(std::abs(count[0] - 8000) < 400);
    QVERIFY(std::abs(count[1] - 8000) < 400);
    QVERIFY(std::abs(count[2] - 2000) < 250);
}

// Levels 3, 12 and 35 cover the smallest, a middle and the largest grid; the seed differs per
// level and mode.
void TstFaces::exactlyOneGridFaceIsPixelIdentical_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("hard");
    QTest::addColumn<quint32>("seed");
    for (const int level : {3, 12, 35}) {
        QTest::newRow(qPrintable(QString("level %1 normal").arg(level))) << level << false << quint32(level * 7);
        QTest::newRow(qPrintable(QString("level %1 Stufe 2").arg(level))) << level << true << quint32(level * 11);
    }
}

// Runs three tasks per level. Identity is judged on painted pixels rather than records, because
// records can differ in a field the painter does not read. Exactly one grid picture, numbered
// FirstPicture to level + 1, may match the shown face, and it must be the one TargetIndex names.
// Each new task starts unanswered.
void TstFaces::exactlyOneGridFaceIsPixelIdentical() {
    QFETCH(int, level);
    QFETCH(bool, hard);
    QFETCH(quint32, seed);
    TRandomSource r;
    r.SetSeed(seed);
    TFacesEngine engine(r);
    engine.StartRun();
    engine.SetLevel(level);
    for (int task = 0; task < 3; ++task) {
        engine.NewTask(hard);
        QCOMPARE(int(engine.GridFaces().size()), level);
        QVERIFY(engine.TargetIndex() >= 2 && engine.TargetIndex() <= level + 1);
        const QImage shown = Paint(engine.ShownFace());
        int identical = 0, where = 0;
        for (int n = TFacesEngine::FirstPicture; n <= level + 1; ++n)
            if (Paint(engine.GridFace(n)) == shown) {
                ++identical;
                where = n;
            }
        QCOMPARE(identical, 1);
        QCOMPARE(where, engine.TargetIndex());
        QVERIFY(!engine.Answered());
    }
}

void TstFaces::gridFaceLikeTheShownOneIsDrawnAgain_data() {
    QTest::addColumn<QList<int>>("firstGridDraws");
    // 33 draws of 0 reproduce the shown face; the second row also changes Spare alone, which
    // SameFace ignores.
    QList<int> same(FaceDraws, 0);
    QList<int> otherSpare = same;
    otherSpare[SpareDraw] = 5;
    QTest::newRow("the very same record") << same;
    QTest::newRow("differing only in the field the painter does not read") << otherSpare;
}

// A grid face that would paint like the shown one is drawn again, so the
// grid holds one right answer only.
void TstFaces::gridFaceLikeTheShownOneIsDrawnAgain() {
    QFETCH(QList<int>, firstGridDraws);
    TScriptedRandom r;
    // The shown face from draws of 0, the first grid face as the row says,
    // then faces from the highest draws, and the shown face goes last.
    r.Script = QList<int>(FaceDraws, 0) + firstGridDraws;
    TFacesEngine engine(r);
    engine.StartRun();
    // StartRun sets the lowest level, so the grid holds three faces, numbered 2 to 4.
    QCOMPARE(engine.Level(), 3);
    engine.NewTask(false);
    // The engine took all 66 scripted draws, 33 for the shown face and 33 for the first grid face;
    // every later draw came from N - 1.
    QVERIFY(r.Script.isEmpty());
    const TFaceParams shown = engine.ShownFace();
    // Draws of 0 give the lowest normal values: HairInset 1 and MouthEndDepth 70.
    QCOMPARE(shown.HairInset, 1);
    QCOMPARE(shown.MouthEndDepth, 70);
    // The target's position came from a highest draw, so it is the last picture, 4.
    QCOMPARE(engine.TargetIndex(), 4);
    QVERIFY(SameFace(engine.GridFace(4), shown));
    // The first grid face was drawn a second time, from the highest draws.
    const TFaceParams first = engine.GridFace(2);
    QVERIFY(!SameFace(first, shown));
    // 27 and 109 are the tops of the normal ranges.
    QCOMPARE(first.HairInset, 27);
    QCOMPARE(first.MouthEndDepth, 109);
    // Picture 3 also came from highest draws, so it equals the redrawn first face: two wrong faces
    // may be equal.
    QCOMPARE(engine.GridFace(3), first);
    QVERIFY(Paint(first) != Paint(shown));
}

// Calling SetLevel and SetAnswered before StartRun shows that StartRun resets both: the level goes
// back to MinLevel 3 and the answer flag is cleared. ChangeOptions also resets the level to 3.
void TstFaces::levelBoundsAndStart() {
    QCOMPARE(TFacesEngine::MinLevel, 3);
    QCOMPARE(TFacesEngine::MaxLevel, 35);
    QCOMPARE(TFacesEngine::LastPicture, 36);
    TRandomSource r;
    r.SetSeed(3);
    TFacesEngine engine(r);
    engine.SetLevel(20);
    engine.SetAnswered(true);
    engine.StartRun();
    QCOMPARE(engine.Level(), 3);
    QVERIFY(!engine.Answered());
    engine.NewTask(false);
    QCOMPARE(int(engine.GridFaces().size()), 3);
    // At the highest level the grid holds 35 faces.
    engine.SetLevel(TFacesEngine::MaxLevel);
    engine.NewTask(false);
    QCOMPARE(int(engine.GridFaces().size()), 35);
    // Picture numbers reach LastPicture, 36, which is MaxLevel + 1.
    QVERIFY(engine.TargetIndex() >= 2 && engine.TargetIndex() <= 36);
    engine.SetLevel(9);
    engine.ChangeOptions();
    QCOMPARE(engine.Level(), 3);
}

// Pins DisplayTimeMs at two argument pairs only.
void TstFaces::displayTimeIs1805ForTheStandingValues() {
    QCOMPARE(TFacesEngine::DisplayTimeMs(5, 10), 1805);
    QCOMPARE(TFacesEngine::DisplayTimeMs(0, 1), 180);
}

// IsRight is false before any task. IsRight takes a picture name, which PictureName builds from a
// number and PictureNumberFromName reads back; CheckAnswer takes the number and marks the task
// answered. GridFace throws for numbers outside 2..level + 1.
void TstFaces::answerChecksThePictureNumber() {
    TRandomSource r;
    r.SetSeed(8);
    TFacesEngine engine(r);
    engine.StartRun();
    QVERIFY(!engine.IsRight(2)); // no task yet
    engine.NewTask(false);
    const int t = engine.TargetIndex();
    QCOMPARE(PictureNumberFromName("Image17"), 17);
    QVERIFY(engine.IsRight(PictureName(t)));
    // Picks a picture other than the target: 3 when the target is 2, otherwise 2.
    QVERIFY(!engine.IsRight(PictureName(t == 2 ? 3 : 2)));
    QVERIFY(!engine.CheckAnswer(t == 2 ? 3 : 2).Right);
    QVERIFY(engine.Answered());
    QVERIFY_THROWS_EXCEPTION(std::exception, engine.GridFace(1));
    QVERIFY_THROWS_EXCEPTION(std::exception, engine.GridFace(2 + engine.Level()));
}

// At device pixel ratio 2 the pixmap has 140 x 120 device pixels for the same 70 x 60 logical
// size. The head outline at logical (35, 1) becomes device rows 2 and 3 in column 70, and row 1
// above them is not silver.
void TstFaces::pixmapIsCrispAtDevicePixelRatio2() {
    const TFaceParams f = PlainFace();
    const QPixmap one = FacePixmap(f, FaceSize, 1.0);
    const QPixmap two = FacePixmap(f, FaceSize, 2.0);
    QCOMPARE(one.size(), QSize(70, 60));
    QCOMPARE(two.size(), QSize(140, 120));
    QCOMPARE(two.devicePixelRatio(), 2.0);
    QCOMPARE(two.deviceIndependentSize(), QSizeF(70, 60));
    // The same face: the background, the head and its outline at the same
    // logical places, with a one-pixel outline two device pixels wide.
    const QImage a = one.toImage(), b = two.toImage();
    QCOMPARE(b.pixel(0, 0), a.pixel(0, 0));
    QCOMPARE(b.pixel(70, 2), Rgb(cl::clSilver));
    QCOMPARE(b.pixel(70, 3), Rgb(cl::clSilver));
    QVERIFY(b.pixel(70, 1) != Rgb(cl::clSilver));
}

// Spare changes neither SameFace nor the painting, while a one-step change of NoseWidth, from 10
// to 11, makes the faces differ.
void TstFaces::sameFaceIgnoresTheSpareField() {
    TFaceParams a = PlainFace(), b = PlainFace();
    b.Spare = 4;
    QVERIFY(SameFace(a, b));
    QCOMPARE(Paint(a), Paint(b));
    b.NoseWidth = 11;
    QVERIFY(!SameFace(a, b));
}

// QTEST_MAIN supplies main(); the moc output for this Q_OBJECT class is included after it.
QTEST_MAIN(TstFaces)


#include "tst_faces.moc"
