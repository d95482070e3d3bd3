/*
 * Tests TStringList and TVELStringList: how each insert mode normalises strings on every way in
 * and when the mode changes, case-insensitive search, sorted lists with their duplicate rules,
 * error throws that leave the list and its update count as they were, and the OnChange count of
 * bulk additions. Several tests build the list with a fixed order of calls and then check both the
 * strings and the indices of their attached objects.
 */
#include "kog_error.h"
#include "string_list.h"

#include <QtTest>

using namespace kog;
using Mode = TVELStringListInsertMode;

// Registering the enum lets it serve as a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(kog::TVELStringListInsertMode)

class TstStringList : public QObject {
    Q_OBJECT
private slots:
    void everyWayInNormalisesByMode_data();
    void everyWayInNormalisesByMode();
    void trimUpperListFindsSearchWithTrailingBlank();
    void switchingModeNormalisesStoredStringsAsciiOnly_data();
    void switchingModeNormalisesStoredStringsAsciiOnly();
    void addUniqueSkipsNormalisedDuplicate();
    void searchIgnoresCase();
    void sortedListKeepsOrderAndFindsFirstMatch();
    void noDuplicatesDropsLaterAdditions();
    void duplicateErrorThrowsAndLeavesListUnchanged();
    void sortedListRejectsPositionalChanges();
    void modeSwitchOnSortedListRestoresOrderAndUniqueness();
    void append2AllAddsSuffixAndLineNumber();
    void addStringsKeepsObjectsAndSignalsChangeOnce();
    void addStringsOfItselfDoublesTheList();
    void indexOutOfRangeThrows();
};

void TstStringList::everyWayInNormalisesByMode_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("expected");
    // slimUpper changes only the ASCII letters, so ä stays lower case; slimTrimUpper also strips
    // the outer blanks but keeps the inner tab.
    QTest::newRow("none keeps") << Mode::slimNone << QStringLiteral(" ab\tä ");
    QTest::newRow("upper ascii only") << Mode::slimUpper << QStringLiteral(" AB\tä ");
    QTest::newRow("trim upper") << Mode::slimTrimUpper << QStringLiteral("AB\tä");
    QTest::newRow("trim has no behaviour") << Mode::slimTrim << QStringLiteral(" ab\tä ");
}

void TstStringList::everyWayInNormalisesByMode() {
    QFETCH(Mode, mode);
    QFETCH(QString, expected);
    const QString raw = QStringLiteral(" ab\tä ");
    TStringList plain;
    plain.Add(raw);

    TVELStringList l;
    l.SetInsertMode(mode);
    l.Add(raw);
    // The row's mode must hold for each path in: Add, AddObject, Insert, InsertObject, AddStrings
    // and SetStrings.
    int obj = 0;
    l.AddObject(raw, &obj);
    l.Insert(0, raw);
    l.InsertObject(1, raw, &obj);
    l.AddStrings(plain);
    l.Add(QStringLiteral("x"));
    // The list is then [Insert, InsertObject, Add, AddObject, AddStrings, x], and SetStrings
    // replaces x, leaving six entries with the objects at indices 1 and 3.
    l.SetStrings(5, raw);
    QCOMPARE(l.Count(), 6);
    for (int i = 0; i < l.Count(); ++i) QCOMPARE(l[i], expected);
    QCOMPARE(l.Objects(1), &obj);
    QCOMPARE(l.Objects(3), &obj);
}

void TstStringList::trimUpperListFindsSearchWithTrailingBlank() {
    TVELStringList l;
    l.SetToTrimUpperCase();
    l.Add(QStringLiteral(" abc "));
    QCOMPARE(l[0], QStringLiteral("ABC"));
    // The search string is normalised too: "abc " becomes "ABC".
    QCOMPARE(l.IndexOf(QStringLiteral("abc ")), 0);
}

void TstStringList::switchingModeNormalisesStoredStringsAsciiOnly_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("upper") << Mode::slimUpper << QStringLiteral(" äB ");
    QTest::newRow("trim upper") << Mode::slimTrimUpper << QStringLiteral("äB");
}

void TstStringList::switchingModeNormalisesStoredStringsAsciiOnly() {
    QFETCH(Mode, mode);
    QFETCH(QString, expected);
    TVELStringList l;
    l.Add(QStringLiteral(" äb "));
    // Changing the mode rewrites the strings already stored.
    l.SetInsertMode(mode);
    QCOMPARE(l[0], expected);
}

void TstStringList::addUniqueSkipsNormalisedDuplicate() {
    TVELStringList l;
    l.SetToUpperCase();
    QVERIFY(l.AddUnique(QStringLiteral("ABC")));
    // AddUnique compares after normalising, so "abc" matches the stored "ABC" and is refused.
    QVERIFY(!l.AddUnique(QStringLiteral("abc")));
    QVERIFY(l.AddUnique(QStringLiteral("abd")));
    QCOMPARE(l.ToStringList(), QStringList({"ABC", "ABD"}));
}

void TstStringList::searchIgnoresCase() {
    TVELStringList l;
    l.Add(QStringLiteral("Haus"));
    l.Add(QStringLiteral("Äpfel"));
    QCOMPARE(l.IndexOf(QStringLiteral("HAUS")), 0);
    QCOMPARE(l.IndexOf(QStringLiteral("äPFEL")), 1);
    // In the default mode blanks count, so "Haus " does not match.
    QCOMPARE(l.IndexOf(QStringLiteral("Haus ")), -1);
}

void TstStringList::sortedListKeepsOrderAndFindsFirstMatch() {
    TStringList l;
    l.SetDuplicates(TDuplicates::dupAccept);
    for (const char *s : {"d", "B", "a", "c", "b"}) l.Add(QString::fromLatin1(s));
    l.SetSorted(true);
    // Sorting ignores case, and B, added before b, stays ahead of it.
    QCOMPARE(l.ToStringList(), QStringList({"a", "B", "b", "c", "d"}));
    // With a,B,b,c,d sorted, "bb" goes in after both b entries, at index 3.
    QCOMPARE(l.Add(QStringLiteral("bb")), 3);
    int idx = -1;
    QVERIFY(l.Find(QStringLiteral("b"), idx));
    QCOMPARE(idx, 1);
    QVERIFY(!l.Find(QStringLiteral("ca"), idx));
    // A failed Find leaves idx at the insertion point: "ca" would go after "c", at index 5.
    QCOMPARE(idx, 5);
    QCOMPARE(l.IndexOf(QStringLiteral("D")), 5);
}

void TstStringList::noDuplicatesDropsLaterAdditions() {
    TVELStringList l;
    l.Add(QStringLiteral("zwei"));
    l.Add(QStringLiteral("eins"));
    l.SetNoDuplicates();
    // SetNoDuplicates also sorts the list.
    QVERIFY(l.Sorted());
    // The duplicate "ZWEI" is not added; Add returns the index of the existing "zwei".
    QCOMPARE(l.Add(QStringLiteral("ZWEI")), 1);
    QCOMPARE(l.ToStringList(), QStringList({"eins", "zwei"}));
}

void TstStringList::duplicateErrorThrowsAndLeavesListUnchanged() {
    TStringList l;
    l.SetSorted(true);
    l.SetDuplicates(TDuplicates::dupError);
    l.Add(QStringLiteral("a"));
    QVERIFY_THROWS_EXCEPTION(EKogError, l.Add(QStringLiteral("A")));
    QCOMPARE(l.Count(), 1);
    // A failing AddStrings must not leave the update bracket open.
    int changes = 0;
    l.OnChange = [&changes] { ++changes; };
    TStringList src;
    src.Add(QStringLiteral("b"));
    src.Add(QStringLiteral("a"));
    // "b" is accepted before "a" throws; the test expects UpdateCount back at 0 and exactly one
    // OnChange.
    QVERIFY_THROWS_EXCEPTION(EKogError, l.AddStrings(src));
    QCOMPARE(l.UpdateCount(), 0);
    QCOMPARE(changes, 1);
}

void TstStringList::sortedListRejectsPositionalChanges() {
    TStringList l;
    l.Add(QStringLiteral("b"));
    l.Add(QStringLiteral("a"));
    l.SetSorted(true);
    // Each positional change on a sorted list throws and leaves the order a, b as it was.
    QVERIFY_THROWS_EXCEPTION(EKogError, l.Insert(0, QStringLiteral("z")));
    QVERIFY_THROWS_EXCEPTION(EKogError, l.Exchange(0, 1));
    QVERIFY_THROWS_EXCEPTION(EKogError, l.SetStrings(0, QStringLiteral("z")));
    QCOMPARE(l.ToStringList(), QStringList({"a", "b"}));
}

void TstStringList::modeSwitchOnSortedListRestoresOrderAndUniqueness() {
    // Trimming can change the order of a sorted list and make entries equal;
    // the list stays sorted and free of duplicates.
    TVELStringList l;
    l.SetNoDuplicates();
    for (const char *s : {" c", "b", "c"}) l.Add(QString::fromLatin1(s));
    QCOMPARE(l.ToStringList(), QStringList({" c", "b", "c"}));
    l.SetToTrimUpperCase();
    // Trimming turns " c" into "C", equal to the later "c", so one of them is dropped, and the new
    // order puts B first.
    QCOMPARE(l.ToStringList(), QStringList({"B", "C"}));
    QCOMPARE(l.IndexOf(QStringLiteral("c")), 1);
}

void TstStringList::append2AllAddsSuffixAndLineNumber() {
    TVELStringList l;
    l.Add(QStringLiteral("a"));
    l.Add(QStringLiteral("b"));
    // The copy is taken before the first Append2All, so both calls start from a and b.
    TVELStringList m = l;
    // With true, each line also gets its index after the suffix.
    l.Append2All(QStringLiteral("_"), true);
    QCOMPARE(l.ToStringList(), QStringList({"a_0", "b_1"}));
    m.Append2All(QStringLiteral("_x"), false);
    QCOMPARE(m.ToStringList(), QStringList({"a_x", "b_x"}));
}

void TstStringList::addStringsKeepsObjectsAndSignalsChangeOnce() {
    int o1 = 1;
    int o2 = 2;
    TStringList src;
    src.AddObject(QStringLiteral("x"), &o1);
    src.AddObject(QStringLiteral("y"), &o2);
    TVELStringList l;
    l.SetToUpperCase();
    int changes = 0;
    l.OnChange = [&changes] { ++changes; };
    l.AddStrings(src);
    QCOMPARE(changes, 1);
    QCOMPARE(l.ToStringList(), QStringList({"X", "Y"}));
    // Each source object moves with its string through the upper-casing.
    QCOMPARE(l.Objects(1), &o2);
    QCOMPARE(l.IndexOfObject(&o1), 0);
}

void TstStringList::addStringsOfItselfDoublesTheList() {
    TVELStringList l;
    l.Add(QStringLiteral("a"));
    l.Add(QStringLiteral("b"));
    // Adding a list to itself appends its two original entries once.
    l.AddStrings(l);
    QCOMPARE(l.ToStringList(), QStringList({"a", "b", "a", "b"}));
    // Assigning a list to itself keeps its four entries.
    l.Assign(l);
    QCOMPARE(l.Count(), 4);
}

void TstStringList::indexOutOfRangeThrows() {
    TStringList l;
    l.Add(QStringLiteral("a"));
    QVERIFY_THROWS_EXCEPTION(EKogError, l.Strings(1));
    QVERIFY_THROWS_EXCEPTION(EKogError, l.Delete(-1));
    QVERIFY_THROWS_EXCEPTION(EKogError, l.Insert(2, QStringLiteral("b")));
    // Inserting at index Count() is allowed and appends.
    l.Insert(1, QStringLiteral("b"));
    QCOMPARE(l.Count(), 2);
}

QTEST_GUILESS_MAIN(TstStringList)
#include "tst_string_list.moc"
