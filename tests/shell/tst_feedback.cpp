/*
 * Checks the drawn feedback pictures, the layout of the bottom strip's prompt and the WAV sound
 * player. The helpers in the anonymous namespace build small RIFF/WAVE files in memory
 * (WaveFixture with Le16 and Le32) and parse WAV files on their own (ReadWave), so the sound files
 * beside the program are checked by a reader apart from TVELSoundPlayer before the player's output
 * is compared with it. Data-driven slots supply the picture functions and sizes, the sound names
 * with their allowed lengths, the PCM layouts and the files the player must refuse.
 */
#include "bottom_strip.h"
#include "feedback_pictures.h"
#include "sound_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <functional>

using namespace kog;

namespace {

using TPictureFn = std::function<QPixmap(int)>;

// The three sound files lie beside the game and beside this test.
QString SoundFile(const QString &name) {
    // The path is built from the executable's directory, so the WAV files must lie beside the test
    // binary; when one is absent, ReadWave fails and the slot reports the path it tried.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// RIFF fields are little-endian, so the value is written low byte first; for example 1 becomes the
// bytes 01 00.
QByteArray Le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Same as Le16 with four bytes; for example 22050 (0x5622) becomes 22 56 00 00.
QByteArray Le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A small WAV file with the given format tag, with or without a data chunk
// (mono 16-bit unless said otherwise; the data as given or eight bytes).
QByteArray WaveFixture(quint16 formatTag, bool withData, quint16 channels = 1, quint16 bits = 16,
                       const QByteArray &data = QByteArray(8, '\x10')) {
    // Bytes per frame; mono 16-bit gives 1 * 16 / 8 = 2, stereo 16-bit gives 4 and mono 24-bit
    // gives 3.
    const quint16 align = quint16(channels * bits / 8);
    // The 16-byte PCM fmt body in order: tag, channels, a rate of 22050, the byte rate (rate times
    // align), the block align and the bits per sample.
    QByteArray fmt = Le16(formatTag) + Le16(channels) + Le32(22050) + Le32(22050u * align) + Le16(align) + Le16(bits);
    QByteArray body = QByteArray("WAVE") + "fmt " + Le32(quint32(fmt.size())) + fmt;
    // The data length is written as given with no pad byte, so the odd 5-byte row yields a chunk
    // of odd length at the end of the file.
    if (withData) body += QByteArray("data") + Le32(quint32(data.size())) + data;
    // The RIFF size counts everything after its own 8-byte header; the default fixture has a body
    // of 4 + 8 + 16 + 8 + 8 = 44 bytes and is 52 bytes long.
    return QByteArray("RIFF") + Le32(quint32(body.size())) + body;
}

// Samples are always read as signed 16-bit pairs, so they mean something only for 16-bit files,
// which are the only ones read with it here.
struct TWave {
    quint16 Format = 0, Channels = 0, Bits = 0;
    quint32 Rate = 0;
    QList<qint16> Samples;
};

// Reads a canonical RIFF/WAVE file; false when its header is not one.
bool ReadWave(const QString &fileName, TWave &w) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = f.readAll();
    // Refuses anything shorter than the 12-byte header, not starting with RIFF, or whose form type
    // is not WAVE.
    if (all.size() < 12 || !all.startsWith("RIFF") || all.mid(8, 4) != "WAVE") return false;
    // The stated RIFF size must equal the file size minus 8 exactly, so both a cut file and
    // trailing bytes fail.
    if (qFromLittleEndian<quint32>(all.constData() + 4) != quint32(all.size() - 8)) return false;
    qsizetype pos = 12;
    bool haveFmt = false;
    // Walks the chunks while a whole 8-byte chunk header still fits.
    while (pos + 8 <= all.size()) {
        const QByteArray id = all.mid(pos, 4);
        const quint32 len = qFromLittleEndian<quint32>(all.constData() + pos + 4);
        const char *p = all.constData() + pos + 8;
        // A chunk whose stated length runs past the end of the file makes the whole file invalid.
        if (pos + 8 + qsizetype(len) > all.size()) return false;
        if (id == "fmt ") {
            // Fields are read at offsets 0, 2, 4 and 14 of the fmt body, skipping the byte rate at
            // 8 and the block align at 12.
            w.Format = qFromLittleEndian<quint16>(p);
            w.Channels = qFromLittleEndian<quint16>(p + 2);
            w.Rate = qFromLittleEndian<quint32>(p + 4);
            w.Bits = qFromLittleEndian<quint16>(p + 14);
            haveFmt = true;
        } else if (id == "data" && haveFmt) {
            // Takes little-endian pairs, dropping an odd last byte; the first data chunk after fmt
            // ends the walk, and a data chunk before fmt is stepped over.
            for (quint32 i = 0; i + 1 < len; i += 2) w.Samples.append(qFromLittleEndian<qint16>(p + i));
            return true;
        }
        // Chunks are padded to an even length, so an odd length skips one more byte; a length of 5
        // advances pos by 14.
        pos += 8 + len + (len & 1);
    }
    // Reached when no data chunk follows a fmt chunk.
    return false;
}

// Counts pixels with alpha above 128, i.e. more opaque than not.
int OpaquePixels(const QImage &img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
    return n;
}

} // namespace

class TstFeedback : public QObject {
    Q_OBJECT
private slots:
    void picturesHaveAskedSizeAndTransparentCorners_data() {
        QTest::addColumn<TPictureFn>("picture");
        QTest::addColumn<int>("size");
        QTest::newRow("laughing face 37") << TPictureFn(LaughingFacePicture) << 37;
        QTest::newRow("bulb 24") << TPictureFn(BulbPicture) << 24;
        QTest::newRow("calm face 37") << TPictureFn(CalmFacePicture) << 37;
        QTest::newRow("laughing face 100") << TPictureFn(LaughingFacePicture) << 100;
    }
    void picturesHaveAskedSizeAndTransparentCorners() {
        QFETCH(TPictureFn, picture);
        QFETCH(int, size);
        // Converted to ARGB32 so pixel() and qAlpha read the same way whatever format the pixmap
        // had.
        const QImage img = picture(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(img.size(), QSize(size, size));
        const int last = size - 1;
        // All four corners must be fully transparent, so the picture is round or inset rather than
        // a filled square.
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(img.pixel(corner)), 0);
        // A real picture, not a dot: at least a third of it is covered.
        QVERIFY(OpaquePixels(img) > size * size / 3);
        // The centre must be nearly opaque, so a ring with an empty middle fails.
        QVERIFY(qAlpha(img.pixel(size / 2, size / 2)) > 200);
    }

    // Each of the three pictures at 37 pixels is compared with each other one; a pixel counts as
    // differing when the summed absolute channel differences exceed 120, and more than 1369 / 20 =
    // 68 pixels must differ.
    void picturesDifferClearly() {
        const QImage pics[] = {LaughingFacePicture(37).toImage().convertToFormat(QImage::Format_ARGB32),
                               BulbPicture(37).toImage().convertToFormat(QImage::Format_ARGB32),
                               CalmFacePicture(37).toImage().convertToFormat(QImage::Format_ARGB32)};
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                int differing = 0;
                for (int y = 0; y < 37; ++y)
                    for (int x = 0; x < 37; ++x) {
                        const QRgb p = pics[a].pixel(x, y), q = pics[b].pixel(x, y);
                        differing += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
                                         qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q)) > 120;
                    }
                QVERIFY2(differing > 37 * 37 / 20, qPrintable(QStringLiteral("pictures %1 and %2").arg(a).arg(b)));
            }
    }

    // The three sounds are short, clean and clearly apart in length; a file
    // that is clipped, silent or starts or ends on a click would fail here.
    // Rule: the prompt "mind. ein Zeichen eingeben!" keeps clear of the
    // face pictures and the bulb of the message panel, and its text fits.
    void promptKeepsClearOfTheFacePictures() {
        // The strip is built on its own, without a main window, and its prompt is given the
        // longest text it shows.
        TBottomStrip strip(625, nullptr);
        QLabel *prompt = strip.lblActnMsgAzg;
        prompt->setText(QStringLiteral("mind. ein Zeichen eingeben!"));
        const QRect promptBox = prompt->geometry();
        for (QLabel *face : {strip.imgGesichtOKL, strip.imgGesichtOKR, strip.imgGesichtOKRfalse}) {
            // Each face box is mapped into strip coordinates before testing it against the
            // prompt's box.
            const QRect faceBox(face->mapTo(&strip, QPoint(0, 0)), face->size());
            QVERIFY2(!promptBox.intersects(faceBox), qPrintable(face->objectName()));
        }
        const QFontMetrics fm(prompt->font());
        // The text must fit the prompt's contents width, its line height may exceed the contents
        // height by at most 2 pixels, and the font must be at least 14 pixels.
        QVERIFY(fm.horizontalAdvance(prompt->text()) <= prompt->contentsRect().width());
        QVERIFY(fm.height() <= prompt->contentsRect().height() + 2);
        QVERIFY(prompt->font().pixelSize() >= 14);
    }

    void generatedSoundsAreValidPcmWaves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minSec");
        QTest::addColumn<double>("maxSec");
        QTest::newRow("right") << "KOGRichtigSnd2fast.wav" << 0.25 << 0.45;
        QTest::newRow("wrong") << "KOGFalschSnd2FastPTromp.wav" << 0.40 << 0.70;
        QTest::newRow("end of time") << "KOGTstEndeSnd2PTTromp.wav" << 1.00 << 1.50;
    }
    void generatedSoundsAreValidPcmWaves() {
        QFETCH(QString, name);
        QFETCH(double, minSec);
        QFETCH(double, maxSec);
        TWave w;
        QVERIFY2(ReadWave(SoundFile(name), w), qPrintable(SoundFile(name)));
        QCOMPARE(w.Format, quint16(1));
        QCOMPARE(w.Channels, quint16(1));
        QCOMPARE(w.Rate, quint32(22050));
        QCOMPARE(w.Bits, quint16(16));
        // Length in seconds is samples over rate; 0.25 s at 22050 Hz is about 5512 samples.
        const double seconds = double(w.Samples.size()) / w.Rate;
        QVERIFY2(seconds >= minSec && seconds <= maxSec, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (qint16 s : w.Samples) peak = qMax(peak, qAbs(int(s)));
        // The peak must be well above silence and below 30000, short of the 16-bit limit of 32767,
        // so a clipped file fails.
        QVERIFY2(peak > 8000 && peak < 30000, qPrintable(QString::number(peak)));
        // First and last samples near zero keep the sound from starting or ending on a click.
        QVERIFY(qAbs(int(w.Samples.first())) < 200);
        QVERIFY(qAbs(int(w.Samples.last())) < 200);

        TVELSoundPlayer player;
        QVERIFY(player.Open(SoundFile(name)));
        QVERIFY(player.IsOpen());
        QCOMPARE(player.FileName(), SoundFile(name));
        // Opened means read: nothing of the file is still being loaded in the
        // background when the player is closed or the program ends.
        QCOMPARE(player.Format().sampleRate(), 22050);
        QCOMPARE(player.Format().channelCount(), 1);
        QCOMPARE(player.Format().sampleFormat(), QAudioFormat::Int16);
        // Samples() holds raw bytes, two per 16-bit sample, hence twice the sample count.
        QCOMPARE(player.Samples().size(), w.Samples.size() * 2);
        player.Play(); // returns at once, with or without an audio device
        // After Close the player reports no open file.
        player.Close();
        QVERIFY(!player.IsOpen());
    }

    // Every integer PCM layout plays; 24-bit samples are widened to 32 bits
    // and a part sample at the end is dropped.
    void soundPlayerReadsEveryPcmLayout_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("samples");
        // 8-bit data is kept unchanged as UInt8.
        QTest::newRow("8 bit") << WaveFixture(1, true, 1, 8, "\x80\x90") << 1 << int(QAudioFormat::UInt8)
                               << QByteArray("\x80\x90");
        // A stereo 16-bit frame is 4 bytes, so of 5 data bytes one whole frame is kept and the
        // fifth byte is dropped.
        QTest::newRow("16 bit stereo, part frame dropped")
            << WaveFixture(1, true, 2, 16, QByteArray("\1\2\3\4\5", 5)) << 2 << int(QAudioFormat::Int16)
            << QByteArray("\1\2\3\4", 4);
        // Each 3-byte sample gains a zero low byte to become Int32: 01 02 03 turns into 00 01 02
        // 03.
        QTest::newRow("24 bit") << WaveFixture(1, true, 1, 24, QByteArray("\1\2\3\4\5\6", 6)) << 1
                                << int(QAudioFormat::Int32) << QByteArray("\0\1\2\3\0\4\5\6", 8);
        QTest::newRow("32 bit") << WaveFixture(1, true, 1, 32, QByteArray("\1\2\3\4", 4)) << 1
                                << int(QAudioFormat::Int32) << QByteArray("\1\2\3\4", 4);
    }
    void soundPlayerReadsEveryPcmLayout() {
        QFETCH(QByteArray, file);
        QFETCH(int, channels);
        QFETCH(int, format);
        QFETCH(QByteArray, samples);
        // The temporary directory and its file are removed when the slot returns.
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("s.wav"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        TVELSoundPlayer player;
        QVERIFY(player.Open(name));
        QCOMPARE(player.Format().channelCount(), channels);
        QCOMPARE(int(player.Format().sampleFormat()), format);
        QCOMPARE(player.Samples(), samples);
        player.Play();
    }

    // A file that cannot play is refused at once, and the file opened before
    // is no longer open.
    void soundPlayerRefusesFilesThatCannotPlay_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("create");
        // The second column says whether to write the file; the "missing" row leaves it absent.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("Dies ist kein Klang.\r\n") << true;
        QTest::newRow("RIFF but not WAVE") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << true;
        // Cut after 20 bytes, the stated RIFF size no longer matches the file.
        QTest::newRow("cut after header") << WaveFixture(1, true).left(20) << true;
        QTest::newRow("no data chunk") << WaveFixture(1, false) << true;
        // Format tags 3 and 2 are refused; only tag 1 plays in the other slots.
        QTest::newRow("float samples") << WaveFixture(3, true) << true;
        QTest::newRow("compressed") << WaveFixture(2, true) << true;
    }
    void soundPlayerRefusesFilesThatCannotPlay() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, create);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString good = dir.filePath(QStringLiteral("good.wav"));
        const QString bad = dir.filePath(QStringLiteral("bad.wav"));
        QFile g(good);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write(WaveFixture(1, true));
        g.close();
        if (create) {
            QFile b(bad);
            QVERIFY(b.open(QIODevice::WriteOnly));
            b.write(contents);
        }
        TVELSoundPlayer player;
        // A good file is opened first, so the refusal must also leave that one closed.
        QVERIFY(player.Open(good));
        QCOMPARE(player.Samples(), QByteArray(8, '\x10'));
        QVERIFY(!player.Open(bad));
        QVERIFY(!player.IsOpen());
        // Play is called with nothing open and must return.
        player.Play();
        // A directory in place of a file is also refused.
        QVERIFY(!player.Open(dir.path()));
    }
};

QTEST_MAIN(TstFeedback)
#include "tst_feedback.moc"
