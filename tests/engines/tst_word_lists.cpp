#include "kog_error.h"
#include "vocabulary_processor.h"
#include "word_lists.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <QtTest>

using namespace kog;

Q_DECLARE_METATYPE(TVELKOGWortArt)

namespace {
const TVELKOGWortArt ListKinds[] = {waObj, waName, waVok};

QStringList Sublist(TVELKOGWortArt Art, int ListNo) {
    QStringList l;
    for (int i = 0; i < GetWortListenLaenge(Art); ++i) l << GetWortAusListe(Art, ListNo, i);
    return l;
}

// Letters as a German dictionary files them: umlauts as their base vowel, "ß" as "ss".
QString Folded(const QString &s) {
    QString f = s.toLower();
    f.replace(u'ä', u'a').replace(u'ö', u'o').replace(u'ü', u'u').replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return f;
}
} // namespace

class TstWordLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitWortListen(); }

    void everyListHoldsFortyEntries() {
        for (TVELKOGWortArt art : ListKinds) {
            QCOMPARE(GetWortListenLaenge(art), 40);
            for (int list = 0; list < WortListenAnzahl; ++list) {
                const QStringList words = Sublist(art, list);
                QCOMPARE(words.size(), 40);
                for (const QString &w : words) QVERIFY2(!w.isEmpty(), qPrintable(QString::number(list)));
                // Whole entries never repeat, not even where an English side does.
                QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), 40);
            }
        }
    }

    void entriesInOrderAndSpelling_data() {
        QTest::addColumn<TVELKOGWortArt>("art");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::newRow("objects B first") << waObj << 0 << 0 << "Backe";
        QTest::newRow("objects B umlaut") << waObj << 0 << 11 << "Bär";
        QTest::newRow("objects B sharp s") << waObj << 0 << 14 << "Baß";
        QTest::newRow("objects K umlaut") << waObj << 1 << 20 << "Känguruh";
        QTest::newRow("objects K last") << waObj << 1 << 39 << "Kasse";
        QTest::newRow("objects P sharp s") << waObj << 2 << 12 << "Paß";
        QTest::newRow("objects P last") << waObj << 2 << 39 << "Pilz";
        QTest::newRow("objects S last") << waObj << 3 << 39 << "Schiene";
        QTest::newRow("objects S umlaut") << waObj << 3 << 20 << "Säule";
        QTest::newRow("vocabulary phrase first") << waVok << 0 << 0 << "a great number of=viele";
        QTest::newRow("vocabulary blank after semicolon") << waVok << 0 << 2 << "about=umher; um..herum";
        QTest::newRow("vocabulary same English side 1") << waVok << 0 << 17 << "among=unter";
        QTest::newRow("vocabulary same English side 2") << waVok << 0 << 18 << "among=zwischen";
        QTest::newRow("vocabulary kept out of order") << waVok << 0 << 21 << "another=ein anderer;eine andere";
        QTest::newRow("vocabulary star first") << waVok << 0 << 39 << "back=*Rücken;Rückseite";
        QTest::newRow("vocabulary star second") << waVok << 1 << 27 << "crack=Krach;*Riß";
        QTest::newRow("vocabulary sharp s and blank") << waVok << 1 << 28 << "crescent=Halbmond;halbmondförmige Straße";
        QTest::newRow("vocabulary f first") << waVok << 2 << 0 << "fall=Fall;fallen";
        QTest::newRow("vocabulary brackets") << waVok << 2 << 20 << "floor=*(Fuß)Boden;Stockwerk";
        QTest::newRow("vocabulary knife before knee") << waVok << 3 << 19 << "knife=Messer";
        QTest::newRow("vocabulary two stars") << waVok << 3 << 39 << "lock=*(zu)schliessen;*Schloß;Sperre";
    }
    void entriesInOrderAndSpelling() {
        QFETCH(TVELKOGWortArt, art);
        QFETCH(int, list);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QCOMPARE(GetWortAusListe(art, list, index), entry);
    }

    void surnamesAlphabeticalWithinTheirStretch_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Baa to Bad") << 0 << "Baa" << "Bad";
        QTest::newRow("Daa to Däh") << 1 << "Daa" << "Däh";
        QTest::newRow("Eas to Eck") << 2 << "Eas" << "Eck";
        QTest::newRow("Ker to Keu") << 3 << "Ker" << "Keu";
    }
    void surnamesAlphabeticalWithinTheirStretch() {
        QFETCH(int, list);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QCollator german{QLocale(QLocale::German, QLocale::Germany)};
        german.setCaseSensitivity(Qt::CaseInsensitive);
        const QStringList names = Sublist(waName, list);
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names[i];
            QVERIFY2(name.size() >= 3 && name[0].isUpper(), qPrintable(name));
            const QString start = Folded(name.left(3));
            QVERIFY2(start >= Folded(from) && start <= Folded(to), qPrintable(name));
            if (i > 0) QVERIFY2(german.compare(names[i - 1], name) < 0, qPrintable(names[i - 1] + " / " + name));
        }
    }

    // Every vocabulary entry splits into an English side and German meanings;
    // the "*" stays in the list and is gone from every answer.
    void vocabularySplitsAtEqualsAndSemicolon() {
        for (int list = 0; list < WortListenAnzahl; ++list) {
            for (const QString &entry : Sublist(waVok, list)) {
                const auto gleich = entry.indexOf(u'=');
                QVERIFY2(gleich > 0, qPrintable(entry));
                QVERIFY2(!entry.left(gleich).contains(u'*'), qPrintable(entry));
                const QString first = TVELVProc::GetErstBedtg(entry);
                QVERIFY2(!first.isEmpty() && !first.contains(u'*') && !first.contains(u';'), qPrintable(entry));
            }
        }
        QCOMPARE(TVELVProc::GetErstBedtg(GetWortAusListe(waVok, 0, 2)), QStringLiteral("umher"));
        QCOMPARE(TVELVProc::GetErstBedtg(GetWortAusListe(waVok, 0, 39)), QStringLiteral("Rücken"));
        QCOMPARE(TVELVProc::GetErstBedtg(GetWortAusListe(waVok, 3, 39)), QStringLiteral("(zu)schliessen"));
        QCOMPARE(TVELVProc::GetErstBedtg(GetWortAusListe(waVok, 2, 20)), QStringLiteral("(Fuß)Boden"));
    }

    void kindsWithoutLists_data() {
        QTest::addColumn<TVELKOGWortArt>("art");
        QTest::addColumn<bool>("notImplementedText");
        QTest::newRow("abstract") << waAbstr << true;
        QTest::newRow("mixed") << waGes << true;
        // Mended: these kinds have no lists, so they do not claim forty entries.
        QTest::newRow("pseudo-word") << waPseudoWort << false;
        QTest::newRow("scrambled") << waScrambld << false;
        QTest::newRow("scrambled without vowels") << waScrmbldWOVocs << false;
    }
    void kindsWithoutLists() {
        QFETCH(TVELKOGWortArt, art);
        QFETCH(bool, notImplementedText);
        QCOMPARE(GetWortListenLaenge(art), 0);
        if (notImplementedText) QCOMPARE(GetWortAusListe(art, 0, 0), QStringLiteral("not implemented"));
    }

    // Mended: an index outside the list is refused with our error instead of reading past it.
    void indexOutsideTheListRaises_data() {
        QTest::addColumn<TVELKOGWortArt>("art");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::newRow("index -1") << waObj << 0 << -1;
        QTest::newRow("index 40") << waVok << 3 << 40;
        QTest::newRow("index 40, kind without lists") << waAbstr << 0 << 40;
        QTest::newRow("sublist 4") << waName << 4 << 0;
        QTest::newRow("sublist -1") << waName << -1 << 0;
    }
    void indexOutsideTheListRaises() {
        QFETCH(TVELKOGWortArt, art);
        QFETCH(int, list);
        QFETCH(int, index);
        try {
            GetWortAusListe(art, list, index);
            QFAIL("no error raised");
        } catch (const EKogError &e) {
            QVERIFY(!e.Text().isEmpty());
        }
        // The edges themselves are fine.
        QCOMPARE(GetWortAusListe(waObj, 3, 39), QStringLiteral("Schiene"));
    }
};

QTEST_GUILESS_MAIN(TstWordLists)
#include "tst_word_lists.moc"
