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

// File names are bytes; the system reads them as UTF-8. A name with bytes
// that are not UTF-8 (written on a system with another encoding) must still
// reach its file, so each such byte b is kept as the lone surrogate
// U+DC00 + b, which no valid text holds. DecodeFileName and EncodeFileName
// turn names into text and back without loss; the toolkit's own file names
// (QFile::decodeName) would replace such bytes and lose the file.
QString DecodeFileName(const QByteArray &Bytes);
QByteArray EncodeFileName(const QString &Name);
// Whether the name, encoded so, names a regular file (after links).
bool IsRegularFileName(const QString &Name);

// The most characters of a path that a message shows.
inline constexpr qsizetype MessagePathChars = 240;
// A path as a message shows it: longer than MessagePathChars it is shortened
// in the middle ("/home/p/…/Quellwerk/kog/Data/c1sys.dat"), so a message
// stays a few lines high whatever the length of the player's folders (the
// message box shortens a word too wide for the screen on its own);
// characters that stand for bytes of a file name that are not UTF-8 show as
// U+FFFD.
QString PathForMessage(const QString &Path);

} // namespace kog
