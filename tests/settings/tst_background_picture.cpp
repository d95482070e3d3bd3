/*
 * Tests how LoadBackgroundPicture turns a background kind and an own picture's path into what to
 * show: the park picture, a stone field, the window colour, no change, or the decoded own picture.
 * An own picture that cannot be used never throws. It yields the park picture and two messages,
 * the first naming the fault and ending with the path, the second the fixed fallback text. Also
 * checks the picture dialog's name filters against Qt's readable formats, and that a file named in
 * bytes that are not UTF-8 is found through DecodeFileName.
 */
#include "background_picture.h"
#include "background_pictures.h"
#include "picture_files.h"
#include "string_utils.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace kog;

class TstBackgroundPicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachKindShowsItsBackground_data();
    void eachKindShowsItsBackground();
    void ownPictureInEveryReadableFormatIsShown_data();
    void ownPictureInEveryReadableFormatIsShown();
    void unusableOwnPictureFallsBackToThePark_data();
    void unusableOwnPictureFallsBackToThePark();
    void nameFiltersOfferEveryReadableFormat();
    void ownPictureNamedInBytesThatAreNotUtf8IsShown_data();
    void ownPictureNamedInBytesThatAreNotUtf8IsShown();

private:
    // Writes the bytes through test::WriteFile into the test folder and returns the file's path.
    QString Write(const QString &name, const QByteArray &bytes);
    QTemporaryDir FDir;
    // Saved at the start so each case can prove that loading restored Qt's allocation limit.
    int FDefaultAllocationLimit = 0;
};

namespace {

// The second message of every fallback.
const QString Fallback = QStringLiteral("Vorgabe-Hintergrundbild wird gesetzt!");

} // namespace

QString TstBackgroundPicture::Write(const QString &name, const QByteArray &bytes) {
    return test::WriteFile(FDir.filePath(name), bytes);
}

void TstBackgroundPicture::initTestCase() {
    QVERIFY(FDir.isValid());
    FDefaultAllocationLimit = QImageReader::allocationLimit();
    // Every fallback case compares against the park picture, so it must load.
    QVERIFY(!ParkPicture().isNull());
}

void TstBackgroundPicture::eachKindShowsItsBackground_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("show");
    QTest::addColumn<bool>("park");
    QTest::newRow("park") << int(hgbaDfltBild) << int(TBackgroundShow::Picture) << true;
    QTest::newRow("stone field") << int(hgbaSteinfeld) << int(TBackgroundShow::StoneField) << false;
    QTest::newRow("plain colour") << int(hgbaEinfarbig) << int(TBackgroundShow::WindowColour) << false;
    // An unknown kind leaves the background as it is and loads nothing.
    QTest::newRow("unknown kind 7: unchanged") << 7 << int(TBackgroundShow::Unchanged) << false;
}

void TstBackgroundPicture::eachKindShowsItsBackground() {
    QFETCH(int, mode);
    QFETCH(int, show);
    QFETCH(bool, park);
    // The own picture's path plays no part for these kinds.
    const TBackgroundPicture bg = LoadBackgroundPicture(static_cast<TVELKOGHiGruBildMode>(mode), QStringLiteral("/nirgends.png"));
    QCOMPARE(int(bg.Show), show);
    // The park case must hand out the same image data as ParkPicture, not a fresh decode; the
    // other kinds give a null image.
    QCOMPARE(bg.Picture.cacheKey(), park ? ParkPicture().cacheKey() : QImage().cacheKey());
    QVERIFY(bg.Messages.isEmpty());
}

void TstBackgroundPicture::ownPictureInEveryReadableFormatIsShown_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("PNG") << "eigen.png" << QByteArray("PNG");
    QTest::newRow("JPEG") << "eigen.jpg" << QByteArray("JPEG");
    QTest::newRow("JPEG, .jpeg, upper case") << "EIGEN.JPEG" << QByteArray("JPEG");
    QTest::newRow("BMP") << "eigen.bmp" << QByteArray("BMP");
    QTest::newRow("PPM") << "eigen.ppm" << QByteArray("PPM");
    // The format is found from the content, not from the name.
    QTest::newRow("PNG under a JPEG name") << "falsch benannt.jpg" << QByteArray("PNG");
    QTest::newRow("path with umlauts and blanks") << "Größe, 100% neu.png" << QByteArray("PNG");
}

void TstBackgroundPicture::ownPictureInEveryReadableFormatIsShown() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString path = Write(name, test::Encoded(test::OwnPicture(), format.constData()));
    const TBackgroundPicture bg = LoadBackgroundPicture(hgbaEigenBild, path);
    QVERIFY2(bg.Messages.isEmpty(), qPrintable(bg.Messages.join(QLatin1Char('|'))));
    QCOMPARE(int(bg.Show), int(TBackgroundShow::Picture));
    // Every format must give the 64 x 48 picture. The centre pixel is allowed a difference of 12
    // per channel, since JPEG is lossy.
    QCOMPARE(bg.Picture.size(), QSize(64, 48));
    const QColor c = bg.Picture.pixelColor(32, 24);
    QVERIFY2(std::abs(c.red() - 200) < 12 && std::abs(c.green() - 60) < 12, qPrintable(c.name()));
}

void TstBackgroundPicture::unusableOwnPictureFallsBackToThePark_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no file at all
    QTest::addColumn<QString>("firstMessage");
    const QString missing = QStringLiteral("Eigenes Hintergrund-Bild nicht gefunden!: ");
    const QString unreadable = QStringLiteral("Eigenes Hintergrund-Bild kann nicht gelesen werden");
    const QString tooBig = QStringLiteral("Eigenes Hintergrund-Bild ist zu groß");
    QTest::newRow("missing file") << "fehlt.png" << QByteArray() << missing;
    // An empty name stands for an empty path, which is reported as not found.
    QTest::newRow("empty path") << "" << QByteArray() << missing;
    // An empty but non-null array, so a zero-byte file is written.
    QTest::newRow("zero-size file") << "leer.png" << QByteArray("") << unreadable;
    QByteArray damaged = test::Encoded(test::OwnPicture(), "PNG");
    // The first 40 bytes are kept and the rest is replaced by filler.
    damaged.truncate(40);
    damaged += QByteArray(200, '\x5A');
    QTest::newRow("damaged PNG") << "kaputt.png" << damaged << unreadable;
    QTest::newRow("text under a picture name") << "notiz.jpg" << QByteArray("Einkaufsliste: Brot, Milch\n") << unreadable;
    // A metafile cannot be decoded here; the file has a metafile's placeable header.
    QTest::newRow("WMF") << "zeichnung.wmf" << QByteArray("\xD7\xCD\xC6\x9A\0\0\0\0\0\0\x40\x01\xF0\0", 14) + QByteArray(64, '\0') << unreadable;
    // Only a header, with no pixel data.
    QTest::newRow("20000 x 20000 header: 400 megapixels") << "riesig.png" << test::PngHeaderOnly(20000, 20000) << tooBig;
    // 100000 x 1001 is 100.1 million pixels.
    QTest::newRow("100000 x 1001: just above 100 megapixels") << "panorama.png" << test::PngHeaderOnly(100000, 1001) << tooBig;
    // Below the stated 100 megapixels and beyond Qt's default allocation
    // limit of 128 MB: not refused for its size, only for its missing pixels.
    QTest::newRow("5900 x 5900 header: 35 megapixels") << "gross.png" << test::PngHeaderOnly(5900, 5900) << unreadable;
}

void TstBackgroundPicture::unusableOwnPictureFallsBackToThePark() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstMessage);
    // No name gives an empty path; a null byte array gives a path to a file that was never
    // written.
    const QString path = name.isEmpty() ? QString() : bytes.isNull() ? FDir.filePath(name) : Write(name, bytes);
    TBackgroundPicture bg;
    try {
        bg = LoadBackgroundPicture(hgbaEigenBild, path);
    } catch (...) {
        QFAIL("an unusable own picture must not throw");
    }
    QCOMPARE(int(bg.Show), int(TBackgroundShow::Picture));
    QCOMPARE(bg.Picture.cacheKey(), ParkPicture().cacheKey());
    QCOMPARE(bg.Messages.size(), 2);
    QVERIFY2(bg.Messages[0].startsWith(firstMessage), qPrintable(bg.Messages[0]));
    QVERIFY2(bg.Messages[0].endsWith(path), qPrintable(bg.Messages[0]));
    QCOMPARE(bg.Messages[1], Fallback);
    // The toolkit's limit is raised only while the picture is read.
    QCOMPARE(QImageReader::allocationLimit(), FDefaultAllocationLimit);
}

void TstBackgroundPicture::nameFiltersOfferEveryReadableFormat() {
    const QStringList filters = OwnPictureNameFilters();
    QVERIFY(filters.size() >= 2);
    QVERIFY(filters[0].startsWith(QStringLiteral("Graphic (*.png/jpg/jpeg/bmp) (")));
    // Every format this Qt build can read must be offered in the first filter.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        QVERIFY2(filters[0].contains(QStringLiteral("*.") + QString::fromLatin1(format)), format.constData());
    QVERIFY(!filters.join(QLatin1Char(' ')).contains(QStringLiteral("wmf")));
    QVERIFY(filters.contains(QStringLiteral("Bitmaps (*.bmp)")));
}

// Keeps the rule: a picture whose file name holds bytes that are not UTF-8
// (named on a system with another encoding) is found by those very bytes.
void TstBackgroundPicture::ownPictureNamedInBytesThatAreNotUtf8IsShown_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Latin-1 umlauts") << QByteArray("Gr\xF6\xDF" "e.png");
    QTest::newRow("a lone continuation byte") << QByteArray("bild\x80.png");
    QTest::newRow("a cut sequence") << QByteArray("\xE2\x82.png");
    QTest::newRow("an encoded surrogate") << QByteArray("\xED\xA0\x80.png");
    QTest::newRow("valid UTF-8 beside a stray byte") << QByteArray("\xC3\xA4\xE4.png");
}

void TstBackgroundPicture::ownPictureNamedInBytesThatAreNotUtf8IsShown() {
    QFETCH(QByteArray, name);
    // The path is built in raw bytes, so the name reaches the file system exactly as given, not
    // via QString.
    const QByteArray path = QFile::encodeName(FDir.path()) + '/' + name;
    const QByteArray png = test::Encoded(test::OwnPicture(), "PNG");
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    const bool written = ::write(fd, png.constData(), std::size_t(png.size())) == png.size();
    ::close(fd);
    QVERIFY(written);
    // DecodeFileName must give a QString that EncodeFileName maps back to the very same bytes, and
    // loading through it must find the file.
    const QString file = DecodeFileName(path);
    QCOMPARE(EncodeFileName(file), path);
    QVERIFY(IsRegularFileName(file));
    const TBackgroundPicture bg = LoadBackgroundPicture(hgbaEigenBild, file);
    QVERIFY2(bg.Messages.isEmpty(), qPrintable(bg.Messages.join(QLatin1Char('|'))));
    QCOMPARE(bg.Picture.size(), QSize(64, 48));
    ::unlink(path.constData());
}

QTEST_MAIN(TstBackgroundPicture)
#include "tst_background_picture.moc"
