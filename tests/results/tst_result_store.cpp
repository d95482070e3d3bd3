#include "declarations.h"
#include "dialog_service.h"
#include "kog_error.h"
#include "result_rows.h"
#include "result_store.h"
#include "scripted_dialogs.h"
#include "unprivileged.h"
#include "program_folder.h"
#include "run_stats.h"
#include "table_file.h"
#include "write_faults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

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

// Another program's connection to a file that runs `sql` (which takes a
// lock and leaves its transaction open); nullptr when that fails.
sqlite3 *HoldLock(const QString &file, const char *sql) {
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK &&
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return db;
    sqlite3_close(db);
    return nullptr;
}

// What shows whether a file was written: its inode (a rename), its change
// time (a write in place) and its bytes.
struct TFileMark {
    quint64 Inode = 0;
    qint64 ChangeNs = 0;
    QByteArray Bytes;
    bool operator==(const TFileMark &o) const { return Inode == o.Inode && ChangeNs == o.ChangeNs && Bytes == o.Bytes; }
};

QByteArray Content(const QString &file);

TFileMark Mark(const QString &file) {
    struct stat sb {};
    if (::stat(QFile::encodeName(file).constData(), &sb) != 0) return {};
    return {static_cast<quint64>(sb.st_ino), qint64(sb.st_ctim.tv_sec) * 1000000000 + sb.st_ctim.tv_nsec, Content(file)};
}

// The number of rows in a table file, read through the plain library (which
// applies a journal left beside it); -1 when it cannot be read.
int FileRows(const QString &file) {
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    int n = -1;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM records", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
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

// Points the per-user data folder for its lifetime at a folder below long
// folder names, so that the data folder's path has about `length` characters.
class TLongDataHome {
public:
    explicit TLongDataHome(int length) : FOldXdg(qgetenv("XDG_DATA_HOME")) {
        const int tail = int(QStringLiteral("/Quellwerk/tst_result_store/Data/").size());
        QString home = FRoot.path();
        while (home.size() < length - tail)
            home += QLatin1Char('/') + QString(std::min<qsizetype>(200, length - tail - home.size()), QLatin1Char('p'));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));
        InitProgramUserFolder();
    }
    ~TLongDataHome() {
        qputenv("XDG_DATA_HOME", FOldXdg);
        InitProgramUserFolder();
    }
    TLongDataHome(const TLongDataHome &) = delete;
    TLongDataHome &operator=(const TLongDataHome &) = delete;

private:
    QByteArray FOldXdg;
    QTemporaryDir FRoot;
};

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

    // Keeps the rule: a data folder deeper than SQLite's own path limit
    // (about 512 bytes) stores every result, at once and at quit, and finds
    // them again.
    void longDataPathStoresAndReloads() {
        const TLongDataHome home(1000);
        QVERIFY(ProgramDataFolder().size() >= 995);
        {
            TLDM1 dm;
            dm.Open();
            TStatParam sp;
            sp.rKennzahl = 4.0744;
            dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), sp); // into the file at once
            TLDM1 other;
            other.Open();
            QCOMPARE(other.cdsErgeb->RecordCount(), 1);
            AddResult(dm, ttSF, QDateTime::currentDateTime().addDays(-1), 2.0);
            dm.Absp();
        }
        QVERIFY(dialogs->Asked().isEmpty());
        TLDM1 again;
        again.Open();
        QCOMPARE(again.cdsErgeb->RecordCount(), 2);
        QVERIFY(again.cdsErgeb->Locate(QStringLiteral("FTstNr"), int(ttMT)));
        QCOMPARE(again.cdsErgeb->FieldByName(QStringLiteral("FKZWert")).AsFloat(), 4.07);
        QCOMPARE(again.cdsSprche->RecordCount(), 5);
        QVERIFY(dialogs->Asked().isEmpty());
    }

    // Keeps the rule: every message fits the screen, however long the data
    // folder's path (it is shortened in the middle); the OK button can be reached.
    void longPathMessagesFitTheScreen_data() {
        QTest::addColumn<bool>("atQuit");
        QTest::newRow("damaged file at start") << false;
        QTest::newRow("failed write at quit") << true;
    }
    void longPathMessagesFitTheScreen() {
        QFETCH(bool, atQuit);
        const TLongDataHome home(3850);
        QVERIFY(ProgramDataFolder().size() >= 3845);
        const QString results = ProgramDataFolder() + QStringLiteral("c1sys.dat");
        if (!atQuit) {
            QVERIFY(QDir().mkpath(ProgramDataFolder()));
            QFile f(results);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein Tabellenformat");
        }
        dialogs->ExpectStartingWith(QString()); // one message
        {
            TLDM1 dm;
            dm.Open();
            if (atQuit) {
                QVERIFY(QDir().mkpath(results + QStringLiteral(".tmp/blocker")));
                AddResult(dm, ttMT, QDateTime::currentDateTime(), 5.0);
                dm.Absp();
                QDir(results + QStringLiteral(".tmp")).removeRecursively();
            }
        }
        QCOMPARE(dialogs->Asked().size(), 1);
        const QString text = dialogs->Asked().first();
        QVERIFY2(text.contains(QStringLiteral("c1sys.dat")), qPrintable(text));
        QVERIFY2(!text.contains(ProgramDataFolder()), qPrintable(text)); // shortened
        QVERIFY2(text.size() < 1500, qPrintable(text));

        // The same text in the real message box.
        dialogs.reset();
        const test::TShownMessageBox seen = test::ShowInRealMessageBox(text);
        dialogs = std::make_unique<test::TScriptedDialogs>();
        QVERIFY(seen.Shown);
        QVERIFY(seen.BoxOnScreen);
        QVERIFY(seen.OkOnScreen);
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
        QVERIFY2(dialogs->Asked().first().startsWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert.\r\nGrund: ")), qPrintable(dialogs->Asked().first()));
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
        QVERIFY2(dialogs->Asked().first().startsWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert.\r\nGrund: ")), qPrintable(dialogs->Asked().first()));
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

    // Keeps the rule: one row numbered 2147483647 does not block storing;
    // the new rows take the largest free numbers below it, none twice.
    void takenTopRecordNumberStoresBelowIt() {
        ResultsFile(2, 2147483646); // numbers 2147483646 and 2147483647
        TLDM1 dm;
        dm.Open();
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        QVERIFY2(dialogs->Asked().isEmpty(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
        TLDM1 again;
        again.Open();
        QList<int> ids;
        for (again.cdsErgeb->First(); !again.cdsErgeb->Eof(); again.cdsErgeb->Next())
            ids << again.cdsErgeb->FieldByName(QStringLiteral("FID")).AsInteger();
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<int>{2147483644, 2147483645, 2147483646, 2147483647}));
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

    // Keeps the rule: deleting all results empties each file in place; a
    // file that cannot be written (here: read-only) keeps its rows and its
    // permissions, the caller hears of it, and the quit after the file
    // became writable again empties it.
    void deletingAllWithAReadOnlyFileEmptiesTheOthers() {
        const QString file = ResultsFile(3);
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const TFileMark before = Mark(file);
        TLDM1 dm;
        dm.Open();
        QVERIFY(!dm.DelCDSFiles());
        QCOMPARE(dm.cdsErgeb->RecordCount(), 0);
        QCOMPARE(Mark(file), before);
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        dm.Absp();
        QVERIFY(dialogs->Asked().isEmpty());
        QCOMPARE(FileRows(file), 0);
    }

    // Keeps the rule: a quit writes nothing when nothing changed since the
    // last write; a changed table is written, the others stay untouched, and
    // no journal is left behind.
    void quitWritesOnlyChangedTables() {
        ResultsFile(3);
        QStringList files;
        for (const char *f : {"c1sys.dat", "c2sys.dat", "c3sys.dat", "c4sys.dat"})
            files << ProgramDataFolder() + QString::fromLatin1(f);
        QList<TFileMark> before;
        for (const QString &f : files) before << Mark(f);
        {
            TLDM1 dm;
            dm.Open();
            dm.Absp();
        }
        for (int i = 0; i < files.size(); ++i) QVERIFY2(Mark(files[i]) == before[i], qPrintable(files[i]));
        {
            TLDM1 dm;
            dm.Open();
            auto *t = dm.cdsSprche;
            t->AppendMaxLock = false;
            t->AppendMax(true);
            t->FieldByName(QStringLiteral("FSprchIDStr")).SetAsString(QStringLiteral("IT"));
            t->Post();
            dm.Absp();
        }
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(Mark(files[i]) == before[i], !files[i].endsWith(QStringLiteral("c3sys.dat")));
        QCOMPARE(FileRows(files[2]), 6);
        QVERIFY(QDir(ProgramDataFolder()).entryList({QStringLiteral("*-journal")}, QDir::Files).isEmpty());
        QVERIFY(dialogs->Asked().isEmpty());
    }

    // Keeps the rule: a store that fails says that the result was not stored,
    // why in German words, and that the game tries again; the result stays,
    // the file stays as it was (also another writer's row and a read-only
    // file's permissions), and the next save or the quit stores it.
    void failedStoreSaysWhyAndTriesAgain_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("retryAtQuit");
        const QString full = QStringLiteral("Der Datenträger ist voll.");
        const QString perm = QStringLiteral("Keine Schreibberechtigung für die Datei oder ihren Ordner.");
        const QString lock = QStringLiteral("Die Datei ist von einem anderen Programm gesperrt.");
        // Any other error: its number follows, for the one who helps the player.
        const QString io = QStringLiteral("Die Datei konnte nicht geschrieben werden (Fehlernummer ");
        QTest::newRow("disk full, next save") << "full" << full << false;
        QTest::newRow("disk full, quit") << "full" << full << true;
        QTest::newRow("read-only file, next save") << "read-only" << perm << false;
        QTest::newRow("read-only file, quit") << "read-only" << perm << true;
        QTest::newRow("locked by another writer, next save") << "locked" << lock << false;
        QTest::newRow("locked by another writer, quit") << "locked" << lock << true;
        QTest::newRow("input/output error, next save") << "io" << io << false;
    }
    void failedStoreSaysWhyAndTriesAgain() {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        QFETCH(bool, retryAtQuit);
        const QString file = ResultsFile(1);
        const int busy = TableFileBusyTimeoutMs();
        SetTableFileBusyTimeoutMs(50);
        TLDM1 dm;
        dm.Open();
        sqlite3 *other = nullptr;
        std::unique_ptr<test::TWriteFaults> faults;
        if (obstacle == QStringLiteral("full")) faults = std::make_unique<test::TWriteFaults>(1, test::TWriteFaults::Fail, ENOSPC);
        if (obstacle == QStringLiteral("io")) faults = std::make_unique<test::TWriteFaults>(1, test::TWriteFaults::Fail, EIO);
        if (obstacle == QStringLiteral("read-only"))
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        if (obstacle == QStringLiteral("locked")) {
            other = HoldLock(file, "BEGIN IMMEDIATE; INSERT INTO records (FID, FKZWert) VALUES (500, 7.5);");
            QVERIFY(other);
        }
        const TFileMark before = Mark(file);
        const QString tail = QStringLiteral("\r\nDatei: \"") + QDir::toNativeSeparators(file) +
                             QStringLiteral("\"\r\nDas Spiel behält das Ergebnis und versucht es beim nächsten "
                                            "Speichern und beim Beenden erneut.");
        dialogs->ExpectStartingWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert.\r\nGrund: ") + reason);
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        QVERIFY2(dialogs->AllAsked(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
        QVERIFY2(dialogs->Asked().first().endsWith(tail), qPrintable(dialogs->Asked().first()));
        QCOMPARE(dialogs->Asked().first().count(QStringLiteral("\r\n")), 3);
        for (const char *english : {"database", "disk", "locked", "error", "full"})
            QVERIFY(!dialogs->Asked().first().contains(QLatin1String(english)));
        faults.reset();
        SetTableFileBusyTimeoutMs(busy);
        QCOMPARE(dm.cdsErgeb->RecordCount(), 2);
        if (other) {
            // The other writer's row is kept: its file was not replaced.
            QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(other);
        } else {
            QCOMPARE(Mark(file), before);
        }
        if (obstacle == QStringLiteral("read-only")) {
            QCOMPARE(QFile::permissions(file) & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                     QFileDevice::Permissions());
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        dialogs->Clear();
        if (retryAtQuit) {
            dm.Absp();
        } else {
            dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        }
        QVERIFY2(dialogs->Asked().isEmpty(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
        const int ours = retryAtQuit ? 2 : 3;
        QCOMPARE(FileRows(file), ours + (other ? 1 : 0));
        QVERIFY(QDir(ProgramDataFolder()).entryList({QStringLiteral("*-journal"), QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
    }

    // Keeps the rule: a quit that cannot write asks whether to try again;
    // "Ja" after the cause is gone stores the rows, "Nein" ends without them.
    void quitThatCannotWriteAsksToTryAgain_data() {
        QTest::addColumn<bool>("tryAgain");
        QTest::newRow("Ja after the lock is gone") << true;
        QTest::newRow("Nein") << false;
    }
    void quitThatCannotWriteAsksToTryAgain() {
        QFETCH(bool, tryAgain);
        const QString file = ResultsFile(1);
        const int busy = TableFileBusyTimeoutMs();
        SetTableFileBusyTimeoutMs(50);
        TLDM1 dm;
        dm.Open();
        sqlite3 *other = HoldLock(file, "BEGIN IMMEDIATE");
        QVERIFY(other);
        dialogs->ExpectStartingWith(QStringLiteral("Das Ergebnis wurde nicht gespeichert."));
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        dialogs.reset();
        QStringList asked;
        SetDialogHandler([&](const TDialogRequest &r) {
            asked << r.text;
            if (r.buttons != TMsgDlgButtons::mbYesNo || r.defaultButton != TModalResult::mrYes) return TModalResult::mrOK;
            if (!tryAgain) return TModalResult::mrNo;
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr); // the other program is done
            return TModalResult::mrYes;
        });
        dm.Absp();
        SetDialogHandler(nullptr);
        dialogs = std::make_unique<test::TScriptedDialogs>();
        sqlite3_close(other);
        SetTableFileBusyTimeoutMs(busy);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(QStringLiteral("Die Datei ist von einem anderen Programm gesperrt.")), qPrintable(asked.first()));
        QVERIFY2(asked.first().endsWith(QStringLiteral("Nochmals versuchen?")), qPrintable(asked.first()));
        QCOMPARE(FileRows(file), tryAgain ? 2 : 1);
    }

    // Keeps the rule: a file another program holds locked at the start is
    // neither set aside nor written; the player reads why in German.
    void fileLockedAtStartIsLeftAloneWithAGermanReason() {
        const QString file = ResultsFile(2);
        sqlite3 *other = HoldLock(file, "BEGIN EXCLUSIVE");
        QVERIFY(other);
        const int busy = TableFileBusyTimeoutMs();
        SetTableFileBusyTimeoutMs(50);
        TLDM1 dm;
        dialogs->ExpectStartingWith(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(file) +
                                    QStringLiteral("\" kann nicht gelesen werden:\r\nTabellendatei ") + file +
                                    QStringLiteral(": von einem anderen Programm gesperrt\r\n"));
        dm.Open();
        SetTableFileBusyTimeoutMs(busy);
        QVERIFY2(dialogs->AllAsked(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
        dm.Absp();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(FileRows(file), 2);
        QVERIFY(QDir(ProgramDataFolder()).entryList({QStringLiteral("c1sys.dat.*")}, QDir::Files).isEmpty());
    }

    // Keeps the rule: a linked results file stays a link; storing and the
    // quit write through it into the file it points at.
    void linkedResultsFileStaysALink() {
        const QString file = ResultsFile(1);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("backup-c1sys.dat"));
        QVERIFY(QFile::rename(file, target));
        QVERIFY(QFile::link(target, file));
        TLDM1 dm;
        dm.Open();
        QCOMPARE(dm.cdsErgeb->RecordCount(), 1);
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        dm.DelCDSFiles();
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        dm.Absp();
        QVERIFY(dialogs->Asked().isEmpty());
        QVERIFY(QFileInfo(file).isSymLink());
        QCOMPARE(QFileInfo(file).symLinkTarget(), target);
        QCOMPARE(FileRows(target), 1);
    }

    // Keeps the rule: a journal left beside a file (here one taken from
    // another file) is applied by the library when the file is opened; the
    // file as it was before is copied beside it and the player is told once.
    void leftoverJournalIsReportedOnceWithACopy() {
        const QString file = ResultsFile(3);
        const QByteArray original = Content(file);
        // The journal of a change in another file, taken in the middle of its transaction.
        const QString foreign = ProgramDataFolder() + QStringLiteral("foreign.dat");
        QVERIFY(QFile::copy(file, foreign));
        QVERIFY(RunSql(foreign, QStringLiteral("UPDATE records SET FKZWert = 0")));
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(foreign).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN; UPDATE records SET FKZWert = 9;", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QVERIFY(QFile::copy(foreign + QStringLiteral("-journal"), file + QStringLiteral("-journal")));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QVERIFY(QFile::remove(foreign));
        QVERIFY(TableFileHasHotJournal(file));

        TLDM1 dm;
        dialogs->ExpectStartingWith(QStringLiteral("Neben der Datei \"") + QDir::toNativeSeparators(file) +
                                    QStringLiteral("\" lag der Rest eines unterbrochenen Schreibvorgangs (Journal)."));
        dm.Open();
        QVERIFY2(dialogs->AllAsked(), qPrintable(dialogs->Asked().join(QLatin1Char('|'))));
        const QStringList copies = QDir(ProgramDataFolder()).entryList({QStringLiteral("c1sys.dat.original-*")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY(dialogs->Asked().first().endsWith(QStringLiteral("als \"") + copies.first() + QStringLiteral("\" kopiert.")));
        QCOMPARE(Content(ProgramDataFolder() + copies.first()), original);
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
        // The foreign journal brought its values along: the player can compare with the copy.
        for (dm.cdsErgeb->First(); !dm.cdsErgeb->Eof(); dm.cdsErgeb->Next())
            QCOMPARE(dm.cdsErgeb->FieldByName(QStringLiteral("FKZWert")).AsFloat(), 0.0);
        dialogs->Clear();
        dm.SaveErgStatParm(Record(ttMT, 1, -1, -1, false), TStatParam{});
        dm.Absp();
        TLDM1 again;
        again.Open();
        QVERIFY(dialogs->Asked().isEmpty()); // told once
        QCOMPARE(again.cdsErgeb->RecordCount(), 4);
    }

    // Keeps the rule: deleting all results empties each table in its own
    // transaction; a process killed at any write on the way leaves every
    // table either whole or empty (with its standard rows), never in between.
    void killedDeleteAllLeavesEachTableWholeOrEmpty() {
        {
            TLDM1 dm;
            dm.Open();
            for (int i = 0; i < 40; ++i) AddResult(dm, ttMT, QDateTime::currentDateTime().addDays(-i), 2.0);
            const auto add = [](TVELClientDataSet *t, const char *key, const char *value) {
                t->AppendMaxLock = false;
                t->AppendMax(true);
                t->FieldByName(QString::fromLatin1(key)).SetAsString(QString::fromLatin1(value));
                t->Post();
                t->AppendMaxLock = true;
            };
            add(dm.cdsSprche, "FSprchIDStr", "IT");
            add(dm.cdsBerch, "FBerchIDStr", "Chemie");
            for (const char *w : {"Haus", "Baum", "Weg"}) add(dm.cdsWos, "FWrt", w);
            dm.Absp();
        }
        const QStringList names{QStringLiteral("c1sys.dat"), QStringLiteral("c4sys.dat"), QStringLiteral("c3sys.dat"),
                                QStringLiteral("c2sys.dat")};
        const QList<int> whole{40, 3, 6, 20};
        const QList<int> emptied{0, 0, 5, 19};
        QTemporaryDir fixture;
        for (const QString &n : names) QVERIFY(QFile::copy(ProgramDataFolder() + n, fixture.filePath(n)));
        const QString writerData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                   QStringLiteral("/Quellwerk/store_writer/Data/");
        bool finished = false;
        int mixed = 0;
        for (int killAt = 1; killAt < 400 && !finished; ++killAt) {
            QDir(writerData).removeRecursively();
            QVERIFY(QDir().mkpath(writerData));
            for (const QString &n : names) QVERIFY(QFile::copy(fixture.filePath(n), writerData + n));
            QProcess writer;
            writer.start(QStringLiteral(STORE_WRITER), {QStringLiteral("delete-all"), QString::number(killAt)});
            QVERIFY(writer.waitForFinished(60000));
            finished = writer.exitStatus() == QProcess::NormalExit;
            if (finished) QCOMPARE(writer.exitCode(), 0);
            int emptiedCount = 0;
            for (int i = 0; i < names.size(); ++i) {
                const int rows = FileRows(writerData + names[i]);
                QVERIFY2(rows == whole[i] || rows == emptied[i],
                         qPrintable(QStringLiteral("%1 after write %2: %3 rows").arg(names[i]).arg(killAt).arg(rows)));
                if (rows == emptied[i]) ++emptiedCount;
            }
            if (finished) QCOMPARE(emptiedCount, 4);
            if (emptiedCount > 0 && emptiedCount < 4) ++mixed;
        }
        QVERIFY(finished);
        QVERIFY(mixed > 0); // the kills met the deletion between its tables, too
    }
};

QTEST_MAIN(TstResultStore)
#include "tst_result_store.moc"
