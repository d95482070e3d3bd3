#pragma once
// Small string and path helpers. "Blank" means a character at or below the
// space (space and control characters); upper-casing touches ASCII a-z only.
#include <QLocale>
#include <QString>

namespace kog {

namespace txt {
// "%s" stands for the folder.
inline const char *const ErrFolderNotCreated = "Verzeichnis %s konnte nicht gefunden/ angelegt werden!";
} // namespace txt

// Removes leading and trailing blanks and control characters.
QString Trim(const QString &S);
// Converts a-z to A-Z; every other character stays as it is.
QString UpperCase(const QString &S);
// Trim, then UpperCase.
QString TrimUpper(const QString &S);
bool IsBlank(const QString &S);
bool IsNotBlank(const QString &S);

// The trimmed path ending in "/" (Slash) or "\" (not Slash).
QString IncludeTrailingDelim(const QString &Path, bool Slash);
// True if Folder exists or was created with all missing parents. When it
// cannot be made and Raise is set, throws EKogError.
bool ForceDir(const QString &Folder, bool Raise);
// Throws EKogError when Value is blank; Name (if not blank) is named in the text.
void RequireString(const QString &Value, const QString &Name);
// The format of the numbers the player reads, whatever the system's locale:
// German, with a decimal comma and without thousands separators.
QLocale NumberLocale();
// A number in that format, in its shortest form ("0,61", "12", "-3,5").
QString DecimalText(double Value);

// Line breaks become blanks, runs of blanks one blank, and the ends are trimmed.
QString CollapseWhitespace(const QString &S);

} // namespace kog
