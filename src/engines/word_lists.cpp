/*
 * Keeps the exercise's built-in word lists as UTF-8 literal arrays and turns them into
 * QStringLists on first access. Listen() builds one table indexed by word kind and sublist and
 * keeps it in a function-local static. InitWortListen, GetWortAusListe and GetWortListenLaenge
 * therefore share that one instance, and any of them may be called first. GetWortAusListe checks
 * the index and sublist ranges before the kind, then reads the table; kinds without lists get a
 * placeholder text instead of an exception. Compile-time checks hold every sublist at the entry
 * count that the readers' range checks rely on.
 */
#include "word_lists.h"

#include "kog_error.h"

#include <QStringList>
#include <array>
#include <iterator>

namespace kog {

namespace {

// The entries exactly as they are offered: no trimming, no sorting, duplicates
// of an English side kept. A "*" before a German meaning stays in the list;
// the vocabulary processor removes it wherever an entry is shown or answered.
// Objects with initial B
constexpr const char *Obj0[] = {
    "Backe", "Bad", "Bahn", "Balken", "Balkon", "Ball", "Ballon", "Banane", "Band", "Bandage", "Bank", "Bär",
    "Baracke", "Bart", "Baß", "Batterie", "Bauch", "Baum", "Becher", "Becken", "Beere", "Beet", "Behälter",
    "Bein", "Belag", "Benzin", "Berg", "Besen", "Besteck", "Beton", "Bett", "Beutel", "Biene", "Bier",
    "Bikini", "Bild", "Binde", "Birne", "Biskuit", "Blase",
};
// Every sublist must hold exactly WortListenEintraege entries or the build fails;
// GetWortAusListe's range check and the unchecked size read in GetWortListenLaenge both depend on
// this.
static_assert(std::size(Obj0) == WortListenEintraege);

// Objects with initial K
constexpr const char *Obj1[] = {
    "Kabel", "Kabine", "Kachel", "Kadaver", "Käfer", "Kaffee", "Käfig", "Kahn", "Kaimauer", "Kajüte",
    "Kaktee", "Kalb", "Kalender", "Kalk", "Kamel", "Kamera", "Kamille", "Kamin", "Kamm", "Kammer", "Känguruh",
    "Kaninchen", "Kanister", "Kanne", "Kanone", "Kanu", "Kapelle", "Kappe", "Kapsel", "Kapuze", "Karotte",
    "Karpfen", "Karre", "Karte", "Kartoffel", "Karton", "Karussell", "Käse", "Kasino", "Kasse",
};
static_assert(std::size(Obj1) == WortListenEintraege);

// Objects with initial P
constexpr const char *Obj2[] = {
    "Paket", "Palast", "Palme", "Pantoffel", "Panzer", "Papagei", "Papier", "Pappe", "Pappel", "Paprika",
    "Parfüm", "Parkett", "Paß", "Paste", "Patrone", "Pavian", "Pavillon", "Pelz", "Pension", "Perle",
    "Perücke", "Pfad", "Pfanne", "Pfeffer", "Pfeife", "Pfeil", "Pfeiler", "Pfennig", "Pferd", "Pfirsich",
    "Pflanze", "Pflaster", "Pflaume", "Pforte", "Pfosten", "Pfote", "Pfropfen", "Pfütze", "Pille", "Pilz",
};
static_assert(std::size(Obj2) == WortListenEintraege);

// Objects with initial S
constexpr const char *Obj3[] = {
    "Saal", "Sack", "Safe", "Saft", "Säge", "Sahne", "Saite", "Sakko", "Salat", "Salbe", "Salon", "Salz",
    "Samen", "Samt", "Sand", "Sandale", "Sardelle", "Satellit", "Sattel", "Sau", "Säule", "Saum", "Sauna",
    "Saxophon", "Schabe", "Schachtel", "Schädel", "Schaf", "Schal", "Schale", "Schalter", "Schaufel",
    "Schaukel", "Schaum", "Scheibe", "Schemel", "Scherbe", "Schere", "Scheune", "Schiene",
};
static_assert(std::size(Obj3) == WortListenEintraege);

// Surnames from Baa to Bad
constexpr const char *Name0[] = {
    "Baab", "Baack", "Baader", "Baake", "Baalmann", "Baar", "Baars", "Baas", "Baasch", "Babel", "Baber",
    "Babst", "Bach", "Bachem", "Bacher", "Bachert", "Bachhuber", "Bachl", "Bachmaier", "Bachmann",
    "Bachmayer", "Bachmeier", "Bachner", "Bachor", "Bachschmid", "Bacht", "Bachtler", "Back", "Backes",
    "Backhaus", "Backmann", "Backofen", "Badberg", "Badelt", "Baden", "Badenhop", "Bader", "Badke",
    "Badstübner", "Badura",
};
static_assert(std::size(Name0) == WortListenEintraege);

// Surnames from Daa to Däh
constexpr const char *Name1[] = {
    "Daab", "Daams", "Daas", "Dabel", "Dabelstein", "Daberkow", "Dabisch", "Däbritz", "Dabrock", "Dabrowski",
    "Dach", "Dachauer", "Dächert", "Dachmann", "Dachner", "Dachs", "Dachsel", "Dachtler", "Dack",
    "Dackweiler", "Dade", "Dageförde", "Dagen", "Dahl", "Dahlem", "Dahlhaus", "Dahlheim", "Dahlhoff",
    "Dahlinger", "Dahlke", "Dahlmann", "Dahm", "Dahmen", "Dahmke", "Dahms", "Dähn", "Dähne", "Dähnert",
    "Dahnke", "Dahse",
};
static_assert(std::size(Name1) == WortListenEintraege);

// Surnames from Eas to Eck
constexpr const char *Name2[] = {
    "Ebach", "Ebbers", "Ebbert", "Ebbinghaus", "Ebel", "Ebeling", "Ebenhöh", "Eberhard", "Eberhardt", "Eberl",
    "Eberle", "Eberlein", "Ebermann", "Ebers", "Ebersbach", "Ebert", "Eberth", "Eberwein", "Ebinger", "Ebner",
    "Echt", "Echter", "Echterhoff", "Echtermeyer", "Echternach", "Eck", "Eckardt", "Eckart", "Ecke", "Eckel",
    "Eckelmann", "Ecker", "Eckerle", "Eckert", "Eckes", "Eckhardt", "Eckhoff", "Eckl", "Eckmann", "Eckstein",
};
static_assert(std::size(Name2) == WortListenEintraege);

// Surnames from Ker to Keu
constexpr const char *Name3[] = {
    "Kerber", "Kerkeling", "Kerkhoff", "Kerkmann", "Kerl", "Kern", "Kerner", "Kerschbaum", "Kerscher",
    "Kerstan", "Kerstein", "Kersten", "Kersting", "Kerth", "Kertscher", "Kerzel", "Kesel", "Kesler", "Kessel",
    "Kessler", "Kestel", "Kesten", "Kesting", "Kestler", "Ketelsen", "Ketterer", "Kettler", "Kettmann",
    "Kettner", "Ketz", "Ketzler", "Keuch", "Keudel", "Keul", "Keune", "Keup", "Keuper", "Keusch", "Keutel",
    "Keuter",
};
static_assert(std::size(Name3) == WortListenEintraege);

// Vocabulary, English a to b
constexpr const char *Vok0[] = {
    "a great number of=viele", "able=fähig", "about=umher; um..herum", "acid=sauer", "act=Handlung",
    "actor=Schauspieler", "address=Adresse", "advertisement=Anzeige;Inserat", "after=nach",
    "agency=Vertretung", "agreement=Vereinbarung", "air=Luft", "airplane=Flugzeug", "alcohol=Alkohol",
    "all=alle;alles", "almost=fast", "American=amerikanisch", "among=unter", "among=zwischen",
    "amount=Betrag", "and=und", "another=ein anderer;eine andere", "angry=böse;zornig", "animal=Tier",
    "arch=Bogen", "army=Armee", "at all=überhaupt", "at last=zuletzt", "at that time=damals", "at=an",
    "attack=Angriff", "attempt=Versuch", "August=August", "authority=Autorität;Behörde;Obrigkeit",
    "automobile=Auto", "autumn=Herbst", "average=Durchschnitt", "awake=wach", "away=weg",
    "back=*Rücken;Rückseite",
};
static_assert(std::size(Vok0) == WortListenEintraege);

// Vocabulary, English c to d
constexpr const char *Vok1[] = {
    "chief=Führer;Haupt..", "church=Kirche", "claim=Anspruch;Forderung", "clean=sauber", "clear=klar",
    "client=Kunde", "clock=Uhr", "cloth=Tuch", "cloud=Wolke", "coffee=Kaffee", "collar=Halsband",
    "collar=Kragen", "College=höhere Schule", "comfort=Bequemlichkeit;Trost", "common=gewöhnlich",
    "company=Gesellschaft", "comparison=Vergleich", "competition=Wettbewerb", "complaint=Beschwerde",
    "complete=vollständig", "control=Aufsicht", "cook=Koch", "costs=Unkosten", "cough=Husten",
    "court=Gericht", "cover=Decke", "cow=Kuh", "crack=Krach;*Riß", "crescent=Halbmond;halbmondförmige Straße",
    "crime=Verbrechen", "crush=zermahlen", "cry=Schrei", "cup=Tasse;Schale", "current=aktuell;Strom",
    "curve=Krümmung;Kurve;biegen;krümmen", "cut=schneiden;geschnitten", "dance=Tanz", "danger=Gefahr",
    "dark=dunkel", "day=Tag",
};
static_assert(std::size(Vok1) == WortListenEintraege);

// Vocabulary, English f
constexpr const char *Vok2[] = {
    "fall=Fall;fallen", "false=falsch", "fast=schnell", "family=Familie", "farm=Bauernhof", "fat=dick",
    "fat=fett", "father=Vater", "fatherland=Vaterland", "feeling=Empfindung", "film=Film",
    "fingerprint=Fingerabdruck", "fire=Feuer", "fireside=Kamin", "first=erste;erstes;zuerst", "fish=Fisch",
    "fixed=befestigt", "flag=Fahne", "flat=*flach;Wohnung", "flight=*Flucht;Flug(strecke)",
    "floor=*(Fuß)Boden;Stockwerk", "flower=Blume", "fly=Fliege", "fold=falten;Falte", "food=Nahrung",
    "foolish=töricht", "foot=Fuß", "for this reason=daher", "force=Kraft", "fork=Gabel", "form=Form",
    "forward=vorwärts", "frame=Rahmen", "France=Frankreich", "free=frei", "French=französisch",
    "Friday=Freitag", "from=von", "fruit=Frucht;Obst", "full=voll",
};
static_assert(std::size(Vok2) == WortListenEintraege);

// Vocabulary, English i to l
constexpr const char *Vok3[] = {
    "interesting=interessant", "iron=Bügeleisen", "iron=Eisen", "is=ist", "island=Insel", "Italian=Italiener",
    "January=Januar", "jelly=Gelee", "joiner=Tischler;Schreiner", "journey=Reise", "judge=Richter",
    "July=Juli", "jump=Sprung;hüpfen;springen", "keep=halten", "key=Schlüssel", "keyhole=Schlüsselloch",
    "kick=Tritt", "king=König", "kiss=Kuß", "knife=Messer", "knee=Knie", "last=letzter", "law=Gesetz",
    "lead=Blei;Führung", "leaf=Blatt", "leather=Leder", "left=links", "leg=Bein", "let=lassen",
    "letters=Briefe", "library=Bücherei", "light=Licht", "lighting=Beleuchtung", "like=wie",
    "liken=vergleichen", "limit=Endwert;Grenzwert", "line=Linie;Telefonleitung", "lip=Lippe", "little=wenig",
    "lock=*(zu)schliessen;*Schloß;Sperre",
};
// Vok3 ends the twelve sublists, so the word kinds with lists are objects, names and vocabulary.
static_assert(std::size(Vok3) == WortListenEintraege);
// The kinds that have lists, in the order they are built.
constexpr int ListKinds = 3;

using TSublist = const char *const (&)[WortListenEintraege];

// The table behind every reader, built once by Listen().
struct TWortListen {
    // Outer index is the word kind (waObj, waName, waVok), inner index the sublist 0..3; each
    // QStringList holds the 40 entries of one array in their source order.
    std::array<std::array<QStringList, WortListenAnzahl>, ListKinds> FListen;
};

// Takes a reference to an array of exactly WortListenEintraege pointers, so an array of any other
// length is rejected at compile time even without the static_asserts.
QStringList MakeList(TSublist Words) {
    QStringList list;
    // Reserving the final size lets the forty appends fill the list without regrowing it.
    list.reserve(WortListenEintraege);
    // The literals carry umlauts and ß, so they are decoded as UTF-8 and not as Latin-1.
    for (const char *w : Words) list.append(QString::fromUtf8(w));
    return list;
}

// A function-local static is initialised once, and C++11 makes that first initialisation safe even
// if two threads call Listen() at the same time.
const TWortListen &Listen() {
    // Built on first use, in the order objects 0..3, names 0..3, vocabulary 0..3;
    // read-only afterwards and released at program end.
    static const TWortListen listen = [] {
        // Starts with twelve empty lists; the next three lines replace them by whole arrays of
        // four.
        TWortListen l;
        // Using the enum values as indexes requires waObj, waName and waVok to lie in
        // 0..ListKinds-1, because std::array's operator[] does not check bounds.
        l.FListen[waObj] = {MakeList(Obj0), MakeList(Obj1), MakeList(Obj2), MakeList(Obj3)};
        l.FListen[waName] = {MakeList(Name0), MakeList(Name1), MakeList(Name2), MakeList(Name3)};
        l.FListen[waVok] = {MakeList(Vok0), MakeList(Vok1), MakeList(Vok2), MakeList(Vok3)};
        return l;
    }();
    // The reference stays valid for the rest of the program because the object it names is static.
    return listen;
}

// Every table access below is guarded by this test, so a kind outside these three never indexes
// FListen.
bool HasLists(TVELKOGWortArt Art) { return Art == waObj || Art == waName || Art == waVok; }

} // namespace

// Only the side effect of building the table matters; the returned reference is discarded. A later
// call costs no more than the static's guard check.
void InitWortListen() { (void)Listen(); }

// Serves as the Word callback of the draw in the word-list engine, which reads entries of four
// sublists of one kind by sublist and index.
QString GetWortAusListe(TVELKOGWortArt Art, int ListNo, int Index) {
    // The index is checked first; for example, Index 40 raises EKogError with the range 0..39,
    // which is WortListenEintraege - 1.
    if (Index < 0 || Index >= WortListenEintraege)
        throw EKogError(QStringLiteral("Wortindex %1 außerhalb 0..%2!").arg(Index).arg(WortListenEintraege - 1));
    // A sublist number of 4 or below 0 raises the same kind of error with the range 0..3.
    if (ListNo < 0 || ListNo >= WortListenAnzahl)
        throw EKogError(QStringLiteral("Wortliste %1 außerhalb 0..%2!").arg(ListNo).arg(WortListenAnzahl - 1));
    // The range checks come before this test, so a kind without lists still raises EKogError for a
    // bad index or sublist, for example GetWortAusListe(waAbstr, 0, 40).
    if (!HasLists(Art)) return QStringLiteral("not implemented");
    // After the checks above, at() cannot go out of range, since every sublist holds exactly
    // WortListenEintraege entries.
    return Listen().FListen[Art][static_cast<std::size_t>(ListNo)].at(Index);
}

int GetWortListenLaenge(TVELKOGWortArt Art) {
    // Returning 0 for kinds without lists lets a caller find out without an exception that no
    // words are available.
    if (!HasLists(Art)) return 0;
    // Reading only sublist 0 is enough because the static_asserts force all four sublists of a
    // kind to the same length; the result is 40 for each kind with lists.
    return static_cast<int>(Listen().FListen[Art][0].size());
}

} // namespace kog
