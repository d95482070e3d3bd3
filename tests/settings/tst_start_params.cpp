// The preferences of section "STARTPARAM": defaults, round trip, write order,
// the faces rule and damaged values.
#include "color_names.h"
#include "display_size.h"
#include "kog_error.h"
#include "ini_file.h"
#include "program_folder.h"
#include "settings_file.h"
#include "start_params.h"
#include "string_utils.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kog;

namespace {

// The 24 preferences as "Key=value" in reading order.
QStringList Dump(const TGlobalParam &gp) {
    // Booleans are written as "1" or "0" and colours by ColorToString. This list's order is
    // reading order, which differs from write order: SaveReqOn is fourth here but written after
    // ZtCnDwnSec, as keysWrittenInWriteOrder shows.
    const auto b = [](bool v) { return QString::number(v ? 1 : 0); };
    const auto c = [](TColor v) { return ColorToString(v); };
    const TGroMoParams &gm = gp.GroMoParams;
    const TFarbVuDeco &fd = gp.FarbVuDeco;
    return {
        "TimeMult=" + QString::number(gp.iTimeMult),
        "BerTrennFarb=" + c(gp.clrBereichtrenner),
        "TimeOn=" + b(gp.bchkBxUhrEin),
        "HinwOn=" + b(gp.bChkHinwAnzEin),
        "OKAnzOn=" + b(gp.bchkRiFalschAnzEin),
        "SaveReqOn=" + b(gp.bChkSaveAbfrEin),
        "AnzgGesichtNie=" + b(gp.AnzeigeGesichtOK.AnzgGesichtNie),
        "Nur4OK=" + b(gp.AnzeigeGesichtOK.NurBeiOK),
        "Snd4OK=" + b(gp.SndOpt.SndBeiOK),
        "Snd4Fehler=" + b(gp.SndOpt.SndBeiFehler),
        "Snd4Ende=" + b(gp.SndOpt.SndBeiEnde),
        "ZtCntDwnAn=" + b(gp.ZeitOpt.ZtCountDownAn),
        "ZtCnDwnSec=" + QString::number(gp.ZeitOpt.ZtCountDownSec),
        "ErlaubGrossMode=" + b(gm.FAllowGrossMode),
        "GrossModeBeiStrt=" + b(gm.FGrossModeBeiStrt),
        "GroModeFarb=" + c(gm.FclrGrossModeFarbe),
        "GroMoHiGruMode=" + QString::number(gm.FHiGruBildMode),
        "GroMoHiGruBldEigenDatei=" + gm.FHiGruBildEigDatei,
        "FarbVerlaufAnzeigen=" + b(fd.FarbVerlaufAnzeigen),
        "FarbVerlaufEndFarbe=" + c(fd.clrFarbVerlaufEndFarbe),
        "DecoAnzeigen=" + b(fd.DecoAnzeigen),
        "FarbDecoFarbe=" + c(fd.clrDeco),
        "HiGrFarb=" + c(gp.clrTstHintergrdFarbe),
        "AnzeigeGroesse=" + QString::number(AnzeigeGroesseIniValue(gp.AnzeigeGroesse)),
    };
}

// Dump of a record after ReadStartParams finds no file or no keys. damagedValuesRead starts from
// it and replaces only the entries a row changes.
const QStringList DefaultDump = {
    "TimeMult=10", "BerTrennFarb=clBlue", "TimeOn=1", "HinwOn=1", "OKAnzOn=1", "SaveReqOn=1",
    "AnzgGesichtNie=0", "Nur4OK=0", "Snd4OK=1", "Snd4Fehler=0", "Snd4Ende=1", "ZtCntDwnAn=1",
    "ZtCnDwnSec=240", "ErlaubGrossMode=1", "GrossModeBeiStrt=0", "GroModeFarb=clBlue", "GroMoHiGruMode=0",
    "GroMoHiGruBldEigenDatei=", "FarbVerlaufAnzeigen=1", "FarbVerlaufEndFarbe=clBlue", "DecoAnzeigen=1",
    "FarbDecoFarbe=clYellow", "HiGrFarb=clBlue", "AnzeigeGroesse=100",
};

// Every preference away from its default.
TGlobalParam NonDefaults() {
    TGlobalParam gp;
    gp.iTimeMult = 7;
    gp.clrBereichtrenner = cl::clSkyBlue;
    gp.bchkBxUhrEin = gp.bChkHinwAnzEin = gp.bchkRiFalschAnzEin = gp.bChkSaveAbfrEin = false;
    // AnzgGesichtNie stays false, as in the defaults. Nur4OK is written only while faces are
    // shown, and the round trip needs Nur4OK=1 to reach the file.
    gp.AnzeigeGesichtOK = {false, true};
    gp.SndOpt = {false, true, false};
    // 150 seconds is not a whole number of minutes, so a read that rounded to minutes would fail
    // the round trip.
    gp.ZeitOpt = {false, 150};
    gp.GroMoParams.SetAllowGrossMode(false);
    gp.GroMoParams.SetGrossModeBeiStrt(true);
    gp.GroMoParams.SetclrGrossModeFarbe(RGB2Color(0x40, 0x80, 0xFF));
    gp.GroMoParams.SetHiGruBildMode(hgbaEigenBild);
    // The path holds a comma, a percent sign, a semicolon, a backslash and non-ASCII letters. Each
    // must survive writing and reading unchanged.
    gp.GroMoParams.SetHiGruBildEigDatei(QStringLiteral("/home/p/Bilder/Park, 100% ;neu\\Größe.png"));
    gp.FarbVuDeco = {cl::clBtnFace, false, cl::clCream, false};
    gp.clrTstHintergrdFarbe = cl::clNone;
    gp.AnzeigeGroesse = ag150;
    return gp;
}

using test::WriteSettings;

const QString Sect = QStringLiteral("STARTPARAM");

} // namespace

class TstStartParams : public QObject {
    Q_OBJECT

private slots:
    // The settings file lies in the program user folder, so that folder is set up once. init then
    // deletes the file before every test, and each test starts without one.
    void initTestCase() { InitProgramUserFolder(); }
    void init() { QFile::remove(SettingsFileName()); }

    // gp starts with every non-default value, so the comparison shows that reading without a file
    // overwrites each preference instead of keeping it. Reading must not create the file.
    void defaultsWithoutFile() {
        TGlobalParam gp = NonDefaults();
        const TStartParamsReadInfo info = ReadStartParams(gp);
        QCOMPARE(Dump(gp), DefaultDump);
        QVERIFY(!info.bHiGruModeInvalid);
        QVERIFY(!QFile::exists(SettingsFileName()));
    }

    void allKeysRoundTrip() {
        const TGlobalParam written = NonDefaults();
        WriteStartParams(written);
        TGlobalParam gp;
        ReadStartParams(gp);
        QCOMPARE(Dump(gp), Dump(written));
    }

    // Storing changed preferences takes all of them and nothing else into
    // the program's record, and only once they are in the file.
    void storingCopiesEveryPreferenceAndNothingElse() {
        // These three fields are not preferences. Storing must leave them as they are while
        // copying all 24 preferences, and the file must then read back as prefs.
        TGlobalParam program;
        program.iPageTimeHint = 99;
        program.bFirstTstStart = true;
        program.IncTstDrchlfCnt(ttRe);
        const TGlobalParam prefs = NonDefaults();
        StoreStartParams(prefs, program);
        QCOMPARE(Dump(program), Dump(prefs));
        QCOMPARE(program.iPageTimeHint, 99);
        QVERIFY(program.bFirstTstStart);
        QCOMPARE(program.GetTstDrchlfCnt(ttRe), 1);
        TGlobalParam read;
        ReadStartParams(read);
        QCOMPARE(Dump(read), Dump(prefs));
    }

    // A write that fails stores nothing: the file and the program's record
    // keep what they had.
    void failedStoreChangesNothing() {
        // The default file is written first and its bytes kept, so the comparison at the end can
        // show the failed store left the file untouched.
        WriteStartParams(TGlobalParam());
        QFile f(SettingsFileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        const QString folder = QDir(ProgramUserFolder()).absolutePath();
        const QString away = folder + QStringLiteral(".away");
        // With the user folder renamed away, writing the settings file fails. The rename back
        // happens before any check, because a failing QVERIFY would return early and leave later
        // tests without the folder.
        QVERIFY(QDir().rename(folder, away));
        TGlobalParam program;
        bool thrown = false;
        try {
            StoreStartParams(NonDefaults(), program);
        } catch (const EKogError &) {
            thrown = true;
        }
        QVERIFY(QDir().rename(away, folder));
        QVERIFY(thrown);
        // The program record must still equal a fresh TGlobalParam; no preference was copied
        // before the write failed.
        QCOMPARE(Dump(program), Dump(TGlobalParam()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // ReadSection lists keys in the order they stand in the file. The file is new, so this order
    // is the order WriteStartParams writes them.
    void keysWrittenInWriteOrder() {
        WriteStartParams(TGlobalParam());
        QStringList keys;
        TVELIniEx().ReadSection(Sect, keys);
        QCOMPARE(keys, QStringList({"TimeMult", "BerTrennFarb", "TimeOn", "HinwOn", "OKAnzOn", "Snd4OK",
                                    "Snd4Fehler", "Snd4Ende", "ZtCntDwnAn", "ZtCnDwnSec", "SaveReqOn",
                                    "AnzgGesichtNie", "Nur4OK", "ErlaubGrossMode", "GrossModeBeiStrt",
                                    "GroModeFarb", "GroMoHiGruMode", "GroMoHiGruBldEigenDatei",
                                    "FarbVerlaufAnzeigen", "FarbVerlaufEndFarbe", "DecoAnzeigen", "FarbDecoFarbe",
                                    "HiGrFarb", "AnzeigeGroesse"}));
    }

    // While the faces are never shown, "Nur4OK" keeps what was stored before.
    void nur4OKWrittenOnlyWhileFacesShown_data() {
        QTest::addColumn<bool>("nie");
        QTest::addColumn<QString>("stored");
        QTest::newRow("faces never shown: kept") << true << "1";
        QTest::newRow("faces shown: written") << false << "0";
    }
    // The file already holds Nur4OK=1 and the new value is false. With faces never shown the key
    // is not written and "1" stays; with faces shown it becomes "0".
    void nur4OKWrittenOnlyWhileFacesShown() {
        QFETCH(bool, nie);
        QFETCH(QString, stored);
        // Only this key is in the file, so the write must add every other key without dropping it.
        WriteSettings("[STARTPARAM]\r\nNur4OK=1\r\n");
        TGlobalParam gp;
        gp.AnzeigeGesichtOK = {nie, false};
        WriteStartParams(gp);
        QCOMPARE(TVELIniEx().ReadString(Sect, QStringLiteral("Nur4OK"), QString()), stored);
    }

    // Each row: the section's text; the keys it changes against the defaults.
    void damagedValuesRead_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<bool>("hiGruInvalid");
        // Each row also states whether ReadStartParams must flag the background mode as invalid.
        QTest::newRow("time multiplier as stored") << QByteArray("TimeMult=3") << QStringList{"TimeMult=3"} << false;
        QTest::newRow("missing keys") << QByteArray("HinwOn=0") << QStringList{"HinwOn=0"} << false;
        // A Boolean that is not a number leaves the default, so the expected list is empty. On the
        // next row, a non-zero number reads as 1, and "0x0" reads as 0.
        QTest::newRow("Boolean not a number") << QByteArray("HinwOn=nein\nSnd4Fehler=ja") << QStringList{} << false;
        QTest::newRow("Boolean other numbers") << QByteArray("Snd4Fehler=5\nTimeOn=0x0")
                                               << QStringList{"Snd4Fehler=1", "TimeOn=0"} << false;
        // An out-of-range count-down is read as the nearest length the options dialog offers.
        QTest::newRow("count-down int max") << QByteArray("ZtCnDwnSec=2147483647")
                                            << QStringList{"ZtCnDwnSec=59940"} << false;
        // Counts below 60 seconds become 60 and counts above 59940 (999 minutes) become 59940.
        // Values in between, such as 150, are kept to the second.
        QTest::newRow("count-down int min") << QByteArray("ZtCnDwnSec=-2147483648")
                                            << QStringList{"ZtCnDwnSec=60"} << false;
        QTest::newRow("count-down negative") << QByteArray("ZtCnDwnSec=-5") << QStringList{"ZtCnDwnSec=60"}
                                             << false;
        QTest::newRow("count-down zero") << QByteArray("ZtCnDwnSec=0") << QStringList{"ZtCnDwnSec=60"} << false;
        QTest::newRow("count-down below a minute") << QByteArray("ZtCnDwnSec=59") << QStringList{"ZtCnDwnSec=60"}
                                                   << false;
        QTest::newRow("count-down one minute") << QByteArray("ZtCnDwnSec=60") << QStringList{"ZtCnDwnSec=60"}
                                               << false;
        QTest::newRow("count-down odd seconds kept") << QByteArray("ZtCnDwnSec=150")
                                                     << QStringList{"ZtCnDwnSec=150"} << false;
        QTest::newRow("count-down 999 minutes") << QByteArray("ZtCnDwnSec=59940")
                                                << QStringList{"ZtCnDwnSec=59940"} << false;
        QTest::newRow("count-down above 999 minutes") << QByteArray("ZtCnDwnSec=59941")
                                                      << QStringList{"ZtCnDwnSec=59940"} << false;
        // A value outside the 32-bit range is not taken at all; the default 240 stays, unlike int
        // max, which is clamped.
        QTest::newRow("count-down too big") << QByteArray("ZtCnDwnSec=99999999999") << QStringList{} << false;
        // Mode 3 is accepted. Modes 7 and -1 leave the default 0 and set bHiGruModeInvalid.
        QTest::newRow("background mode 3") << QByteArray("GroMoHiGruMode=3") << QStringList{"GroMoHiGruMode=3"}
                                           << false;
        QTest::newRow("background mode 7") << QByteArray("GroMoHiGruMode=7") << QStringList{} << true;
        QTest::newRow("background mode -1") << QByteArray("GroMoHiGruMode=-1") << QStringList{} << true;
        // An unknown colour name leaves both colours at their defaults.
        QTest::newRow("colour bananas") << QByteArray("BerTrennFarb=Bananas\nFarbDecoFarbe=Bananas") << QStringList{}
                                        << false;
        // Colour names are matched without regard to case. A number is shown by a colour name when
        // Dump has one, as 255 gives clRed; otherwise it is shown in the "$" form, as read.
        QTest::newRow("colours by name and number")
            << QByteArray("HiGrFarb=clskyblue\nFarbDecoFarbe=$00FF8040\nGroModeFarb=-16777201\n"
                          "FarbVerlaufEndFarbe=255")
            << QStringList{"HiGrFarb=clSkyBlue", "FarbDecoFarbe=$00FF8040", "GroModeFarb=clBtnFace",
                           "FarbVerlaufEndFarbe=clRed"}
            << false;
        // A file name keeps its bytes: the picture is found by them.
        QTest::newRow("picture path not in UTF-8")
            << QByteArray("GroMoHiGruBldEigenDatei=/home/p/Gr\xF6\xDF" "e.png")
            << QStringList{QStringLiteral("GroMoHiGruBldEigenDatei=/home/p/Gr") + QChar(0xDCF6) + QChar(0xDCDF) +
                           QStringLiteral("e.png")}
            << false;
        // Valid UTF-8 is read as the text it encodes. In the row above, each byte that is not
        // UTF-8 becomes the character 0xDC00 plus that byte, e.g. 0xF6 gives 0xDCF6.
        QTest::newRow("picture path in UTF-8") << QByteArray("GroMoHiGruBldEigenDatei=/home/p/Gr\xC3\xB6\xC3\x9F" "e.png")
                                               << QStringList{"GroMoHiGruBldEigenDatei=/home/p/Größe.png"} << false;
        // The junk lies inside the section, before the key, and includes 3 MiB of 0xFF bytes. The
        // key after it must still be read, and TimeOn=0 in [OTHER] must not count.
        QTest::newRow("junk around the section")
            << QByteArray("\x01\xFF\xFE junk\n" + QByteArray(3 * 1024 * 1024, '\xFF') + "\nHinwOn=0\n[OTHER]\nTimeOn=0")
            << QStringList{"HinwOn=0"} << false;
    }
    // For the "count-down negative" row, expected is DefaultDump with "ZtCnDwnSec=240" replaced by
    // "ZtCnDwnSec=60".
    void damagedValuesRead() {
        QFETCH(QByteArray, section);
        QFETCH(QStringList, changed);
        QFETCH(bool, hiGruInvalid);
        WriteSettings("[STARTPARAM]\r\n" + section + "\r\n");
        QStringList expected = DefaultDump;
        for (const QString &c : changed) {
            // Appending "=" makes the prefix match a whole key only, never a longer key that
            // starts with the same letters.
            const QString key = c.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
            auto it = std::find_if(expected.begin(), expected.end(), [&](const QString &e) { return e.startsWith(key); });
            // A row naming a key that Dump does not have fails here, showing that row's entry.
            QVERIFY2(it != expected.end(), qPrintable(c));
            *it = c;
        }
        TGlobalParam gp;
        const TStartParamsReadInfo info = ReadStartParams(gp);
        QCOMPARE(Dump(gp), expected);
        QCOMPARE(info.bHiGruModeInvalid, hiGruInvalid);
    }

    // Keeps the rule: a picture path whose bytes are not UTF-8 is written back
    // in the same bytes (the file keeps being found), and the other lines of
    // the file that are not UTF-8 keep their bytes too.
    void picturePathBytesSurviveWriting() {
        // The path holds 0xF6, 0xDF and 0x80, none valid UTF-8. The comment line before the
        // section holds 0xE4.
        const QByteArray path = "/home/p/Gr\xF6\xDF" "e \x80.png";
        WriteSettings("; Notiz \xE4\r\n[STARTPARAM]\r\nGroMoHiGruBldEigenDatei=" + path + "\r\n");
        TGlobalParam gp;
        ReadStartParams(gp);
        // Reading keeps the bytes: EncodeFileName turns the read string back into exactly the
        // bytes in the file.
        QCOMPARE(EncodeFileName(gp.GroMoParams.FHiGruBildEigDatei), path);
        gp.GroMoParams.SetHiGruBildMode(hgbaEigenBild); // another key changes; the path stays
        WriteStartParams(gp);
        // The checks below look for "\n" where the file had "\r\n", so the rewritten file ends its
        // lines with a bare LF.
        const QByteArray written = test::SettingsFileBytes();
        QVERIFY(written.contains("\nGroMoHiGruBldEigenDatei=" + path + "\n"));
        // The comment line above the section, with its 0xE4 byte, is kept byte for byte.
        QVERIFY(written.startsWith("; Notiz \xE4\n"));
        TGlobalParam back;
        ReadStartParams(back);
        QCOMPARE(back.GroMoParams.FHiGruBildEigDatei, gp.GroMoParams.FHiGruBildEigDatei);
        // A new path of that kind is written in its own bytes as well.
        gp.GroMoParams.SetHiGruBildEigDatei(DecodeFileName("/bilder/\xFC" "ber.png"));
        WriteStartParams(gp);
        QVERIFY(test::SettingsFileBytes().contains("\nGroMoHiGruBldEigenDatei=/bilder/\xFC" "ber.png\n"));
        ReadStartParams(back);
        QCOMPARE(EncodeFileName(back.GroMoParams.FHiGruBildEigDatei), QByteArray("/bilder/\xFC" "ber.png"));
    }

    // The shared object and the private one of WriteStartParams write into the
    // same file; neither loses the other's keys.
    void sharedIniAndStartParamsShareTheFile() {
        // The shared object has not seen ZtCnDwnSec before WriteStartParams. Afterwards it reads
        // 150, so it sees what the other object wrote.
        CreateSharedIni();
        SharedIni().WriteString(QStringLiteral("grdErgebnisse"), QStringLiteral("Breite0"), QStringLiteral("64"));
        QCOMPARE(SharedIni().ReadInteger(Sect, QStringLiteral("ZtCnDwnSec"), -1), -1);
        WriteStartParams(NonDefaults());
        QCOMPARE(SharedIni().ReadInteger(Sect, QStringLiteral("ZtCnDwnSec"), -1), 150);
        SharedIni().WriteInteger(QStringLiteral("grdErgebnisse"), QStringLiteral("Breite1"), 80);
        // After the shared object is released, a fresh reader must find both Breite keys and the
        // start parameter. Neither writer has dropped the other's keys.
        ReleaseSharedIni();
        TVELIniEx ini;
        QCOMPARE(ini.ReadInteger(QStringLiteral("grdErgebnisse"), QStringLiteral("Breite0"), 0), 64);
        QCOMPARE(ini.ReadInteger(QStringLiteral("grdErgebnisse"), QStringLiteral("Breite1"), 0), 80);
        QCOMPARE(ini.ReadInteger(Sect, QStringLiteral("ZtCnDwnSec"), 0), 150);
    }
};

QTEST_GUILESS_MAIN(TstStartParams)
#include "tst_start_params.moc"
