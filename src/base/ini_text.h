#pragma once
// The text of an INI file, without the file: sections in square brackets, one
// "key=value" per line. Sections and keys are compared without regard to
// case; a value is the text after the first '=' with surrounding blanks
// removed and nothing else interpreted (',', '\', '%', ';' and '"' are plain
// characters). Lines that are neither a section nor a key (comments, junk)
// are kept as they are. Reading accepts "\r\n" or "\n" and a UTF-8 byte order
// mark; a line that is not valid UTF-8 is read as Latin-1.
//
// The settings file (TVELIni) keeps its lines in this form; the question files
// of the name texts are read with it.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace kog {

// The most bytes of an INI file that are read: a larger file is not read at all.
inline constexpr std::int64_t IniMaxFileSize = 4 * 1024 * 1024;

// Reads an INI integer: decimal with optional sign, or hexadecimal after "0x",
// "0X" or "$" (up to eight digits, taken as the 32-bit pattern, so "$FF00000F"
// is negative). Blanks around the number are allowed. False when `text` is not
// such a number or does not fit into 32 bits.
bool TryParseIniInteger(const QString &text, std::int32_t &value);

// Whether two section or key names are the same (case does not matter).
bool SameIniName(const QString &a, const QString &b);

// One line of an INI text.
struct TIniLine {
    enum TKind : std::uint8_t { lkOther, lkSection, lkKey };
    TKind Kind = lkOther;
    QString Raw;
    QString Name;  // section name or key, trimmed
    QString Value; // value of a key, trimmed
    // The line's bytes were not UTF-8 and were read as Latin-1: Raw.toLatin1()
    // gives them back unchanged.
    bool Latin1 = false;
};

// What one line of text is.
TIniLine ParseIniLine(QString raw);
// The lines of a file's bytes.
std::vector<TIniLine> ParseIniBytes(const QByteArray &bytes);
// The bytes the value of a key line had in the file (for a file name, see
// DecodeFileName): a line that is not UTF-8 gives its own bytes back.
QByteArray IniValueBytes(const TIniLine &line);
// The bytes a line is written as: its own for a line read as Latin-1, UTF-8
// otherwise (with the kept bytes of file names, see EncodeFileName).
QByteArray IniLineBytes(const TIniLine &line);
// Index of the line of the key `ident` in `section`, or -1.
int FindIniKey(const std::vector<TIniLine> &lines, const QString &section, const QString &ident);

// A read-only INI text, for files that are only read.
class TIniText {
public:
    explicit TIniText(const QByteArray &bytes) : FLines(ParseIniBytes(bytes)) {}
    // The value of the key, or `def` when the section has no such key.
    QString ReadString(const QString &section, const QString &ident, const QString &def) const;
    // Whether the text has a section of this name.
    bool SectionExists(const QString &section) const;

private:
    std::vector<TIniLine> FLines;
};

} // namespace kog
