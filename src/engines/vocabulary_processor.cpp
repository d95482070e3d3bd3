/*
 * Turns a run's entries into a choice list of answers and a randomly drawn list of questions for
 * the word-list exercise. The entry numbers that were asked are kept as bits in FMemoAbfrageWoNrn,
 * which IsEingabeObOK, IsAntwortIdxInFrageSet and GetErgebnisListe read. The order of calls is
 * AddNtrys and SetWortArt, then GetAntwrtAuswahlListe, then GetFragListe, because BuildFragList
 * refuses an empty answer list or one that does not match the entries. A vocabulary entry holds
 * its English side before "=" and its German meanings after it.
 */
#include "vocabulary_processor.h"

#include "kog_error.h"

#include <QStringList>
#include <algorithm>

namespace kog {

namespace {
const QChar Gleich = u'=';
const QChar Semikolon = u';';
const QChar Stern = u'*';

// The English side of a vocabulary entry: the text before the first "=".
QString EnglischeSeite(const QString &Ntry) { return Ntry.section(Gleich, 0, 0); }
} // namespace

TVELVProc::TVELVProc(TRandomSource &Source) : FRandom(Source) { Clear(); }

void TVELVProc::Clear() {
    FNtryList.Clear();
    FAntwList.Clear();
    FFragList.Clear();
}

void TVELVProc::AddNtrys(const TStringList &Ntrys) { FNtryList.Assign(Ntrys); }

void TVELVProc::SetWortArt(TVELKOGWortArt Value) {
    FWortArt = Value;
    // Only vocabulary answers are translations; every other kind answers with the words
    // themselves.
    FMode = Value == waVok ? vmUebersetzg : vmWoOnly;
}

void TVELVProc::GetAntwrtAuswahlListe(TStringList &OutAntwListe) {
    BuildAntwList();
    OutAntwListe.Assign(FAntwList);
}

void TVELVProc::GetFragListe(TStringList &OutFragListe, int Anzahl) {
    FFrageAnzahl = Anzahl;
    BuildFragList();
    OutFragListe.BeginUpdate();
    OutFragListe.Clear();
    // Each question line is "-" followed by the drawn text, in the order of drawing.
    for (int i = 0; i < FFragList.Count(); ++i) OutFragListe.Add(QStringLiteral("-") + FFragList[i]);
    OutFragListe.EndUpdate();
}

bool TVELVProc::IsEingabeObOK(const TVELTstNtryByteSet &GewaehlteAbfrageWoNrn) const {
    // Only an exact match of the two sets counts, so a missing choice or an extra one fails.
    return GewaehlteAbfrageWoNrn == FMemoAbfrageWoNrn;
}

bool TVELVProc::IsAntwortIdxInFrageSet(int I) const {
    return I >= 0 && I < MaxNtrys && FMemoAbfrageWoNrn.test(static_cast<std::size_t>(I));
}

void TVELVProc::GetErgebnisListe(TStringList &OutErgListe, TVELUebersetzgsTyp /*UebersetzgsTyp*/) const {
    if (FMemoAbfrageWoNrn.none()) return;
    QStringList erg;
    // Only positions that have an answer are listed; asked bits beyond the answer list are
    // ignored.
    for (int i = 0; i < FAntwList.Count() && i < MaxNtrys; ++i) {
        // The whole entry goes into the list, for vocabulary both sides, with every "*" removed.
        if (FMemoAbfrageWoNrn.test(static_cast<std::size_t>(i))) erg << QString(FNtryList[i]).remove(Stern);
    }
    std::stable_sort(erg.begin(), erg.end(), [](const QString &a, const QString &b) {
        return TStringList::CompareStrings(a, b) < 0;
    });
    OutErgListe.Assign(erg);
}

void TVELVProc::BuildAntwList() {
    FAntwList.Clear();
    if (FWortArt != waVok) {
        FAntwList.Assign(FNtryList);
        return;
    }
    FAntwList.BeginUpdate();
    for (int i = 0; i < FNtryList.Count(); ++i) {
        const QString &ntry = FNtryList[i];
        const int gleichPos = static_cast<int>(ntry.indexOf(Gleich));
        if (FMode == vmUebersetzg) {
            if (gleichPos < 0) {
                // The update begun above is closed before throwing.
                FAntwList.EndUpdate();
                throw EKogError(QStringLiteral("Keine Gleichpos für Übersetzung gefunden!"));
            }
            FAntwList.Add(GetErstBedtg(ntry));
        } else {
            FAntwList.Add(gleichPos < 0 ? QString() : ntry.left(gleichPos));
        }
    }
    FAntwList.EndUpdate();
}

QString TVELVProc::GetErstBedtg(const QString &Ntry) {
    // Example: "dog=*Hund;Köter" gives "*Hund;Köter", then "*Hund", then "Hund". Without "=",
    // indexOf gives -1, so the text starts at 0 and covers the whole entry.
    QString bedtg = Ntry.mid(Ntry.indexOf(Gleich) + 1);
    const auto semiPos = bedtg.indexOf(Semikolon);
    if (semiPos >= 0) bedtg.truncate(semiPos);
    if (bedtg.startsWith(Stern)) bedtg.remove(0, 1);
    // A "*" anywhere but at the start of the first meaning throws.
    if (bedtg.contains(Stern)) throw EKogError(QStringLiteral("Not Implemented Sternpos!"));
    return bedtg;
}

void TVELVProc::BuildFragList() {
    // The asked set is emptied first, so a refused draw leaves nothing marked as asked.
    FMemoAbfrageWoNrn.reset();
    if (FFrageAnzahl < 1) throw EKogError(QStringLiteral("Keine Fragen-Einträge angefragt!!"));
    if (FAntwList.Count() == 0) throw EKogError(QStringLiteral("Keinen Wahlantwortlisteninhalt gefunden!"));
    FFragList.Clear();
    const int c = FAntwList.Count();
    if (c != FNtryList.Count()) throw EKogError(QStringLiteral("EntryList-Dismatch!!"));
    // The draw below only ends when enough distinct numbers exist, and every
    // number must fit the sets: refuse anything else before drawing.
    if (c > MaxNtrys)
        throw EKogError(QStringLiteral("Zu viele Einträge für eine Abfrage: %1, höchstens %2!").arg(c).arg(MaxNtrys));
    // Example: 12 questions asked of 10 entries throws here instead of looping for ever below.
    if (FFrageAnzahl > c)
        throw EKogError(
            QStringLiteral("Mehr Fragen angefragt (%1) als Einträge vorhanden (%2)!").arg(FFrageAnzahl).arg(c));

    int gezogen = 0;
    while (gezogen < FFrageAnzahl) {
        // A number already drawn is drawn again; this ends because FFrageAnzahl is at most c.
        const int i = FRandom.RandomInt(c);
        const auto bit = static_cast<std::size_t>(i);
        if (FMemoAbfrageWoNrn.test(bit)) continue;
        FMemoAbfrageWoNrn.set(bit);
        ++gezogen;
        const QString &ntry = FNtryList[i];
        // Vocabulary questions show the English side, and other kinds the whole entry.
        FFragList.Add(FWortArt == waVok ? EnglischeSeite(ntry) : ntry);
    }
}

} // namespace kog
