// The display size in the settings file: the stored values, odd values read
// as 100 %, and the reading before the application object exists, which must
// find the same file and never block or write.
#include "display_size.h"
#include "ini_file.h"
#include "program_folder.h"
#include "settings_file.h"
#include "start_params.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace kog;

Q_DECLARE_METATYPE(kog::TVELKOGAnzeigeGroesse)

class TstDisplaySize : public QObject {
    Q_OBJECT

    static QByteArray SettingsWith(const QByteArray &value) {
        return "[STARTPARAM]\nHinwOn=1\nAnzeigeGroesse=" + value + "\nHiGrFarb=clBlue\n";
    }

private slots:
    void initTestCase() { InitProgramUserFolder(); }
    void init() { QFile::remove(SettingsFileName()); }

    // Every stored value, the odd ones among them, read by the start-up
    // (before the application object) and by the preferences alike.
    void storedValueRead_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<TVELKOGAnzeigeGroesse>("expected");
        QTest::newRow("100") << QByteArray("100") << ag100;
        QTest::newRow("125") << QByteArray("125") << ag125;
        QTest::newRow("150") << QByteArray("150") << ag150;
        QTest::newRow("200") << QByteArray("200") << ag200;
        QTest::newRow("0: an Bildschirm anpassen") << QByteArray("0") << agBildschirm;
        QTest::newRow("blanks around") << QByteArray("  150 ") << ag150;
        QTest::newRow("hexadecimal 200") << QByteArray("0xC8") << ag200;
        QTest::newRow("empty") << QByteArray("") << ag100;
        QTest::newRow("between the steps") << QByteArray("175") << ag100;
        QTest::newRow("above the steps") << QByteArray("400") << ag100;
        QTest::newRow("negative") << QByteArray("-150") << ag100;
        QTest::newRow("ordinal of a step") << QByteArray("3") << ag100;
        QTest::newRow("factor") << QByteArray("1.5") << ag100;
        QTest::newRow("with percent sign") << QByteArray("150 %") << ag100;
        QTest::newRow("text") << QByteArray("groß") << ag100;
        QTest::newRow("too big for 32 bits") << QByteArray("99999999999") << ag100;
    }
    void storedValueRead() {
        QFETCH(QByteArray, stored);
        QFETCH(TVELKOGAnzeigeGroesse, expected);
        test::WriteSettings(SettingsWith(stored));
        QCOMPARE(ReadAnzeigeGroesseBeforeStart(SettingsFileName()), expected);
        QCOMPARE(test::StoredSettings().AnzeigeGroesse, expected);
    }

    void missingKeyOrFileReadsAs100() {
        QCOMPARE(ReadAnzeigeGroesseBeforeStart(SettingsFileName()), ag100);
        test::WriteSettings(QByteArray("[STARTPARAM]\nHinwOn=0\n[OTHER]\nAnzeigeGroesse=200\n"));
        QCOMPARE(ReadAnzeigeGroesseBeforeStart(SettingsFileName()), ag100);
        QCOMPARE(test::StoredSettings().AnzeigeGroesse, ag100);
    }

    // Each size written by the preferences comes back, also through the
    // reading before the application object.
    void writtenSizeReadBack_data() {
        QTest::addColumn<TVELKOGAnzeigeGroesse>("groesse");
        QTest::addColumn<QString>("stored");
        QTest::newRow("100 %") << ag100 << "100";
        QTest::newRow("125 %") << ag125 << "125";
        QTest::newRow("150 %") << ag150 << "150";
        QTest::newRow("200 %") << ag200 << "200";
        QTest::newRow("an Bildschirm anpassen") << agBildschirm << "0";
    }
    void writtenSizeReadBack() {
        QFETCH(TVELKOGAnzeigeGroesse, groesse);
        QFETCH(QString, stored);
        test::WriteSettings([&](TGlobalParam &gp) { gp.AnzeigeGroesse = groesse; });
        QCOMPARE(TVELIniEx().ReadString(QStringLiteral("STARTPARAM"), QStringLiteral("AnzeigeGroesse"), QString()),
                 stored);
        QCOMPARE(ReadAnzeigeGroesseBeforeStart(SettingsFileName()), groesse);
        QCOMPARE(test::StoredSettings().AnzeigeGroesse, groesse);
    }

    // The reading before the start looks at the file the game reads later.
    void beforeStartFindsTheGamesSettingsFile() {
        const QByteArray argv0 = QFile::encodeName(QCoreApplication::applicationFilePath());
        QCOMPARE(SettingsFileNameBeforeStart(argv0.constData()), SettingsFileName());
        QCOMPARE(SettingsFileNameBeforeStart(nullptr), SettingsFileName());
    }

    // A pipe under the settings file's name would block the start before any
    // window exists; it (and a folder of that name) reads as 100 % and is left alone.
    void oddFileReadsAs100WithoutBlocking() {
        QVERIFY(::mkfifo(QFile::encodeName(SettingsFileName()).constData(), 0600) == 0);
        QCOMPARE(ReadAnzeigeGroesseBeforeStart(SettingsFileName()), ag100);
        QVERIFY(QFile::remove(SettingsFileName()));
        QVERIFY(QDir().mkdir(SettingsFileName()));
        QCOMPARE(ReadAnzeigeGroesseBeforeStart(SettingsFileName()), ag100);
        QVERIFY(QDir().rmdir(SettingsFileName()));
    }

    void settingsFileLargerThanAllowedReadsAs100() {
        test::WriteSettings(SettingsWith("200") + QByteArray(IniMaxFileSize, '\n'));
        QCOMPARE(ReadAnzeigeGroesseBeforeStart(SettingsFileName()), ag100);
    }
};

QTEST_GUILESS_MAIN(TstDisplaySize)
#include "tst_display_size.moc"
