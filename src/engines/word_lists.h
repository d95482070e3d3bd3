#pragma once
// The built-in word lists of the word-list exercise: German nouns, surnames and
// English vocabulary with their German meanings, four sublists of forty entries
// per word kind, each sublist from its own stretch of the alphabet.
#include "declarations.h"

#include <QString>

namespace kog {

// Sublists per word kind and entries per sublist.
inline constexpr int WortListenAnzahl = 4;
inline constexpr int WortListenEintraege = 40;

// Builds the twelve lists. The start-up calls it once before any window
// exists; every reader below calls it as well, so a first read builds them.
void InitWortListen();

// Entry Index of sublist ListNo of the word kind Art. For waAbstr and waGes
// the text "not implemented"; kinds from waPseudoWort on have no lists either
// and answer the same. An index outside 0..39 or a sublist outside 0..3 raises
// EKogError.
QString GetWortAusListe(TVELKOGWortArt Art, int ListNo, int Index);

// Entries per sublist of the word kind: 40 for waObj, waName and waVok, 0 for
// every kind without lists.
int GetWortListenLaenge(TVELKOGWortArt Art);

} // namespace kog
