/*
 * Checks the built-in word lists. Objects, names and vocabulary each have four sublists of 40
 * entries. Objects and vocabulary must match fixed tables entry by entry, in order and spelling,
 * while names must stay sorted in German order within a three-letter range. The tests also check
 * how vocabulary entries split into an English side and meanings, that kinds without lists report
 * length 0, and that an index outside a list raises EKogError. initTestCase calls InitWortListen
 * once before any test function, and every lookup below depends on that call. Sublist reads one
 * whole sublist through the public getters, and Folded prepares names for the range check.
 */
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
// The three kinds that carry lists; the other kinds are checked in kindsWithoutLists.
const TVELKOGWortArt ListKinds[] = {waObj, waName, waVok};

// Reads entries 0 to GetWortListenLaenge(Art) minus 1 of one sublist; for a kind of length 0 this
// gives an empty list.
QStringList Sublist(TVELKOGWortArt Art, int ListNo) {
    QStringList l;
    for (int i = 0; i < GetWortListenLaenge(Art); ++i) l << GetWortAusListe(Art, ListNo, i);
    return l;
}

// Letters as a German dictionary files them: umlauts as their base vowel, "ß" as "ss".
QString Folded(const QString &s) {
    // Lowercasing first means only lowercase umlauts need replacing; for example "Däh" folds to
    // "dah" and "Baß" to "bass".
    QString f = s.toLower();
    f.replace(u'ä', u'a').replace(u'ö', u'o').replace(u'ü', u'u').replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return f;
}

// Objects: four sublists of 40 entries, in order and spelling.
const char *const FixedObjects[WortListenAnzahl][40] = {
    { // initial B
        "Backe", "Bad", "Bahn", "Balken", "Balkon", "Ball", "Ballon", "Banane", "Band", "Bandage", "Bank", "Bär",
        "Baracke", "Bart", "Baß", "Batterie", "Bauch", "Baum", "Becher", "Becken", "Beere", "Beet", "Behälter",
        "Bein", "Belag", "Benzin", "Berg", "Besen", "Besteck", "Beton", "Bett", "Beutel", "Biene", "Bier", "Bikini",
        "Bild", "Binde", "Birne", "Biskuit", "Blase",
    },
    { // initial K
        "Kabel", "Kabine", "Kachel", "Kadaver", "Käfer", "Kaffee", "Käfig", "Kahn", "Kaimauer", "Kajüte", "Kaktee",
        "Kalb", "Kalender", "Kalk", "Kamel", "Kamera", "Kamille", "Kamin", "Kamm", "Kammer", "Känguruh", "Kaninchen",
        "Kanister", "Kanne", "Kanone", "Kanu", "Kapelle", "Kappe", "Kapsel", "Kapuze", "Karotte", "Karpfen", "Karre",
        "Karte", "Kartoffel", "Karton", "Karussell", "Käse", "Kasino", "Kasse",
    },
    { // initial P
        "Paket", "Palast", "Palme", "Pantoffel", "Panzer", "Papagei", "Papier", "Pappe", "Pappel", "Paprika",
        "Parfüm", "Parkett", "Paß", "Paste", "Patrone", "Pavian", "Pavillon", "Pelz", "Pension", "Perle", "Perücke",
        "Pfad", "Pfanne", "Pfeffer", "Pfeife", "Pfeil", "Pfeiler", "Pfennig", "Pferd", "Pfirsich", "Pflanze",
        "Pflaster", "Pflaume", "Pforte", "Pfosten", "Pfote", "Pfropfen", "Pfütze", "Pille", "Pilz",
    },
    { // initial S
        "Saal", "Sack", "Safe", "Saft", "Säge", "Sahne", "Saite", "Sakko", "Salat", "Salbe", "Salon", "Salz",
        "Samen", "Samt", "Sand", "Sandale", "Sardelle", "Satellit", "Sattel", "Sau", "Säule", "Saum", "Sauna",
        "Saxophon", "Schabe", "Schachtel", "Schädel", "Schaf", "Schal", "Schale", "Schalter", "Schaufel", "Schaukel",
        "Schaum", "Scheibe", "Schemel", "Scherbe", "Schere", "Scheune", "Schiene",
    },
};

// Vocabulary: four sublists of 40 entries, in order and spelling.
const char *const FixedVocabulary[WortListenAnzahl][40] = {
    { // English a to b
        "a great number of=viele", "able=fähig", "about=umher; um..herum", "acid=sauer", "act=Handlung",
        "actor=Schauspieler", "address=Adresse", "advertisement=Anzeige;Inserat", "after=nach", "agency=Vertretung",
        "agreement=Vereinbarung", "air=Luft", "airplane=Flugzeug", "alcohol=Alkohol", "all=alle;alles",
        "almost=fast", "American=amerikanisch", "among=unter", "among=zwischen", "amount=Betrag", "and=und",
        "another=ein anderer;eine andere", "angry=böse;zornig", "animal=Tier", "arch=Bogen", "army=Armee",
        "at all=überhaupt", "at last=zuletzt", "at that time=damals", "at=an", "attack=Angriff", "attempt=Versuch",
        "August=August", "authority=Autorität;Behörde;Obrigkeit", "automobile=Auto", "autumn=Herbst",
        "average=Durchschnitt", "awake=wach", "away=weg", "back=*Rücken;Rückseite",
    },
    { // English c to d
        "chief=Führer;Haupt..", "church=Kirche", "claim=Anspruch;Forderung", "clean=sauber", "clear=klar",
        "client=Kunde", "clock=Uhr", "cloth=Tuch", "cloud=Wolke", "coffee=Kaffee", "collar=Halsband",
        "collar=Kragen", "College=höhere Schule", "comfort=Bequemlichkeit;Trost", "common=gewöhnlich",
        "company=Gesellschaft", "comparison=Vergleich", "competition=Wettbewerb", "complaint=Beschwerde",
        "complete=vollständig", "control=Aufsicht", "cook=Koch", "costs=Unkosten", "cough=Husten", "court=Gericht",
        "cover=Decke", "cow=Kuh", "crack=Krach;*Riß", "crescent=Halbmond;halbmondförmige Straße", "crime=Verbrechen",
        "crush=zermahlen", "cry=Schrei", "cup=Tasse;Schale", "current=aktuell;Strom",
        "curve=Krümmung;Kurve;biegen;krümmen", "cut=schneiden;geschnitten", "dance=Tanz", "danger=Gefahr",
        "dark=dunkel", "day=Tag",
    },
    { // English f
        "fall=Fall;fallen", "false=falsch", "fast=schnell", "family=Familie", "farm=Bauernhof", "fat=dick",
        "fat=fett", "father=Vater", "fatherland=Vaterland", "feeling=Empfindung", "film=Film",
        "fingerprint=Fingerabdruck", "fire=Feuer", "fireside=Kamin", "first=erste;erstes;zuerst", "fish=Fisch",
        "fixed=befestigt", "flag=Fahne", "flat=*flach;Wohnung", "flight=*Flucht;Flug(strecke)",
        "floor=*(Fuß)Boden;Stockwerk", "flower=Blume", "fly=Fliege", "fold=falten;Falte", "food=Nahrung",
        "foolish=töricht", "foot=Fuß", "for this reason=daher", "force=Kraft", "fork=Gabel", "form=Form",
        "forward=vorwärts", "frame=Rahmen", "France=Frankreich", "free=frei", "French=französisch", "Friday=Freitag",
        "from=von", "fruit=Frucht;Obst", "full=voll",
    },
    { // English i to l
        "interesting=interessant", "iron=Bügeleisen", "iron=Eisen", "is=ist", "island=Insel", "Italian=Italiener",
        "January=Januar", "jelly=Gelee", "joiner=Tischler;Schreiner", "journey=Reise", "judge=Richter", "July=Juli",
        "jump=Sprung;hüpfen;springen", "keep=halten", "key=Schlüssel", "keyhole=Schlüsselloch", "kick=Tritt",
        "king=König", "kiss=Kuß", "knife=Messer", "knee=Knie", "last=letzter", "law=Gesetz", "lead=Blei;Führung",
        "leaf=Blatt", "leather=Leder", "left=links", "leg=Bein", "let=lassen", "letters=Briefe", "library=Bücherei",
        "light=Licht", "lighting=Beleuchtung", "like=wie", "liken=vergleichen", "limit=Endwert;Grenzwert",
        "line=Linie;Telefonleitung", "lip=Lippe", "little=wenig", "lock=*(zu)schliessen;*Schloß;Sperre",
    },
};
} // namespace

class TstWordLists : public QObject {
    Q_OBJECT
private slots:
    // InitWortListen must run before any lookup, so it is called once ahead of every test
    // function.
    void initTestCase() { InitWortListen(); }

    // For each listed kind the reported length must be 40, and each sublist must have 40 non-empty
    // entries.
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
        // Spot checks at positions with umlauts, "ß", stars, brackets and phrases, with indices
        // counted from 0 within the sublist.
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
        // The list keeps its own order: "another" at 21 comes before "angry" at 22 even though
        // "angry" sorts first, just as "knife" comes before "knee".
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
        // Compares the exact string, so a change in a single umlaut or "ß" fails.
        QCOMPARE(GetWortAusListe(art, list, index), entry);
    }

    // Every fixed entry of the object and vocabulary lists, written out:
    // one row per sublist, compared whole.
    void everyFixedEntry_data() {
        QTest::addColumn<TVELKOGWortArt>("art");
        QTest::addColumn<int>("list");
        QTest::addColumn<QStringList>("entries");
        // Pairs each kind with its table; lists[list] is one row of 40 C strings, which gives
        // eight data rows from "objects 0" to "vocabulary 3".
        const std::pair<TVELKOGWortArt, const char *const(*)[40]> kinds[] = {{waObj, FixedObjects},
                                                                             {waVok, FixedVocabulary}};
        for (const auto &[art, lists] : kinds) {
            for (int list = 0; list < WortListenAnzahl; ++list) {
                QStringList entries;
                // The literals contain umlauts and "ß" stored as UTF-8 bytes, so fromUtf8 decodes
                // them into the same text the getter returns.
                for (const char *entry : lists[list]) entries << QString::fromUtf8(entry);
                QTest::addRow("%s %d", art == waObj ? "objects" : "vocabulary", list) << art << list << entries;
            }
        }
    }
    void everyFixedEntry() {
        QFETCH(TVELKOGWortArt, art);
        QFETCH(int, list);
        QFETCH(QStringList, entries);
        QCOMPARE(entries.size(), 40);
        // Compares whole sublists, so a moved, missing or changed entry fails, and the test output
        // shows the difference.
        QCOMPARE(Sublist(art, list), entries);
    }

    void surnamesAlphabeticalWithinTheirStretch_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Each name sublist stays in its own three-letter range; for example sublist 1 runs from
        // "Daa" to "Däh".
        QTest::newRow("Baa to Bad") << 0 << "Baa" << "Bad";
        QTest::newRow("Daa to Däh") << 1 << "Daa" << "Däh";
        QTest::newRow("Eas to Eck") << 2 << "Eas" << "Eck";
        QTest::newRow("Ker to Keu") << 3 << "Ker" << "Keu";
    }
    void surnamesAlphabeticalWithinTheirStretch() {
        QFETCH(int, list);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // German collation ignoring case, used only for the order check; the range check uses
        // plain string comparison on folded text instead.
        QCollator german{QLocale(QLocale::German, QLocale::Germany)};
        german.setCaseSensitivity(Qt::CaseInsensitive);
        const QStringList names = Sublist(waName, list);
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names[i];
            // A name needs at least three letters and a capital initial, because its first three
            // letters are compared against the range.
            QVERIFY2(name.size() >= 3 && name[0].isUpper(), qPrintable(name));
            const QString start = Folded(name.left(3));
            // Folding both sides lets an umlaut sit inside its range: a name starting with "Däh"
            // folds to "dah", which lies between "daa" and "dah".
            QVERIFY2(start >= Folded(from) && start <= Folded(to), qPrintable(name));
            // The comparison must be strictly less than zero, so neighbouring names must differ
            // and go up in order.
            if (i > 0) QVERIFY2(german.compare(names[i - 1], name) < 0, qPrintable(names[i - 1] + " / " + name));
        }
    }

    // Every vocabulary entry splits into an English side and German meanings;
    // the "*" stays in the list and is gone from every answer.
    void vocabularySplitsAtEqualsAndSemicolon() {
        for (int list = 0; list < WortListenAnzahl; ++list) {
            for (const QString &entry : Sublist(waVok, list)) {
                const auto gleich = entry.indexOf(u'=');
                // The "=" must come after at least one character, so the English side is never
                // empty, and that side must never carry a star.
                QVERIFY2(gleich > 0, qPrintable(entry));
                QVERIFY2(!entry.left(gleich).contains(u'*'), qPrintable(entry));
                const QString first = TVELVProc::GetErstBedtg(entry);
                // The first meaning must be non-empty and hold no star and no ";", which means it
                // is cut at the first semicolon.
                QVERIFY2(!first.isEmpty() && !first.contains(u'*') && !first.contains(u';'), qPrintable(entry));
            }
        }
        // Worked examples: "about=umher; um..herum" becomes "umher", the star in "*Rücken" is
        // dropped, and brackets stay, as in "(zu)schliessen" and "(Fuß)Boden".
        QCOMPARE(TVELVProc::GetErstBedtg(GetWortAusListe(waVok, 0, 2)), QStringLiteral("umher"));
        QCOMPARE(TVELVProc::GetErstBedtg(GetWortAusListe(waVok, 0, 39)), QStringLiteral("Rücken"));
        QCOMPARE(TVELVProc::GetErstBedtg(GetWortAusListe(waVok, 3, 39)), QStringLiteral("(zu)schliessen"));
        QCOMPARE(TVELVProc::GetErstBedtg(GetWortAusListe(waVok, 2, 20)), QStringLiteral("(Fuß)Boden"));
    }

    void kindsWithoutLists_data() {
        QTest::addColumn<TVELKOGWortArt>("art");
        // Chooses per row whether the lookup at 0, 0 is also checked against the placeholder text;
        // all five kinds must report length 0.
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
        // Only waAbstr and waGes are looked up; the other three kinds are checked for length
        // alone.
        if (notImplementedText) QCOMPARE(GetWortAusListe(art, 0, 0), QStringLiteral("not implemented"));
    }

    // Mended: an index outside the list is refused with our error instead of reading past it.
    void indexOutsideTheListRaises_data() {
        QTest::addColumn<TVELKOGWortArt>("art");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        // Each row is just past an edge: index -1, index 40 after the last entry, and sublists -1
        // and 4 outside the four sublists.
        QTest::newRow("index -1") << waObj << 0 << -1;
        QTest::newRow("index 40") << waVok << 3 << 40;
        // A kind without lists still raises at index 40, even though 0, 0 returns the placeholder
        // text.
        QTest::newRow("index 40, kind without lists") << waAbstr << 0 << 40;
        QTest::newRow("sublist 4") << waName << 4 << 0;
        QTest::newRow("sublist -1") << waName << -1 << 0;
    }
    void indexOutsideTheListRaises() {
        QFETCH(TVELKOGWortArt, art);
        QFETCH(int, list);
        QFETCH(int, index);
        // Requires only an EKogError with some non-empty text; the exact message is not compared,
        // and other exception types are not caught.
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

// Runs the private slots without a GUI application; the moc include is needed for the Q_OBJECT
// class in this .cpp.
QTEST_GUILESS_MAIN(TstWordLists)
#include "tst_word_lists.moc"
