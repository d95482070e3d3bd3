// The program's table class: numbering, opening on files (short, damaged,
// missing, folder in the way), sort indexes and the leftover filter file.
#include "program_folder.h"
#include "result_dataset.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace kog;

namespace {

// Builds the schema shared by every table in these tests: integers FID and FTstNr, a date-time, a
// string of length 10, a calculated integer FMaxAnz and a memo. The string and memo fields are the
// ones the refusal and sort tests rely on.
void Define(TClientDataSet &ds) {
    ds.AddField(QStringLiteral("FID"), ftInteger);
    ds.AddField(QStringLiteral("FTstNr"), ftInteger);
    ds.AddField(QStringLiteral("FDtm"), ftDateTime);
    ds.AddField(QStringLiteral("FTstName"), ftString, 10);
    ds.AddCalcField(QStringLiteral("FMaxAnz"), ftInteger);
    ds.AddField(QStringLiteral("FBem"), ftMemo);
}

// Appends a row with only FID and FTstNr set and posts it at once; every other field stays empty.
void AddRow(TClientDataSet &ds, int id, int tst) {
    ds.Append();
    ds.FieldByName(QStringLiteral("FID")).SetAsInteger(id);
    ds.FieldByName(QStringLiteral("FTstNr")).SetAsInteger(tst);
    ds.Post();
}

// Returns the text of the EKogError that f throws, or "<no error>" when f returns normally;
// exceptions of any other type pass on to the test.
QString ErrorText(const std::function<void()> &f) {
    try {
        f();
    } catch (const EKogError &e) {
        return e.Text();
    }
    return QStringLiteral("<no error>");
}

// QVERIFY and QCOMPARE return from this helper only. The calling test is still marked as failed,
// but it carries on with the next line.
void WriteBytes(const QString &file, const QByteArray &bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TstResultDataset : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // All files live in one temporary folder that lasts as long as the test object, so files from
    // one test can still be there in the next; each test therefore uses its own file name.
    QString Path(const QString &name) const { return dir.filePath(name); }

    // The table is defined but not yet created; each test calls CreateDataSet or
    // CreateOpenOnFileEx itself. IDFieldName tells AppendMax which field to number.
    std::unique_ptr<TVELClientDataSet> NewTable() {
        auto ds = std::make_unique<TVELClientDataSet>();
        Define(*ds);
        ds->IDFieldName = QStringLiteral("FID");
        return ds;
    }

private slots:
    void appendMaxNumbersFromZeroOnEmptyTable() {
        auto ds = NewTable();
        ds->CreateDataSet();
        // AppendMaxLock starts out set, as appendMaxRefusals shows, so it must be cleared before
        // AppendMax numbers anything.
        ds->AppendMaxLock = false;
        QCOMPARE(ds->AppendMax(true), 0);
        QCOMPARE(ds->State(), dsInsert);
        ds->Post();
        QCOMPARE(ds->AppendMax(true), 1);
        ds->Post();
        QCOMPARE(ds->GetMax(QStringLiteral("FTstNr"), false, false), 1); // empty values read as 0
        TVELClientDataSet empty;
        Define(empty);
        empty.CreateDataSet();
        // This is the value GetMax gives on an empty table when both flags are false.
        QCOMPARE(empty.GetMax(QStringLiteral("FID"), false, false), -2147483646);
    }

    // The rows carry IDs 1, 7 and 2, and the filter keeps 1 and 2. With the filter honoured,
    // GetMax gives 2 + 1 = 3; over the whole table it gives 7 + 1 = 8. AppendMax, given the field
    // name in lower case, also numbers over the whole table.
    void appendMaxNumbersOverWholeTableUnderFilter() {
        auto ds = NewTable();
        ds->CreateDataSet();
        AddRow(*ds, 1, 2);
        AddRow(*ds, 7, 5);
        AddRow(*ds, 2, 2);
        ds->SetFilter(QStringLiteral("(FTstNr = 2)"));
        ds->SetFiltered(true);
        QCOMPARE(ds->GetMax(QStringLiteral("FID"), true, true), 3);
        QCOMPARE(ds->GetMax(QStringLiteral("FID"), true, false), 8);
        ds->AppendMaxLock = false;
        QCOMPARE(ds->AppendMax(QStringLiteral("fid"), true), 8);
        ds->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(2);
        ds->Post();
        QVERIFY(ds->Filtered());
        // The new row has FTstNr 2, so it passes the filter and the filtered count grows from 2 to
        // 3.
        QCOMPARE(ds->FilterRecordCount(), 3);
    }

    void appendMaxRefusals() {
        auto ds = NewTable();
        ds->CreateDataSet();
        // With the lock still set, AppendMax throws before it appends: the state stays dsBrowse
        // and no row is added.
        QCOMPARE(ErrorText([&] { ds->AppendMax(true); }), QStringLiteral("AppendMaxLock"));
        QCOMPARE(ds->State(), dsBrowse);
        QCOMPARE(ds->RecordCount(), 0);
        ds->AppendMaxLock = false;
        ds->IDFieldName.clear();
        QCOMPARE(ErrorText([&] { ds->AppendMax(true); }), QStringLiteral("Kein gültiger ID-Feldnamen gefunden!"));
        QCOMPARE(ErrorText([&] { ds->GetMax(QStringLiteral("FTstName"), true, false); }), QStringLiteral("Ungültiger Feldtyp"));
        TVELClientDataSet closed;
        Define(closed);
        QCOMPARE(ErrorText([&] { closed.GetMax(QStringLiteral("FID"), true, false); }), QStringLiteral("Dataset not aktive!"));
    }

    // From dsInsert, Set2Edit keeps the insert. From browse, it enters dsEdit. FilterRecordCount
    // leaves the cursor on the second row, FID 1.
    void set2EditKeepsInsertAndFilterCountKeepsPosition() {
        auto ds = NewTable();
        ds->CreateDataSet();
        for (int i = 0; i < 4; ++i) AddRow(*ds, i, i % 2);
        ds->First();
        ds->Next();
        QCOMPARE(ds->FilterRecordCount(), 4);
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 1);
        ds->Append();
        ds->Set2Edit();
        QCOMPARE(ds->State(), dsInsert);
        ds->Cancel();
        ds->Set2Edit();
        QCOMPARE(ds->State(), dsEdit);
    }

    void shortFilesAreDiscarded_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("9 bytes") << 9;
    }
    // A file shorter than 10 bytes is not treated as damaged. The open returns an empty name, the
    // file is gone until Close writes the table, and then it exists again.
    void shortFilesAreDiscarded() {
        QFETCH(int, size);
        const QString file = Path(QStringLiteral("short.dat"));
        WriteBytes(file, QByteArray(size, 'x'));
        auto ds = NewTable();
        QVERIFY(ds->CreateOpenOnFileEx(file).isEmpty());
        QVERIFY(ds->Active());
        QCOMPARE(ds->RecordCount(), 0);
        QVERIFY(!QFileInfo::exists(file)); // no file until the table is written
        ds->Close();
        QVERIFY(QFileInfo::exists(file));
    }

    // CreateOpenOnFileEx returns the name the damaged file was moved to: the file name,
    // ".defekt-", 8 digits, a dash, 6 digits and an optional "-n". The table still uses the
    // original name.
    void damagedFileIsKeptBesideAndTableStartsEmpty() {
        // Start-up must go on with an empty table; the unreadable file stays for inspection.
        const QString file = Path(QStringLiteral("c1sys.dat"));
        const QByteArray junk("0123456789 this is no table file");
        // Keeps the junk above the 9-byte size that shortFilesAreDiscarded expects to be
        // discarded, so this file counts as damaged rather than short.
        QCOMPARE(junk.size() >= 10, true);
        QString first;
        for (int round = 0; round < 2; ++round) {
            WriteBytes(file, junk);
            auto ds = NewTable();
            const QString kept = ds->CreateOpenOnFileEx(file);
            QVERIFY(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(file) +
                                       QStringLiteral("\\.defekt-\\d{8}-\\d{6}(-\\d+)?$"))
                        .match(kept)
                        .hasMatch());
            // The second round sets its file aside under a different name than the first, even
            // when both rounds fall in the same second.
            QVERIFY(kept != first);
            first = kept;
            QFile keptFile(kept);
            QVERIFY(keptFile.open(QIODevice::ReadOnly));
            QCOMPARE(keptFile.readAll(), junk);
            QVERIFY(ds->Active());
            QCOMPARE(ds->RecordCount(), 0);
            QCOMPARE(ds->FileName(), file);
            ds->AppendMaxLock = false;
            ds->AppendMax(true);
            ds->Close();
            // After Close has written one row under the original name, reopening reads that row
            // back.
            ds->CreateOpenOnFileEx(file);
            QCOMPARE(ds->RecordCount(), 1);
            ds->Close();
        }
    }

    void folderInPlaceOfFileIsReportedAndLeftAlone() {
        const QString file = Path(QStringLiteral("folder.dat"));
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inner")));
        auto ds = NewTable();
        // A folder under the file name throws EKogTableFileError; the table stays closed and the
        // folder with its contents is left alone.
        QVERIFY_THROWS_EXCEPTION(EKogTableFileError, ds->CreateOpenOnFileEx(file));
        QVERIFY(!ds->Active());
        QVERIFY(QFileInfo(file + QStringLiteral("/inner")).isDir());
    }

    void missingFoldersAreCreated() {
        const QString file = Path(QStringLiteral("a/b/c/c3sys.dat"));
        auto ds = NewTable();
        // Missing parent folders are created on open, but the file itself is written only later.
        QVERIFY(ds->CreateOpenOnFileEx(file).isEmpty());
        QVERIFY(ds->Active());
        QVERIFY(QFileInfo(Path(QStringLiteral("a/b/c"))).isDir());
        QVERIFY(!QFileInfo::exists(file));
        // Opening an open table on the same file again changes nothing.
        AddRow(*ds, 3, 1);
        ds->CreateOpenOnFileEx(file);
        QCOMPARE(ds->RecordCount(), 1);
    }

    // Before CreateSortIndexDefs, a field without an index and the memo field each get their own
    // error. Afterwards each sortable field has an UP and a DWN index; FBem and the calculated
    // FMaxAnz get none.
    void sortIndexesSwitchDescendingFirst() {
        auto ds = NewTable();
        QCOMPARE(ErrorText([&] { ds->SortChangedOrder(QStringLiteral("FDtm")); }), QStringLiteral("Index nicht gefunden!"));
        QCOMPARE(ErrorText([&] { ds->SortChangedOrder(QStringLiteral("FBem")); }), QStringLiteral("Feld nicht sortierbar!"));
        QVERIFY(!ds->ExSortIndexDefs());
        ds->CreateSortIndexDefs();
        QVERIFY(ds->ExSortIndexDefs());
        QStringList names;
        for (const TIndexDef &d : ds->IndexDefs()) names << d.Name;
        QCOMPARE(names, (QStringList{"idxdSrt_FID_UP", "idxdSrt_FID_DWN", "idxdSrt_FTstNr_UP", "idxdSrt_FTstNr_DWN",
                                     "idxdSrt_FDtm_UP", "idxdSrt_FDtm_DWN", "idxdSrt_FTstName_UP", "idxdSrt_FTstName_DWN"}));
        ds->CreateDataSet();
        for (int i = 0; i < 3; ++i) AddRow(*ds, i, 0);
        QCOMPARE(ds->GetSortDirection(QStringLiteral("FID")), srtDirNone);
        // The first change on a field picks its descending index, so First lands on FID 2; the
        // next change switches to ascending.
        ds->SortChangedOrder(QStringLiteral("FID"));
        QCOMPARE(ds->IndexName(), QStringLiteral("idxdSrt_FID_DWN"));
        // GetSortDirection reports the direction of the current index for whatever field name it
        // is given, even an unknown one.
        QCOMPARE(ds->GetSortDirection(QStringLiteral("anything")), srtDirDwn);
        ds->First();
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 2);
        ds->SortChangedOrder(QStringLiteral("FID"));
        QCOMPARE(ds->GetSortDirection(QStringLiteral("FID")), srtDirUp);
        ds->First();
        QCOMPARE(ds->FieldByName(QStringLiteral("FID")).AsInteger(), 0);
    }

    // Constructing a TVELTimeFilter removes the leftover file, and a missing file is fine too. A
    // folder under that name makes the constructor throw, and the folder is removed afterwards so
    // that later runs are not blocked.
    void timeFilterRemovesLeftoverFile() {
        const QString leftover = TVELTimeFilter::LeftoverFileName();
        QCOMPARE(leftover, ProgramUserFolder() + QStringLiteral("VELPDCD1.DAT"));
        WriteBytes(leftover, "old");
        TVELTimeFilter filter;
        QVERIFY(!QFileInfo::exists(leftover));
        TVELTimeFilter again; // nothing to remove is fine
        QVERIFY(QDir().mkpath(leftover));
        QCOMPARE(ErrorText([] { TVELTimeFilter blocked; }), QStringLiteral("DefFltrFileDelError CreateFilter82739"));
        QVERIFY(QDir(leftover).removeRecursively());
    }
};

// Runs without a GUI application object, since no widget is created here.
QTEST_GUILESS_MAIN(TstResultDataset)
#include "tst_result_dataset.moc"
