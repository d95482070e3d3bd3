#pragma once
// The player's preferences in section "STARTPARAM" of the settings file.
#include "declarations.h"

namespace kog {

// The section of the preferences in the settings file.
inline const char *const SectStartParam = "STARTPARAM";

// The count-down lasts whole minutes, 1 to 999, as the options dialog offers
// them. A stored length outside this range is read as the nearest length
// inside it: 0 or less would end every run at its first second.
inline constexpr std::int32_t CntDwnMinMinutes = 1;
inline constexpr std::int32_t CntDwnMaxMinutes = 999;
inline constexpr std::int32_t CntDwnMinSec = CntDwnMinMinutes * 60;
inline constexpr std::int32_t CntDwnMaxSec = CntDwnMaxMinutes * 60;

// What reading found beyond the values themselves.
struct TStartParamsReadInfo {
    // "GroMoHiGruMode" held a number outside 0..3: FHiGruBildMode got
    // hgbaDfltBild, and the options dialog must refuse to open.
    bool bHiGruModeInvalid = false;
    std::int32_t iHiGruModeRead = 0; // the number as stored
};

// Reads the 24 keys of "STARTPARAM" (the 23 of old and "AnzeigeGroesse",
// see display_size.h) into the preference fields of `gp`
// (missing or unreadable values give the keys' defaults). "TimeMult" is read
// into iTimeMult as stored; the caller sets it to 10 afterwards. "ZtCnDwnSec"
// is held to CntDwnMinSec..CntDwnMaxSec.
TStartParamsReadInfo ReadStartParams(TGlobalParam &gp);

// Writes every key of "STARTPARAM" from `gp`, all in one replacement of the
// file: a failed write throws EKogError and leaves the file as it was.
// "Nur4OK" is written only while AnzgGesichtNie is false; otherwise the
// stored value stays.
void WriteStartParams(const TGlobalParam &gp);

// Copies the preference fields (those of the keys of "STARTPARAM") from
// `from` into `to`; the other fields of `to`, such as the run counters, stay.
void CopyStartParams(const TGlobalParam &from, TGlobalParam &to);

// Stores changed preferences: writes them to the settings file first and
// only when that succeeded takes them into `gp` (the program's preferences).
// A failed write throws EKogError and changes neither the file nor `gp`, so
// what the program keeps never differs from what it stored.
void StoreStartParams(const TGlobalParam &prefs, TGlobalParam &gp);

} // namespace kog
