// In-memory table: cursor, editing, filter texts, order, positions, views.
#include "table_engine.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace kog;

namespace {

// Rows: FID, FTstNr, FTP1, FTPSchalt1, FTZt, FDtm offset (minutes).
struct Row {
    int id, tst, tp1;
    bool sw;
    int tzt, minutes;
};
// Five rows that sorting and filtering can tell apart. FID 0, 1 and 4 share kind 2, setting 5 and
// time 240. FID 2 is the only kind 3 and the only negative time, and FID 3 alone has setting 6 and
// time 120.
const Row Rows[] = {
    {0, 2, 5, true, 240, 30}, {1, 2, 5, false, 240, 10}, {2, 3, 5, true, -1, 20},
    {3, 2, 6, true, 120, 40}, {4, 2, 5, true, 240, 0},
};

// Declares integer, date-time, 10-character string, float, calculated integer and memo fields.
// FileContent uses it too, so a file is read back with the layout it was written with.
void Define(TClientDataSet &ds) {
    ds.AddField(QStringLiteral("FID"), ftInteger);
    ds.AddField(QStringLiteral("FDtm"), ftDateTime);
    ds.AddField(QStringLiteral("FTstNr"), ftInteger);
    ds.AddField(QStringLiteral("FTstName"), ftString, 10);
    ds.AddField(QStringLiteral("FKZWert"), ftFloat);
    ds.AddCalcField(QStringLiteral("FMaxAnz"), ftInteger);
    ds.AddField(QStringLiteral("FTP1"), ftInteger);
    ds.AddField(QStringLiteral("FTPSchalt1"), ftBoolean);
    ds.AddField(QStringLiteral("FTZt"), ftInteger);
    ds.AddField(QStringLiteral("FBem"), ftMemo);
}

// All record times are minute offsets from this one moment.
QDateTime Base() { return QDateTime(QDate(2024, 3, 1), QTime(12, 0)); }

// Identity of a file on the disk: a whole rewrite puts a new file in place.
quint64 Inode(const QString &path) {
    // A failing stat gives 0, so a non-zero result also proves the file exists.
    struct stat sb {};
    return ::stat(QFile::encodeName(path).constData(), &sb) == 0 ? static_cast<quint64>(sb.st_ino) : 0;
}

// FID, FTstNr and FBem of every record of the file, by FID.
QStringList FileContent(const QString &path) {
    // Reads the file through a second table ordered by FID, so the result does not depend on where
    // records sit in the file.
    TClientDataSet t;
    Define(t);
    t.SetFileName(path);
    t.Open();
    t.SetIndexFieldNames(QStringLiteral("FID"));
    QStringList rows;
    for (t.First(); !t.Eof(); t.Next())
        rows << QStringLiteral("%1:%2:%3").arg(t.FieldByName(QStringLiteral("FID")).AsInteger())
                    .arg(t.FieldByName(QStringLiteral("FTstNr")).AsInteger())
                    .arg(t.FieldByName(QStringLiteral("FBem")).AsString());
    return rows;
}

// Appends and posts each row in turn, so entry order is FID 0 to 4; FTstName, FKZWert and FBem
// stay unset.
void Fill(TClientDataSet &ds) {
    for (const Row &r : Rows) {
        ds.Append();
        ds.FieldByName(QStringLiteral("FID")).SetAsInteger(r.id);
        ds.FieldByName(QStringLiteral("FDtm")).SetAsDateTime(Base().addSecs(r.minutes * 60));
        ds.FieldByName(QStringLiteral("FTstNr")).SetAsInteger(r.tst);
        ds.FieldByName(QStringLiteral("FTP1")).SetAsInteger(r.tp1);
        ds.FieldByName(QStringLiteral("FTPSchalt1")).SetAsBoolean(r.sw);
        ds.FieldByName(QStringLiteral("FTZt")).SetAsInteger(r.tzt);
        ds.Post();
    }
}

// The FID values of the visible records in cursor order.
QList<int> Walk(TClientDataSet &ds) {
    QList<int> ids;
    // Reads the field as "fid" in lower case, which works because field names match in any case.
    for (ds.First(); !ds.Eof(); ds.Next()) ids << ds.FieldByName(QStringLiteral("fid")).AsInteger();
    return ids;
}

} // namespace

class TstTableEngine : public QObject {
    Q_OBJECT

    std::unique_ptr<TClientDataSet> ds;

private slots:
    // Each test gets a new table with the five rows, so cursor, filter, index and file name never
    // carry over.
    void init() {
        ds = std::make_unique<TClientDataSet>();
        Define(*ds);
        ds->CreateDataSet();
        Fill(*ds);
    }

    void filterTextsSelectMatchingRecords_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("kind only") << "(FTstNr = 2)" << QList<int>{0, 1, 3, 4};
        // Boolean true is written -1, so this filter keeps FID 0 and 4 and drops FID 1; extra
        // blanks inside and between parts are ignored.
        QTest::newRow("kind and setting, two blanks between parts")
            << "(FTstNr = 2) and ( FTP1 = 5 )  and ( FTPSchalt1 = -1 ) " << QList<int>{0, 4};
        QTest::newRow("boolean false is 0") << "(FTstNr = 2) and ( FTPSchalt1 = 0 ) " << QList<int>{1};
        // Parts may touch without blanks, and AND and column names match in any case: kind 2 with
        // time 240 keeps FID 0, 1 and 4 and drops FID 3 with 120.
        QTest::newRow("no blanks, upper-case AND, lower-case column") << "(ftstnr=2)AND(FTZT=240)" << QList<int>{0, 1, 4};
        QTest::newRow("negative number") << "( FTZt = -1 )" << QList<int>{2};
        QTest::newRow("blank text passes all") << "   " << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("no match") << "(FTstNr = 9)" << QList<int>{};
    }
    // RecordCount counts only visible records while the filter is on, and all five again once it
    // is off.
    void filterTextsSelectMatchingRecords() {
        QFETCH(QString, filter);
        QFETCH(QList<int>, ids);
        ds->SetFilter(filter);
        ds->SetFiltered(true);
        QCOMPARE(Walk(*ds), ids);
        QCOMPARE(ds->RecordCount(), ids.size());
        ds->SetFiltered(false);
        QCOMPARE(ds->RecordCount(), 5);
    }

    // Each text breaks the accepted form in one way. Parts must be in parentheses and joined only
    // by and. Each part names a stored integer or boolean column, compares with = and gives an
    // unquoted whole number within 32 bits; booleans take only -1 and 0.
    void filterTextsOutsideTheFormAreRejected_data() {
        QTest::addColumn<QString>("filter");
        QTest::newRow("injection") << "1); DROP TABLE x; --";
        QTest::newRow("injection after a valid part") << "(FTstNr = 1); DROP TABLE x; --";
        QTest::newRow("no parentheses") << "FTstNr = 2";
        QTest::newRow("unclosed") << "(FTstNr = 2";
        QTest::newRow("or") << "(FTstNr = 2) or (FTP1 = 5)";
        QTest::newRow("dangling and") << "(FTstNr = 2) and";
        QTest::newRow("unknown column") << "(FNope = 2)";
        QTest::newRow("string column") << "(FTstName = 2)";
        QTest::newRow("float column") << "(FKZWert = 2)";
        QTest::newRow("calculated column") << "(FMaxAnz = 2)";
        QTest::newRow("quoted value") << "(FTstNr = '2')";
        QTest::newRow("fraction") << "(FTstNr = 2.5)";
        QTest::newRow("beyond 32 bits") << "(FTstNr = 4294967298)";
        QTest::newRow("boolean other than -1/0") << "(FTPSchalt1 = 1)";
        QTest::newRow("comparison other than =") << "(FTstNr > 2)";
    }
    void filterTextsOutsideTheFormAreRejected() {
        QFETCH(QString, filter);
        ds->SetFilter(QStringLiteral("(FTstNr = 3)"));
        ds->SetFiltered(true);
        // With filtering on, a bad text is rejected at once, and the last good filter stays in
        // force, both as text and in what is visible.
        QVERIFY_THROWS_EXCEPTION(EKogError, ds->SetFilter(filter));
        // The previous filter stays in force.
        QCOMPARE(ds->Filter(), QStringLiteral("(FTstNr = 3)"));
        QCOMPARE(Walk(*ds), QList<int>{2});
        // Switching on a stored bad text is rejected as well.
        ds->SetFiltered(false);
        // With filtering off the text is stored unchecked; switching filtering on then fails and
        // leaves the table unfiltered.
        ds->SetFilter(filter);
        QVERIFY_THROWS_EXCEPTION(EKogError, ds->SetFiltered(true));
        QVERIFY(!ds->Filtered());
        QCOMPARE(ds->RecordCount(), 5);
    }

    void orderFollowsIndexFieldNamesAndIndexDefs() {
        // With no index, records come in entry order.
        QCOMPARE(Walk(*ds), (QList<int>{0, 1, 2, 3, 4}));
        ds->SetIndexFieldNames(QStringLiteral("FDTM"));
        // Minutes 30, 10, 20, 40, 0 for FID 0 to 4 sort up to 4, 1, 2, 0, 3; the field name
        // matches in any case.
        QCOMPARE(Walk(*ds), (QList<int>{4, 1, 2, 0, 3}));
        ds->AddIndexDef(QStringLiteral("byDateDown"), QStringLiteral("FDtm"), true);
        ds->AddIndexDef(QStringLiteral("byKindTime"), QStringLiteral("FTstNr;FTZt"), false);
        // Choosing a named index clears IndexFieldNames, so only one ordering applies; descending
        // by time gives 3, 0, 2, 1, 4.
        ds->SetIndexName(QStringLiteral("byDateDown"));
        QVERIFY(ds->IndexFieldNames().isEmpty());
        QCOMPARE(Walk(*ds), (QList<int>{3, 0, 2, 1, 4}));
        // Equal keys keep the order of entry.
        ds->SetIndexName(QStringLiteral("BYKINDTIME"));
        // Kind then time gives FID 3 (kind 2, time 120) first, then 0, 1, 4 (kind 2, time 240) in
        // entry order, then FID 2 (kind 3).
        QCOMPARE(Walk(*ds), (QList<int>{3, 0, 1, 4, 2}));
        QVERIFY_THROWS_EXCEPTION(EKogError, ds->SetIndexName(QStringLiteral("nope")));
        QVERIFY_THROWS_EXCEPTION(EKogError, ds->SetIndexFieldNames(QStringLiteral("FNope")));
    }

    void postedRecordTakesItsSortedPlaceAndStaysCurrent() {
        ds->SetIndexFieldNames(QStringLiteral("FDtm"));
        QVERIFY(ds->Locate(QStringLiteral("FID"), 4)); // earliest
        ds->Edit();
        // Moving FID 4 from minute 0 to 25 places it between FID 2 at 20 and FID 0 at 30.
        ds->FieldByName(QStringLiteral("FDtm")).SetAsDateTime(Base().addSecs(25 * 60));
        ds->Post();
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 4);
        // RecNo counts from 0, so the third place gives 2; the cursor follows the posted record to
        // its new place.
        QCOMPARE(ds->RecNo(), 2);
        QCOMPARE(Walk(*ds), (QList<int>{1, 2, 4, 0, 3}));
    }

    void deleteMovesToFollowingRecordAndEndsAtEof() {
        QVERIFY(ds->Locate(QStringLiteral("FID"), 1));
        // Deleting moves the cursor to the record that followed, here FID 2 after FID 1.
        ds->Delete();
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 2);
        ds->Last();
        // Deleting the last record sets Eof, while the fields read from the record now last, FID
        // 3.
        ds->Delete();
        QVERIFY(ds->Eof());
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 3);
        // The usual delete-or-next walk removes exactly the matching records.
        ds->First();
        // Delete already steps on, so Next runs only when nothing was deleted; of FID 0, 2 and 3
        // left, the two kind-2 records go.
        while (!ds->Eof()) {
            if (ds->FieldByName(QStringLiteral("FTstNr")).AsInteger() == 2) ds->Delete();
            else ds->Next();
        }
        QCOMPARE(Walk(*ds), QList<int>{2});
        // Modified stays set until the changes are saved.
        QVERIFY(ds->Modified());
    }

    void editingRulesAndErrors() {
        ds->First();
        // Fields cannot be written in browse state; Edit or Append must come first.
        QVERIFY_THROWS_EXCEPTION(EKogError, ds->FieldByName(QStringLiteral("FTP1")).SetAsInteger(1));
        QVERIFY_THROWS_EXCEPTION(EKogError, ds->FieldByName(QStringLiteral("FUnknown")));
        ds->Append();
        QCOMPARE(ds->State(), dsInsert);
        // Strings are cut to the declared size: the 13 characters shrink to 10.
        ds->FieldByName(QStringLiteral("ftstname")).SetAsString(QStringLiteral("0123456789abc"));
        QCOMPARE(ds->FieldByName(QStringLiteral("FTstName")).AsString(), QStringLiteral("0123456789"));
        // A new record starts with null fields, and text that is not a number cannot go into an
        // integer field.
        QVERIFY(ds->FieldByName(QStringLiteral("FID")).IsNull());
        QVERIFY_THROWS_EXCEPTION(EKogError, ds->FieldByName(QStringLiteral("FID")).SetAsString(QStringLiteral("x")));
        // Cancel drops the new record and returns to the record that was current before Append,
        // FID 0.
        ds->Cancel();
        QCOMPARE(ds->State(), dsBrowse);
        QCOMPARE(ds->RecordCount(), 5);
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 0);

        // A table whose fields are declared but which was never created or opened rejects reading,
        // moving and appending.
        TClientDataSet closed;
        Define(closed);
        QVERIFY_THROWS_EXCEPTION(EKogError, closed.First());
        QVERIFY_THROWS_EXCEPTION(EKogError, closed.RecordCount());
        QVERIFY_THROWS_EXCEPTION(EKogError, closed.FieldByName(QStringLiteral("FID")).AsInteger());
        QVERIFY_THROWS_EXCEPTION(EKogError, closed.Append());
    }

    void calculatedValuesLiveOnlyWhileEditing() {
        ds->First();
        ds->Edit();
        // A calculated field can be written while editing, but the value is not stored, so it
        // reads null after Post.
        ds->FieldByName(QStringLiteral("FMaxAnz")).SetAsInteger(17);
        QCOMPARE(ds->FieldByName(QStringLiteral("FMaxAnz")).AsInteger(), 17);
        ds->Post();
        QVERIFY(ds->FieldByName(QStringLiteral("FMaxAnz")).IsNull());
        // With OnCalcFields set, reading after moving to the last record gives FID 4 times 10,
        // which is 40.
        ds->OnCalcFields = [](TClientDataSet &t) {
            t.FieldByName(QStringLiteral("FMaxAnz")).SetAsInteger(t.FieldByName(QStringLiteral("FID")).AsInteger() * 10);
        };
        ds->Last();
        QCOMPARE(ds->FieldByName(QStringLiteral("FMaxAnz")).AsInteger(), 40);
    }

    void lookupShowsColumnOfOtherTable() {
        TClientDataSet areas;
        areas.AddField(QStringLiteral("FID"), ftInteger);
        areas.AddField(QStringLiteral("FBerchIDStr"), ftString, 33);
        areas.CreateDataSet();
        areas.Append();
        areas.FieldByName(QStringLiteral("FID")).SetAsInteger(7);
        areas.FieldByName(QStringLiteral("FBerchIDStr")).SetAsString(QStringLiteral("Physik"));
        areas.Post();
        TClientDataSet words;
        words.AddField(QStringLiteral("FKBerchID"), ftInteger);
        // The lookup takes this table's FKBerchID, finds the areas record whose FID equals it, and
        // shows that record's FBerchIDStr.
        words.AddLookupField(QStringLiteral("FLkUpBerch"), ftString, 11, &areas, QStringLiteral("FKBerchID"),
                             QStringLiteral("FID"), QStringLiteral("FBerchIDStr"));
        words.CreateDataSet();
        words.Append();
        words.FieldByName(QStringLiteral("FKBerchID")).SetAsInteger(7);
        // The lookup resolves during the insert, before Post.
        QCOMPARE(words.FieldByName(QStringLiteral("FLkUpBerch")).AsString(), QStringLiteral("Physik"));
        words.Post();
        QCOMPARE(words.FieldByName(QStringLiteral("FLkUpBerch")).AsString(), QStringLiteral("Physik"));
        // Column 1 is the lookup field, the second field declared, so a read by row and column
        // gives the same value.
        QCOMPARE(words.ValueAt(0, 1).toString(), QStringLiteral("Physik"));
        words.Edit();
        words.FieldByName(QStringLiteral("FKBerchID")).SetAsInteger(8);
        // A key with no match gives null, and the lookup field itself cannot be written.
        QVERIFY(words.FieldByName(QStringLiteral("FLkUpBerch")).IsNull());
        QVERIFY_THROWS_EXCEPTION(EKogError, words.FieldByName(QStringLiteral("FLkUpBerch")).SetAsString(QStringLiteral("x")));
    }

    void locateFindsFirstVisibleMatchOnly() {
        ds->Last();
        // Locate searches from the first record in the current order, not from the cursor: called
        // from the last record it still finds FID 0.
        QVERIFY(ds->Locate(QStringLiteral("ftp1"), 5));
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 0);
        // Date-time values match as well: minute 40 is FID 3.
        QVERIFY(ds->Locate(QStringLiteral("FDtm"), Base().addSecs(40 * 60)));
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 3);
        ds->SetFilter(QStringLiteral("(FTstNr = 2)"));
        ds->SetFiltered(true);
        ds->Last();
        QVERIFY(!ds->Locate(QStringLiteral("FID"), 2)); // hidden by the filter
        // A failed Locate leaves the cursor where it was, on FID 4, the last visible record.
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 4);
    }

    void bookmarkSurvivesResortAndDiesWithItsRecord() {
        QVERIFY(ds->Locate(QStringLiteral("FID"), 2));
        const TBookmark b = ds->GetBookmark();
        // The bookmark names the record, not its place: sorted by time, FID 2 sits at place 2 of
        // 4, 1, 2, 0, 3 and is found again.
        ds->SetIndexFieldNames(QStringLiteral("FDtm"));
        ds->First();
        ds->GotoBookmark(b);
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 2);
        QCOMPARE(ds->RecNo(), 2);
        ds->Delete();
        // Once its record is deleted the bookmark is invalid, and going to it raises EKogError.
        QVERIFY(!ds->BookmarkValid(b));
        QVERIFY_THROWS_EXCEPTION(EKogError, ds->GotoBookmark(b));
    }

    // Storing or deleting a record writes that record only: the file stays
    // the same file (no whole rewrite), and reading it back gives the table.
    void changedRecordsReachTheFileInPlace() {
        // SaveToFile writes the table whole and fixes the reference inode; 0 would mean stat
        // failed.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.dat"));
        ds->SetFileName(file);
        ds->SaveToFile();
        const quint64 inode = Inode(file);
        QVERIFY(inode != 0);

        QVERIFY(ds->Locate(QStringLiteral("FID"), 2));
        ds->Edit();
        ds->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(9);
        // The memo holds a semicolon and quotes and must read back unchanged.
        ds->FieldByName(QStringLiteral("FBem")).SetAsString(QStringLiteral("geändert; \"x\""));
        ds->Post();
        QVERIFY(ds->Locate(QStringLiteral("FID"), 0));
        ds->Delete();
        ds->Append();
        ds->FieldByName(QStringLiteral("FID")).SetAsInteger(5);
        ds->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(7);
        ds->Post();
        ds->Append(); // added and deleted again before the write: never reaches the file
        ds->FieldByName(QStringLiteral("FID")).SetAsInteger(6);
        ds->Post();
        // Delete removes the current record, which after Post is the just-posted FID 6.
        ds->Delete();
        QVERIFY(ds->Modified());
        ds->SaveChangesToFile();
        QVERIFY(!ds->Modified());
        QCOMPARE(Inode(file), inode);
        // FID 0 is gone, FID 2 carries its new kind and memo, FID 5 is added and FID 6 never
        // appears; an unset memo gives an empty third part.
        const QStringList expected{"1:2:", "2:9:geändert; \"x\"", "3:2:", "4:2:", "5:7:"};
        QCOMPARE(FileContent(file), expected);

        // The numbers the file gave the new record hold for the next change.
        QVERIFY(ds->Locate(QStringLiteral("FID"), 5));
        ds->Edit();
        ds->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(8);
        ds->Post();
        ds->SaveChangesToFile();
        QCOMPARE(Inode(file), inode);
        QCOMPARE(FileContent(file).last(), QStringLiteral("5:8:"));

        // A table loaded from the file goes on writing in place.
        TClientDataSet loaded;
        Define(loaded);
        loaded.SetFileName(file);
        loaded.Open();
        QVERIFY(loaded.Locate(QStringLiteral("FID"), 1));
        loaded.Delete();
        loaded.SaveChangesToFile();
        QCOMPARE(Inode(file), inode);
        // Five records less FID 1 leaves four.
        QCOMPARE(FileContent(file).size(), 4);
    }

    // Where the file does not mirror the table, the table is written whole.
    void changesFallBackToAWholeWrite() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.dat"));
        ds->SetFileName(file);
        ds->SaveChangesToFile(); // never written: whole
        QCOMPARE(FileContent(file).size(), 5);

        QVERIFY(QFile::remove(file)); // gone behind the table's back
        ds->Last();
        ds->Delete();
        // With no file left to change, the save writes the whole table again, now 4 records.
        ds->SaveChangesToFile();
        QCOMPARE(FileContent(file).size(), 4);

        // The journal cannot be made: the changes go in by a whole write.
        QVERIFY(QDir().mkpath(file + QStringLiteral("-journal/blocker")));
        const quint64 inode = Inode(file);
        ds->Last();
        ds->Delete();
        ds->SaveChangesToFile();
        // A whole write puts a new file in place, so the inode changes.
        QVERIFY(Inode(file) != inode);
        QVERIFY(QDir(file + QStringLiteral("-journal")).removeRecursively());
        QCOMPARE(FileContent(file).size(), 3);

        // Neither way works: the error reaches the caller, the table keeps its rows.
        QVERIFY(QDir().mkpath(file + QStringLiteral("-journal/blocker")));
        // A directory at the .tmp path as well blocks the whole write too.
        QVERIFY(QDir().mkpath(file + QStringLiteral(".tmp/blocker")));
        ds->Last();
        ds->Delete();
        QVERIFY_THROWS_EXCEPTION(EKogTableFileError, ds->SaveChangesToFile());
        // The failed save keeps the in-memory deletion and Modified, so 3 records less 1 leaves 2
        // still waiting to be written.
        QVERIFY(ds->Modified());
        QCOMPARE(ds->RecordCount(), 2);
        QVERIFY(QDir(file + QStringLiteral("-journal")).removeRecursively());
        QVERIFY(QDir(file + QStringLiteral(".tmp")).removeRecursively());
        // With the paths cleared, the same pending change goes in and leaves 2 records in the
        // file.
        ds->SaveChangesToFile();
        QCOMPARE(FileContent(file).size(), 2);
    }

    void disabledControlsGetOneResetAfterwards() {
        QSignalSpy reset(ds.get(), &TClientDataSet::DataSetReset);
        QSignalSpy inserted(ds.get(), &TClientDataSet::RowInserted);
        QSignalSpy removed(ds.get(), &TClientDataSet::RowRemoved);
        QSignalSpy current(ds.get(), &TClientDataSet::CurrentRowChanged);
        QSignalSpy state(ds.get(), &TClientDataSet::StateChanged);
        // DisableControls nests, so two calls need two EnableControls before signals flow again.
        ds->DisableControls();
        ds->DisableControls();
        ds->Append();
        ds->FieldByName(QStringLiteral("FID")).SetAsInteger(9);
        ds->Post();
        ds->First();
        ds->Delete();
        ds->SetIndexFieldNames(QStringLiteral("FDtm"));
        ds->EnableControls();
        // After the first EnableControls one level is still disabled, so nothing is sent.
        QCOMPARE(reset.count() + inserted.count() + removed.count() + current.count() + state.count(), 0);
        ds->EnableControls();
        // The last EnableControls sends one DataSetReset for all changes made meanwhile and none
        // of the per-row signals.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(inserted.count() + removed.count() + current.count() + state.count(), 0);

        // Enabled again: a posted record reports its place in the view.
        ds->Append();
        ds->FieldByName(QStringLiteral("FDtm")).SetAsDateTime(Base().addSecs(15 * 60));
        ds->Post();
        QCOMPARE(inserted.count(), 1);
        // RowInserted carries the record's place in the current view, which equals RecNo after
        // Post.
        QCOMPARE(inserted.at(0).at(0).toInt(), ds->RecNo());
        // FID was never set on this record, so it stays null.
        QVERIFY(ds->FieldByName(QStringLiteral("FID")).IsNull());
    }
};

// No widgets are used, so no GUI application is created.
QTEST_GUILESS_MAIN(TstTableEngine)
#include "tst_table_engine.moc"
