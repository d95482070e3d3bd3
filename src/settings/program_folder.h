#pragma once
// The program's folders: the per-user folder that holds the settings file and
// the data folder of the result store, and the folder of the game's own files.
#include "string_utils.h"

#include <QString>

namespace kog {

namespace txt {
inline const char *const ErrDataAppPathNotFound = "Data-AppPath not found!";
} // namespace txt

// Builds the per-user folder from the per-user data folder `base` and the file
// name of the executable: base + "/Quellwerk/" + file name without any ".exe"
// (any case) + "/". Throws EKogError(ErrDataAppPathNotFound) when `base` is
// empty after trimming. Touches no file.
QString BuildProgramUserFolder(const QString &base, const QString &exeFileName);

// The system's per-user data location: $XDG_DATA_HOME when it is an absolute
// path, otherwise ~/.local/share.
QString UserDataLocation();

// Computes the per-user folder from the system's per-user data location and the
// running executable, creates it with all missing parents and checks that a file
// can be created in it. Throws EKogError with ErrDataAppPathNotFound or
// ErrFolderNotCreated. A folder that exists but takes no new file (read-only
// mount, rights) is accepted: ProgramUserFolderWritable() is then false and
// the game runs without storing. Called once at start-up; calling it again
// recomputes it.
void InitProgramUserFolder();
// False when the per-user folder exists but cannot be written.
bool ProgramUserFolderWritable();

// The per-user folder with a trailing "/" (computed on first use if start-up
// did not do it yet).
QString ProgramUserFolder();
// The data folder of the result store: ProgramUserFolder() + "Data/".
QString ProgramDataFolder();
// The settings file's name in the player's folder.
inline constexpr char SettingsFileLeaf[] = "V.ini";

// The settings file: ProgramUserFolder() + SettingsFileLeaf ("V.ini").
QString SettingsFileName();

// Where the game's own files are (the sounds, the "TT" folder), with a trailing
// "/": the installed data folder when the executable runs from an installed
// tree, otherwise the executable's own folder (the build tree).
QString ProgramFolder();

// Makes ProgramFolder() return `folder` (with a trailing delimiter) instead of
// the executable's; an empty folder goes back to the executable's. For tests
// that change the program's files without touching the shared build folder.
void SetProgramFolder(const QString &folder);

// The rule behind ProgramFolder(): `exeDir` + "/" + `relativeDataDir` when that
// folder exists, else `exeDir`; both with a trailing "/" and without "..".
QString FindProgramFolder(const QString &exeDir, const QString &relativeDataDir);

} // namespace kog
