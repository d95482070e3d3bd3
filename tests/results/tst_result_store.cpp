#include "declarations.h"
#include "dialog_service.h"
#include "kog_error.h"
#include "result_rows.h"
#include "result_store.h"
#include "scripted_dialogs.h"
#include "unprivileged.h"
#include "program_folder.h"
#include "run_stats.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

using namespace kog;

namespace {

using test::AddResult;

// Runs SQL on a file through the plain library, as another program would.
bool RunSql(const QString &file, const QString &sql) {
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QByteArray Content(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A results file written by the game with `rows` results numbered from `firstId`.
QString ResultsFile(int rows, int firstId = 0) {
    {
        TLDM1 dm;
        dm.Open();
        for (int i = 0; i < rows; ++i) AddResult(dm, ttMT, QDateTime::currentDateTime().addDays(-i), 2.0);
        if (firstId != 0) {
            auto *t = dm.cdsErgeb;
            qint64 id = firstId;
            for (t->First(); !t->Eof(); t->Next()) {
                t->Edit();
                t->FieldByName(QStringLiteral("FID")).SetAsInteger(static_cast<int>(id++));
                t->Post();
            }
        }
        dm.Absp();
    }
    return ProgramDataFolder() + QStringLiteral("c1sys.dat");
}

TVELPTstEinstellDta Record(TVELTstArt kind, int int1, int int2, int tmSec, bool bool1) {
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, kind);
    SetEinstellWerte(rec, int1, int2, tmSec, bool1, false);
    return rec;
}

} // namespace

class TstResultStore : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TScriptedDialogs> dialogs;

private slots:
    void initTestCase() { InitProgramUserFolder(); }
    void init() {
        QDir(ProgramDataFolder()).removeRecursively();
        dialogs = std::make_unique<test::TScriptedDialogs>();
    }
    void cleanup() { dialogs.reset(); }

    void firstOpenCreatesFoldersAndStandardRows() {
        TLDM1 dm;
        QVERIFY(!dm.IsOpen());
        dm.Open();
        QVERIFY(QDir(ProgramDataFolder()).exists());
        QCOMPARE(dm.FDtnPfad, ProgramDataFolder());
        QCOMPARE(dm.cdsErgeb->RecordCount(), 0);
        QCOMPARE(dm.cdsWos->RecordCount(), 0);
        QCOMPARE(dm.cdsSprche->RecordCount(), 5);
        QCOMPARE(dm.cdsBerch->RecordCount(), 19);
        QVERIFY(dm.cdsSprche->Locate(QStringLiteral("FSprchIDStr"), QStringLiteral("NL")));
        QCOMPARE(dm.cdsSprche->FieldByName(QStringLiteral("FID")).AsInteger(), 3);
        QCOMPARE(dm.cdsSprche->FieldByName(QStringLiteral("FSprchBez")).AsString(), QStringLiteral("Niederländisch"));
        QVERIFY(dm.cdsSprche->Locate(QStringLiteral("FSprchIDStr"), QStringLiteral("ES")));
        QCOMPARE(dm.cdsSprche->FieldByName(QStringLiteral("FSprchBez")).AsString(), QStringLiteral("Spanisch"));
        QVERIFY(dm.cdsBerch->Locate(QStringLiteral("FBerchIDStr"), QStringLiteral("Fussball")));
        QCOMPARE(dm.cdsBerch->FieldByName(QStringLiteral("FID")).AsInteger(), 18);
        QCOMPARE(dm.cdsBerch->FieldByName(QStringLiteral("FBrchBrch")).AsString(), QStringLiteral("STDRD"));
        QVERIFY(dm.cdsBerch->AppendMaxLock);
        // A second Open changes nothing.
        AddResult(dm, ttMT, QDateTime::currentDateTime(), 3.5);
        dm.Open();
        QCOMPARE(dm.cdsSprche->RecordCount(), 5);
        QCOMPARE(dm.cdsBerch->RecordCount(), 19);
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
        QVERIFY(dialogs->Asked().isEmpty());
    }

    void closingWritesAllFourAndRestartFindsThem() {
        {
            TLDM1 dm;
            dm.Open();
            AddResult(dm, ttRe, QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0, 123)), 4.07, 2, -1, true, 240);
            dm.Absp();
        }
        for (const char *f : {"c1sys.dat", "c2sys.dat", "c3sys.dat", "c4sys.dat"})
            QVERIFY2(QFile::exists(ProgramDataFolder() + QString::fromLatin1(f)), f);
        TLDM1 dm;
        dm.Open();
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
        dm.cdsErgeb->First();
        QCOMPARE(dm.cdsErgeb->FieldByName(QStringLiteral("FKZWert")).AsFloat(), 4.07);
        QCOMPARE(dm.cdsErgeb->FieldByName(QStringLiteral("FDtm")).AsDateTime(),
                 QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0, 123)));
        QVERIFY(dm.cdsErgeb->FieldByName(QStringLiteral("FTPSchalt1")).AsBoolean());
        QCOMPARE(dm.cdsSprche->RecordCount(), 5);
    }

    void selectionFilterText_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("int1");
        QTest::addColumn<int>("int2");
        QTest::addColumn<int>("tmSec");
        QTest::addColumn<bool>("bool1");
        QTest::addColumn<bool>("noModus");
        QTest::addColumn<QString>("filter");
        QTest::newRow("bubbles with count-down") << int(ttSF) << -1 << -1 << 240 << false << false
                                                 << "(FTstNr = 2) and ( FTZt = 240 ) ";
        QTest::newRow("bubbles without count-down") << int(ttSF) << -1 << -1 << -1 << false << false << "(FTstNr = 2)";
        QTest::newRow("bubbles count-down 0") << int(ttSF) << -1 << -1 << 0 << false << false << "(FTstNr = 2)";
        QTest::newRow("memorise") << int(ttMT) << 1 << -1 << -1 << false << false << "(FTstNr = 0) and ( FTP1 = 1 ) ";
        QTest::newRow("faces level 2") << int(ttGE) << -1 << -1 << 120 << true << false
                                       << "(FTstNr = 1) and ( FTPSchalt1 = -1 )  and ( FTZt = 120 ) ";
        QTest::newRow("card field") << int(ttMM) << 2 << -1 << -1 << false << false
                                    << "(FTstNr = 4) and ( FTP1 = 2 )  and ( FTPSchalt1 = 0 ) ";
        QTest::newRow("arithmetic") << int(ttRe) << 3 << -1 << -1 << true << false
                                    << "(FTstNr = 5) and ( FTP1 = 3 )  and ( FTPSchalt1 = -1 ) ";
        QTest::newRow("name texts") << int(ttNT) << 2 << -1 << -1 << false << false << "(FTstNr = 3) and ( FTP1 = 2 ) ";
        QTest::newRow("graphic") << int(ttWE) << -1 << -1 << -1 << true << false
                                 << "(FTstNr = 6) and ( FTPSchalt1 = -1 ) ";
        QTest::newRow("word list") << int(ttWO) << 1 << 2 << 240 << true << false
                                   << "(FTstNr = 7) and ( FTP1 = 1 )  and ( FTP2 = 2 )  and ( FTPSchalt1 = -1 )  and ( FTZt = 240 ) ";
        QTest::newRow("word list, kind only") << int(ttWO) << 1 << 2 << 240 << true << true << "(FTstNr = 7)";
        QTest::newRow("intermediate") << int(ttZwTst1) << 5 << 5 << -1 << true << false << "(FTstNr = 8)";
    }
    void selectionFilterText() {
        QFETCH(int, kind);
        QFETCH(int, int1);
        QFETCH(int, int2);
        QFETCH(int, tmSec);
        QFETCH(bool, bool1);
        QFETCH(bool, noModus);
        QFETCH(QString, filter);
        const auto rec = Record(static_cast<TVELTstArt>(kind), int1, int2, tmSec, bool1);
        QCOMPARE(TLDM1::TstAuswahlFilter(rec, noModus), filter);
        // The engine accepts every text the store builds.
        TLDM1 dm;
        dm.Open();
        dm.SetTstAuswahl(rec, noModus);
        QVERIFY(dm.cdsErgeb->Filtered());
        QCOMPARE(dm.cdsErgeb->Filter(), filter);
    }

    void selectingAndWalkingInDateOrder() {
        TLDM1 dm;
        dm.Open();
        const QDateTime base(QDate(2026, 1, 10), QTime(12, 0));
        AddResult(dm, ttSF, base.addDays(2), 3.0, -1, -1, false, 240);
        AddResult(dm, ttSF, base, 1.0, -1, -1, false, 240);
        AddResult(dm, ttSF, base.addDays(1), 2.0, -1, -1, false, 240);
        AddResult(dm, ttSF, base.addDays(3), 9.0, -1, -1, false, 120);
        AddResult(dm, ttMT, base, 7.0);

        QCOMPARE(dm.SetTstAuswahl(Record(ttSF, -1, -1, 240, false), false), 3u);
        dm.InitErgDurchlauf();
        QDateTime t;
        int no = -1;
        double erg = -1;
        QList<double> values;
        QList<int> numbers;
        while (dm.GetErgDtaNxt(t, no, erg)) {
            values << erg;
            numbers << no;
        }
        QCOMPARE(values, (QList<double>{1.0, 2.0, 3.0}));
        QCOMPARE(numbers, (QList<int>{1, 2, 3}));
        QCOMPARE(dm.SetTstAuswahl(Record(ttSF, -1, -1, -1, false), false), 4u);

        // An empty selection hands out nothing and leaves the outputs alone.
        QCOMPARE(dm.SetTstAuswahl(Record(ttWO, 0, 0, -1, false), false), 0u);
        dm.InitErgDurchlauf();
        no = 42;
        QVERIFY(!dm.GetErgDtaNxt(t, no, erg));
        QCOMPARE(no, 42);
    }

    void deletingAllFilesStartsAfresh() {
        TLDM1 dm;
        dm.Open();
        AddResult(dm, ttMT, QDateTime::currentDateTime(), 5.0);
        dm.Absp();
        QVERIFY(dm.DelCDSFiles());
        QCOMPARE(dm.cdsErgeb->RecordCount(), 0);
        QCOMPARE(dm.cdsSprche->RecordCount(), 5);
        QCOMPARE(dm.cdsBerch->RecordCount(), 19);
    }

    // A damaged table file is kept aside under a new name, never deleted, and
    // its table starts empty with a message naming the file.
    void damagedFileIsSetAsideWithMessage() {
        QDir().mkpath(ProgramDataFolder());
        const QString path = ProgramDataFolder() + QStringLiteral("c1sys.dat");
        const QByteArray junk("this is not a table file at all");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(junk);
        }
        TLDM1 dm;
        dialogs->ExpectStartingWith(QString()); // one message
        dm.Open();
        QCOMPARE(dm.cdsErgeb->RecordCount(), 0);
        QCOMPARE(dm.cdsSprche->RecordCount(), 5);
        QCOMPARE(dialogs->Asked().size(), 1);
        QVERIFY2(dialogs->Asked().first().contains(QStringLiteral("c1sys.dat")), qPrintable(dialogs->Asked().first()));
        const QStringList kept =
            QDir(ProgramDataFolder()).entryList({QStringLiteral("c1sys.dat.defekt-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY(dialogs->Asked().first().contains(kept.first()));
        QFile k(ProgramDataFolder() + kept.first());
        QVERIFY(k.open(QIODevice::ReadOnly));
        QCOMPARE(k.readAll(), junk);
    }

    void folderInPlaceOfFileKeepsRunning() {
        QDir().mkpath(ProgramDataFolder() + QStringLiteral("c2sys.dat"));
        TLDM1 dm;
        dialogs->ExpectStartingWith(QString()); // one message
        dm.Open();
        QCOMPARE(dialogs->Asked().size(), 1);
        QVERIFY(dialogs->Asked().first().contains(QStringLiteral("c2sys.dat")));
        QCOMPARE(dm.cdsBerch->RecordCount(), 19);
        dialogs->Clear();
        AddResult(dm, ttMT, QDateTime::currentDateTime(), 5.0);
        dm.Absp(); // the areas were reported at the start; the results are written
        QVERIFY(dialogs->Asked().isEmpty());
        QVERIFY(QFileInfo(ProgramDataFolder() + QStringLiteral("c2sys.dat")).isDir());
        QVERIFY(QFile::exists(ProgramDataFolder() + QStringLiteral("c1sys.dat")));
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
    }

    // A write that fails (here: the temporary file cannot be made) shows a
    // message naming the folder and keeps every row in memory.
    void failedWriteLosesNoRowsInMemory() {
        TLDM1 dm;
        dm.Open();
        QVERIFY(QDir().mkpath(ProgramDataFolder() + QStringLiteral("c1sys.dat.tmp/blocker")));
        AddResult(dm, ttMT, QDateTime::currentDateTime(), 5.0);
        dialogs->ExpectStartingWith(QString()); // one message
        dm.Absp();
        QCOMPARE(dialogs->Asked().size(), 1);
        QVERIFY(dialogs->Asked().first().contains(QDir::toNativeSeparators(ProgramDataFolder())));
        QVERIFY(dialogs->Asked().first().contains(QStringLiteral("c1sys.dat")));
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
        QDir(ProgramDataFolder() + QStringLiteral("c1sys.dat.tmp")).removeRecursively();
        dialogs->Clear();
        dm.Absp();
        QVERIFY(dialogs->Asked().isEmpty());
        TLDM1 again;
        again.Open();
        QCOMPARE(again.cdsErgeb->RecordCount(), 1);
    }

    void installationNumberIsKeptAndCheckTextIsShort() {
        const qint32 a = InstallationNumber();
        QVERIFY(a > 0);
        QCOMPARE(InstallationNumber(), a);
        const QDateTime t(QDate(2026, 12, 1), QTime(8, 0, 0, 5));
        const QString b = MakeBestt(a, t, 4.07);
        QVERIFY(b.size() <= 20);
        QCOMPARE(MakeBestt(a, t, 4.07), b);
        QVERIFY(MakeBestt(a, t, 4.08) != b);
    }
    // The settings passed in are stored, not the copy inside the record.
    void savedRowHoldsRecordAndPassedSettings() {
        TLDM1 dm;
        dm.Open();
        TStatParam sp;
        sp.TstEinstllDta = Record(ttMT, 9, 9, 60, false);
        sp.rKennzahl = 1.33846;
        sp.iTabTstSubNr = 7;
        sp.iMeanTime = 40;
        sp.iAnzVers = 4;
        TVELPTstEinstellDta rec = Record(ttRe, 3, -1, 240, true);
        SetEinstellWerte(rec, 3, -1, 240, true, true);
        const QDateTime before = QDateTime::currentDateTime();
        dm.SaveErgStatParm(rec, sp);
        dm.SaveErgStatParm(rec, sp);
        const QDateTime after = QDateTime::currentDateTime();
        auto &t = *dm.cdsErgeb;
        QCOMPARE(t.RecordCount(), 2);
        t.First();
        const auto f = [&t](const char *name) -> TField & { return t.FieldByName(QString::fromLatin1(name)); };
        QCOMPARE(f("FID").AsInteger(), 0);
        QCOMPARE(f("FTstNr").AsInteger(), int(ttRe));
        QCOMPARE(f("FKZWert").AsFloat(), 1.34);
        QCOMPARE(f("FTP1").AsInteger(), 3);
        QCOMPARE(f("FTP2").AsInteger(), -1);
        QVERIFY(f("FTPSchalt1").AsBoolean());
        QVERIFY(f("FTPSchalt2").AsBoolean());
        QCOMPARE(f("FTZt").AsInteger(), 240);
        QCOMPARE(f("FSubTstNr").AsInteger(), 7);
        QCOMPARE(f("FNtzr").AsInteger(), InstallationNumber());
        const QDateTime dtm = f("FDtm").AsDateTime();
        QVERIFY(before <= dtm && dtm <= after);
        QCOMPARE(f("FBestt").AsString(), MakeBestt(InstallationNumber(), dtm, 1.34));
        QVERIFY(f("FAnzVersuch").IsNull()); // calculated: not kept after the edit
        t.Next();
        QCOMPARE(f("FID").AsInteger(), 1);
        QVERIFY(dialogs->Asked().isEmpty());
    }

    // A stored result is in its file at once: a crash before shutdown loses nothing.
    void savedResultIsInFileWithoutShutdown_data() {
        QTest::addColumn<int>("filterKind"); // -1: no selection
        QTest::newRow("no selection") << -1;
        QTest::newRow("selection of another kind") << int(ttSF);
        QTest::newRow("selection of its kind") << int(ttMT);
    }
    void savedResultIsInFileWithoutShutdown() {
        QFETCH(int, filterKind);
        TLDM1 dm;
        dm.Open();
        AddResult(dm, ttSF, QDateTime::currentDateTime().addDays(-1), 2.0);
        AddResult(dm, ttNT, QDateTime::currentDateTime().addDays(-2), 3.0);
        if (filterKind >= 0) dm.SetTstAuswahl(Record(static_cast<TVELTstArt>(filterKind), 0, 0, -1, false), true);
        TStatParam sp;
        sp.rKennzahl = 4.0744;
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), sp);
        QVERIFY(dialogs->Asked().isEmpty());
        TLDM1 other;
        other.Open();
        QCOMPARE(other.cdsErgeb->RecordCount(), 3);
        QVERIFY(other.cdsErgeb->Locate(QStringLiteral("FTstNr"), int(ttMT)));
        QCOMPARE(other.cdsErgeb->FieldByName(QStringLiteral("FKZWert")).AsFloat(), 4.07);
    }

    void failedImmediateWriteKeepsRowAndWarns() {
        TLDM1 dm;
        dm.Open();
        QVERIFY(QDir().mkpath(ProgramDataFolder() + QStringLiteral("c1sys.dat.tmp/blocker")));
        dialogs->ExpectStartingWith(QString()); // one message
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        QCOMPARE(dialogs->Asked().size(), 1);
        QVERIFY2(dialogs->Asked().first().startsWith(QStringLiteral("Das Ergebnis wurde gespeichert")), qPrintable(dialogs->Asked().first()));
        QVERIFY(dialogs->Asked().first().contains(QStringLiteral("c1sys.dat")));
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
        QDir(ProgramDataFolder() + QStringLiteral("c1sys.dat.tmp")).removeRecursively();
        dialogs->Clear();
        dm.Absp();
        QVERIFY(dialogs->Asked().isEmpty());
        TLDM1 again;
        again.Open();
        QCOMPARE(again.cdsErgeb->RecordCount(), 1);
    }

    void deletingByAgeInSelection_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("left"); // minutes after the base of the selected results left
        const auto range = [](int from, int to) {
            QList<int> l;
            for (int i = from; i < to; ++i) l << i;
            return l;
        };
        QTest::newRow("10 oldest of 4") << 4 << int(dmErste10) << QList<int>{};
        QTest::newRow("10 oldest of 25") << 25 << int(dmErste10) << range(10, 25);
        QTest::newRow("20 oldest of 25") << 25 << int(dmErste20) << range(20, 25);
        QTest::newRow("newest of 25") << 25 << int(dmNeuesten) << range(0, 24);
    }
    void deletingByAgeInSelection() {
        QFETCH(int, count);
        QFETCH(int, method);
        QFETCH(QList<int>, left);
        TLDM1 dm;
        dm.Open();
        const QDateTime base(QDate(2026, 3, 1), QTime(9, 0));
        // Selected results in scrambled order, scores falling with age so
        // that the score order differs from the date order; between them
        // older and newer results of another kind.
        for (int i = 0; i < count; ++i) {
            const int m = (i * 7) % count;
            AddResult(dm, ttSF, base.addSecs(60 * m), (100.0 - m) / 10);
            AddResult(dm, ttNT, base.addSecs(60 * m - 30), 1.0);
        }
        auto &t = *dm.cdsErgeb;
        t.SetIndexFieldNames(QStringLiteral("FKZWert"));
        QCOMPARE(dm.SetTstAuswahl(Record(ttSF, 0, 0, -1, false), true), quint32(count));
        dm.DelErgRcd4Zeit(static_cast<TVELKOGErgRcdDelMethode>(method));
        QCOMPARE(t.IndexFieldNames(), QStringLiteral("FKZWert"));
        QList<int> remaining;
        double lastScore = -1;
        for (t.First(); !t.Eof(); t.Next()) {
            remaining << int(base.secsTo(t.FieldByName(QStringLiteral("FDtm")).AsDateTime()) / 60);
            const double score = t.FieldByName(QStringLiteral("FKZWert")).AsFloat();
            QVERIFY(score > lastScore); // the previous order is back
            lastScore = score;
        }
        std::sort(remaining.begin(), remaining.end());
        QCOMPARE(remaining, left);
        QCOMPARE(dm.SetTstAuswahl(Record(ttNT, 0, 0, -1, false), true), quint32(count));
        // The deletion is in the file at once.
        TLDM1 other;
        other.Open();
        QCOMPARE(other.cdsErgeb->RecordCount(), count + int(left.size()));
    }

    void deletingWithoutSelectionFails() {
        TLDM1 dm;
        dm.Open();
        dm.DelErgRcd4Zeit(dmNeuesten); // empty table: nothing to do
        AddResult(dm, ttSF, QDateTime::currentDateTime(), 2.0);
        try {
            dm.DelErgRcd4Zeit(dmErste10);
            QFAIL("no error");
        } catch (const EKogError &e) {
            QCOMPARE(e.Text(), QStringLiteral("Kein Test- Filter gefunden!"));
        }
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
    }

    // A stored result is on disk the moment it is stored: a process killed
    // right afterwards loses nothing, both for the first result (the file is
    // made) and for one more in an existing file (only the new row is written).
    void storedResultSurvivesKilledProcess() {
        // The writer keeps its data in the folder named after its own program file.
        const QString writerData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                   QStringLiteral("/Quellwerk/store_writer/Data/");
        QDir(writerData).removeRecursively();
        for (int run = 0; run < 2; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(STORE_WRITER), {});
            QVERIFY(writer.waitForFinished(60000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        }
        QDir().mkpath(ProgramDataFolder());
        QVERIFY(QFile::copy(writerData + QStringLiteral("c1sys.dat"), ProgramDataFolder() + QStringLiteral("c1sys.dat")));
        TLDM1 dm;
        dm.Open();
        QCOMPARE(dm.cdsErgeb->RecordCount(), 2);
        QList<int> ids;
        for (dm.cdsErgeb->First(); !dm.cdsErgeb->Eof(); dm.cdsErgeb->Next()) {
            QCOMPARE(dm.cdsErgeb->FieldByName(QStringLiteral("FTstNr")).AsInteger(), int(ttRe));
            QCOMPARE(dm.cdsErgeb->FieldByName(QStringLiteral("FTZt")).AsInteger(), 240);
            ids << dm.cdsErgeb->FieldByName(QStringLiteral("FID")).AsInteger();
        }
        QCOMPARE(ids, (QList<int>{0, 1}));
        QVERIFY(dialogs->Asked().isEmpty());
    }

    // Storing and deleting results change the rows in the file in place
    // instead of writing the whole file again; the selection does not matter.
    void storingAndDeletingWriteOnlyTheirRows() {
        {
            TLDM1 dm;
            dm.Open();
            for (int i = 0; i < 30; ++i)
                AddResult(dm, i % 2 ? ttSF : ttMT, QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(60 * i), i / 3.0);
            dm.Absp();
        }
        const QString file = ProgramDataFolder() + QStringLiteral("c1sys.dat");
        const auto inode = [&file] {
            struct stat sb {};
            return ::stat(QFile::encodeName(file).constData(), &sb) == 0 ? static_cast<quint64>(sb.st_ino) : 0;
        };
        const auto before = inode();
        TLDM1 dm;
        dm.Open();
        dm.SetTstAuswahl(Record(ttSF, 0, 0, -1, false), true);
        TStatParam sp;
        sp.rKennzahl = 6.5;
        dm.SaveErgStatParm(Record(ttSF, -1, -1, 240, false), sp);
        dm.SaveErgStatParm(Record(ttMT, 2, -1, -1, false), sp);
        dm.DelErgRcd4Zeit(dmErste10);
        QCOMPARE(inode(), before);
        QVERIFY(dialogs->Asked().isEmpty());
        TLDM1 other;
        other.Open();
        QCOMPARE(other.cdsErgeb->RecordCount(), 22);
        QCOMPARE(other.SetTstAuswahl(Record(ttSF, 0, 0, -1, false), true), quint32(6));
        QCOMPARE(other.SetTstAuswahl(Record(ttMT, 0, 0, -1, false), true), quint32(16));
        other.cdsErgeb->Last();
        QCOMPARE(other.cdsErgeb->FieldByName(QStringLiteral("FID")).AsInteger(), 31);
        QCOMPARE(other.cdsErgeb->FieldByName(QStringLiteral("FKZWert")).AsFloat(), 6.5);
    }

    // The row cannot be written in place nor the file written whole: the
    // player is told, the row stays, and the shutdown write brings it home.
    void failedInPlaceWriteWarnsAndShutdownWrites() {
        {
            TLDM1 dm;
            dm.Open();
            AddResult(dm, ttMT, QDateTime::currentDateTime().addDays(-1), 2.0);
            dm.Absp();
        }
        TLDM1 dm;
        dm.Open();
        const QString file = ProgramDataFolder() + QStringLiteral("c1sys.dat");
        QVERIFY(QDir().mkpath(file + QStringLiteral("-journal/blocker")));
        QVERIFY(QDir().mkpath(file + QStringLiteral(".tmp/blocker")));
        dialogs->ExpectStartingWith(QString()); // one message
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        QCOMPARE(dialogs->Asked().size(), 1);
        QVERIFY2(dialogs->Asked().first().startsWith(QStringLiteral("Das Ergebnis wurde gespeichert")), qPrintable(dialogs->Asked().first()));
        QCOMPARE(dm.cdsErgeb->RecordCount(), 2);
        QVERIFY(QDir(file + QStringLiteral("-journal")).removeRecursively());
        QVERIFY(QDir(file + QStringLiteral(".tmp")).removeRecursively());
        dialogs->Clear();
        dm.Absp();
        QVERIFY(dialogs->Asked().isEmpty());
        TLDM1 again;
        again.Open();
        QCOMPARE(again.cdsErgeb->RecordCount(), 2);
    }

    // A view under the table's name could compute rows without end before
    // any window shows: only a real table is read, and the file is set aside
    // like a damaged one.
    void endlessViewIsSetAside() {
        const QString file = ResultsFile(1);
        QVERIFY(RunSql(file, QStringLiteral("CREATE TABLE t AS SELECT * FROM records; DROP TABLE records; "
                                            "CREATE VIEW records AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                                            "SELECT x + 1 FROM c) SELECT c.x AS rowid, t.* FROM t, c")));
        TLDM1 dm;
        dialogs->ExpectStartingWith(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(file));
        dm.Open();
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(dm.cdsErgeb->RecordCount(), 0);
        QCOMPARE(QDir(ProgramDataFolder()).entryList({QStringLiteral("c1sys.dat.defekt-*")}, QDir::Files).size(), 1);
    }

    // A file that takes longer than the reading limit is set aside, not read for ever.
    void fileBeyondReadingTimeIsSetAside() {
        const QString file = ResultsFile(1);
        QVERIFY(RunSql(file, QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT "
                                            "300000) INSERT INTO records (FID) SELECT x FROM c")));
        const qint64 limit = TableFileReadLimitMs();
        SetTableFileReadLimitMs(0);
        TLDM1 dm;
        dialogs->ExpectStartingWith(QStringLiteral("Die Datei \""));
        dm.Open();
        SetTableFileReadLimitMs(limit);
        QCOMPARE(dm.cdsErgeb->RecordCount(), 0);
        QCOMPARE(QDir(ProgramDataFolder()).entryList({QStringLiteral("c1sys.dat.defekt-*")}, QDir::Files).size(), 1);
    }

    // A file the player may not read is not damaged: it keeps its name and
    // content, the player hears why, a result cannot be stored and is said
    // so at once, and nothing is written over the file.
    void unreadableFileStaysAndIsNotWrittenOver() {
        const QString file = ResultsFile(2);
        const QByteArray before = Content(file);
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
        // The other tables are written at exit as usual.
        const auto dataPerms = QFile::permissions(ProgramDataFolder());
        QVERIFY(QFile::setPermissions(ProgramDataFolder(), QFileDevice::Permissions(0x7777)));
        for (const char *other : {"c2sys.dat", "c3sys.dat", "c4sys.dat"})
            QFile::remove(ProgramDataFolder() + QString::fromLatin1(other));
        {
            test::TUnprivileged nobody;
            if (!nobody.Active()) QSKIP("cannot drop the super-user's rights");
            TLDM1 dm;
            dialogs->ExpectStartingWith(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(file) +
                                        QStringLiteral("\" kann nicht gelesen werden"));
            dm.Open();
            QVERIFY2(dialogs->AllAsked(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
            QVERIFY(dialogs->Asked().first().contains(QStringLiteral("keine Berechtigung")));
            dialogs->Clear();
            dialogs->ExpectStartingWith(QStringLiteral("Das Ergebnis konnte nicht gespeichert werden"));
            dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
            QVERIFY(dialogs->AllAsked());
            QVERIFY(!dialogs->Asked().first().contains(QStringLiteral("cds")));
            QCOMPARE(dm.cdsErgeb->RecordCount(), 0);
            dialogs->Clear();
            dm.Absp(); // already told: no word about internal objects at exit
            QVERIFY(dialogs->Asked().isEmpty());
        }
        QVERIFY(QFile::setPermissions(ProgramDataFolder(), dataPerms));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(Content(file), before);
        QVERIFY(QDir(ProgramDataFolder()).entryList({QStringLiteral("c1sys.dat.*")}, QDir::Files).isEmpty());
    }

    // A player folder that cannot be written: the game shows the stored
    // results, plays and stores nothing, and says nothing more.
    void readOnlyFolderPlaysWithoutStoring() {
        const QString file = ResultsFile(1);
        const QByteArray before = Content(file);
        const QString folder = ProgramUserFolder();
        const auto perms = QFile::permissions(folder);
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(ProgramDataFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                               QFileDevice::ReadOther | QFileDevice::ExeOther));
        {
            test::TUnprivileged nobody;
            if (!nobody.Active()) QSKIP("cannot drop the super-user's rights");
            InitProgramUserFolder();
            QVERIFY(!ProgramUserFolderWritable());
            TLDM1 dm;
            dm.Open();
            QVERIFY(!dm.Storing());
            QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
            dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
            QCOMPARE(dm.cdsErgeb->RecordCount(), 2);
            dm.Absp();
            QVERIFY(dialogs->Asked().isEmpty());
        }
        QVERIFY(QFile::setPermissions(ProgramDataFolder(), perms));
        QVERIFY(QFile::setPermissions(folder, perms));
        InitProgramUserFolder();
        QVERIFY(ProgramUserFolderWritable());
        QCOMPARE(Content(file), before);
    }

    // Values a foreign or hand-edited file holds that the table cannot take
    // unchanged: before the first write the file is copied beside it, once,
    // and the player is told once.
    void alteredValuesKeepACopyBeforeTheFirstWrite() {
        const QString file = ResultsFile(1);
        QVERIFY(RunSql(file, QStringLiteral("UPDATE records SET FTP1 = 'drei', FBestt = '%1'").arg(QString(30, QLatin1Char('x')))));
        const QByteArray edited = Content(file);
        TLDM1 dm;
        dm.Open();
        QVERIFY(dialogs->Asked().isEmpty()); // nothing is written yet
        dialogs->ExpectStartingWith(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(file) +
                                    QStringLiteral("\" enthielt Werte"));
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        QVERIFY2(dialogs->AllAsked(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
        const QStringList copies = QDir(ProgramDataFolder()).entryList({QStringLiteral("c1sys.dat.original-*")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY(dialogs->Asked().first().contains(copies.first()));
        QCOMPARE(Content(ProgramDataFolder() + copies.first()), edited);
        dialogs->Clear();
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        dm.Absp();
        QVERIFY(dialogs->Asked().isEmpty());
        QCOMPARE(QDir(ProgramDataFolder()).entryList({QStringLiteral("c1sys.dat.original-*")}, QDir::Files).size(), 1);
    }

    // Keeps the rule: a stored score outside 0 to 10 is damaged data. It reads
    // as empty, the walk for the chart hands it out as no number, and before
    // the first write the file is copied aside and the player told once.
    void scoreOutsideZeroToTenIsDamagedData_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("11") << "11" << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("10.01") << "10.01" << true;
        QTest::newRow("8e306") << "8e306" << true;
        QTest::newRow("-8e306") << "-8e306" << true;
        QTest::newRow("1e308") << "1e308" << true;
        QTest::newRow("NaN as text") << "'NaN'" << true;
        QTest::newRow("0 is a score") << "0" << false;
        QTest::newRow("10 is a score") << "10" << false;
    }
    void scoreOutsideZeroToTenIsDamagedData() {
        QFETCH(QString, stored);
        QFETCH(bool, damaged);
        const QString file = ResultsFile(3);
        QVERIFY(RunSql(file, QStringLiteral("UPDATE records SET FKZWert = %1 WHERE rowid = 2").arg(stored)));
        const QByteArray edited = Content(file);
        TLDM1 dm;
        dm.Open();
        QCOMPARE(dm.cdsErgeb->RecordCount(), 3);
        dm.SetTstAuswahl(Record(ttMT, 0, 0, -1, false), true);
        dm.InitErgDurchlauf();
        QDateTime when;
        int no = 0;
        double score = 0;
        QList<double> scores;
        while (dm.GetErgDtaNxt(when, no, score)) scores << score;
        QCOMPARE(scores.size(), 3);
        int empty = 0;
        for (const double s : scores) {
            if (std::isnan(s)) ++empty;
            else QVERIFY2(s >= 0 && s <= 10, qPrintable(QString::number(s)));
        }
        QCOMPARE(empty, damaged ? 1 : 0);
        if (damaged)
            dialogs->ExpectStartingWith(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(file) +
                                        QStringLiteral("\" enthielt Werte"));
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        QVERIFY2(dialogs->AllAsked(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
        QCOMPARE(dialogs->Asked().size(), damaged ? 1 : 0);
        const QStringList copies = QDir(ProgramDataFolder()).entryList({QStringLiteral("c1sys.dat.original-*")}, QDir::Files);
        QCOMPARE(copies.size(), damaged ? 1 : 0);
        if (damaged) QCOMPARE(Content(ProgramDataFolder() + copies.first()), edited);
    }

    // Record numbers never wrap: at the largest number the table is full and
    // the player is told so; no number is used twice.
    void fullTableRefusesToStore() {
        const QString file = ResultsFile(1, 2147483647);
        TLDM1 dm;
        dm.Open();
        dialogs->ExpectStartingWith(QStringLiteral("Das Ergebnis konnte nicht gespeichert werden:\r\nDie Tabelle ist voll"));
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
        QCOMPARE(dm.cdsErgeb->State(), dsBrowse);
        TLDM1 again;
        again.Open();
        QCOMPARE(again.cdsErgeb->RecordCount(), 1);
    }

    // The installation number file is read only when it is a small regular
    // file; a pipe under its name neither hangs the game nor is replaced.
    void installationNumberIgnoresAPipe() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        InitProgramUserFolder();
        const QString pipe = ProgramUserFolder() + QStringLiteral("Ntzr.id");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const qint32 n = InstallationNumber();
        qputenv("XDG_DATA_HOME", oldHome);
        InitProgramUserFolder();
        QVERIFY(n > 0);
        QVERIFY(!QFileInfo(pipe).isFile() && QFileInfo::exists(pipe));
    }

    // Deleting all files when a table cannot be written first: nothing is
    // deleted and no row is lost.
    void deletingAllFilesStopsWhenATableCannotClose() {
        TLDM1 dm;
        dm.Open();
        dm.Absp();
        AddResult(dm, ttMT, QDateTime::currentDateTime(), 5.0);
        QVERIFY(QDir().mkpath(ProgramDataFolder() + QStringLiteral("c1sys.dat.tmp/blocker")));
        dialogs->Allow(QString()); // at least one message
        QVERIFY(!dm.DelCDSFiles());
        QDir(ProgramDataFolder() + QStringLiteral("c1sys.dat.tmp")).removeRecursively();
        QVERIFY(QFile::exists(ProgramDataFolder() + QStringLiteral("c2sys.dat")));
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
        QVERIFY(!dialogs->Asked().isEmpty());
    }
};

QTEST_MAIN(TstResultStore)
#include "tst_result_store.moc"
