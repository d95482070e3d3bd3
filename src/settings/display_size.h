#pragma once
// The display size ("Anzeigegröße") in the settings file: key "AnzeigeGroesse"
// of section "STARTPARAM", stored as the percentage of a fixed step (100, 125,
// 150, 200) or 0 for "an Bildschirm anpassen". Any other value reads as 100 %.
//
// The size is the toolkit's scale factor, which must be set before the
// application object exists; so the key is also read at that moment, when
// the usual way to the settings file (which asks the application object for
// the executable's name) is not open yet.
#include "declarations.h"

#include <QString>

#include <cstdint>

namespace kog {

inline const char *const KeyAnzeigeGroesse = "AnzeigeGroesse";

// The number stored for a display size.
std::int32_t AnzeigeGroesseIniValue(TVELKOGAnzeigeGroesse Groesse);
// The display size of a stored value; a value that is not one of the stored
// numbers (missing, text, 175, negative) gives ag100.
TVELKOGAnzeigeGroesse AnzeigeGroesseFromIni(const QString &Value);
// The percentage of a fixed step; agBildschirm gives 0.
int AnzeigeGroessePercent(TVELKOGAnzeigeGroesse Groesse);
// The fixed step of a percentage (100, 125, 150, 200); any other gives ag100.
TVELKOGAnzeigeGroesse AnzeigeGroesseOfPercent(int Percent);

// The settings file of the running executable, worked out without the
// application object: the executable as the system names it
// (/proc/self/exe, else argv0) and the per-user data location, as
// SettingsFileName() does later. Creates no folder.
QString SettingsFileNameBeforeStart(const char *argv0);

// The display size stored in the settings file, read before the application
// object exists: nothing is shown and nothing is written. A missing file, a
// file that is not a regular one or larger than the settings file may be
// (the game reports it later, when it reads the file) gives ag100.
TVELKOGAnzeigeGroesse ReadAnzeigeGroesseBeforeStart(const QString &SettingsFile);

} // namespace kog
