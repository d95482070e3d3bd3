#pragma once
// INI files in the text form of ini_text.h (sections, keys, values; other
// lines are kept as they are when the file is rewritten).
//
// Every write goes straight to the file: the current file is read again, the
// change is applied and the whole file is replaced atomically (a new file that
// is renamed over the old one), so two instances on one file never keep a stale
// copy of each other's keys and a failed write never leaves a half-written
// file. Several keys that belong together are written in one update
// (BeginUpdate/EndUpdate): all of them reach the file, or none. Files are
// written as UTF-8 with "\n" line ends; a line that was not UTF-8 when read
// is written back in its own bytes.
//
// A write that cannot reach the file throws EKogError(ErrIniWrite).
//
// Only a regular file of at most MaxIniFileSize bytes is read. Anything else
// under the name (a device, a pipe, a huge file) is ignored with one message
// to the player and left alone: the object then keeps its keys in memory for
// the rest of its life and never writes the file. The same memory-only mode
// can be switched on (a player folder that cannot be written).
#include "ini_text.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kog {

namespace txt {
// "%s" is replaced by the file name.
inline const char *const ErrIniWrite = "Datei %s konnte nicht geschrieben werden!";
// "%1" is the file name.
inline const char *const MsgIniIgnored =
    "Die Einstellungsdatei \"%1\" ist keine gewöhnliche Datei oder größer als 4 MB.\r\n"
    "Sie wird nicht gelesen und nicht verändert; das Spiel beginnt mit den üblichen Einstellungen,\r\n"
    "und Änderungen gelten nur bis zum Ende dieser Sitzung.";
} // namespace txt

// TVELIni: the settings file: sections of keys and values, written safely.
class TVELIni {
public:
    explicit TVELIni(const QString &fileName);
    virtual ~TVELIni();
    TVELIni(const TVELIni &) = delete;
    TVELIni &operator=(const TVELIni &) = delete;

    const QString &FileName() const { return FFileName; }

    QString ReadString(const QString &section, const QString &ident, const QString &def) const;
    // Not a number (see TryParseIniInteger) or missing: `def`.
    std::int32_t ReadInteger(const QString &section, const QString &ident, std::int32_t def) const;
    // Read as an integer, any value other than 0 is true; not a number: `def`.
    bool ReadBool(const QString &section, const QString &ident, bool def) const;

    // Line breaks in `value` would start new lines in the file; they are
    // written as blanks.
    void WriteString(const QString &section, const QString &ident, const QString &value);
    void WriteInteger(const QString &section, const QString &ident, std::int32_t value);
    void WriteBool(const QString &section, const QString &ident, bool value);
    // A file name, in the bytes the system names the file by (see
    // DecodeFileName): a name with bytes that are not UTF-8 is read and
    // written back unchanged.
    QString ReadFileName(const QString &section, const QString &ident, const QString &def) const;
    void WriteFileName(const QString &section, const QString &ident, const QString &value);

    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &ident) const;
    // The keys of the section in file order (empty when it is missing).
    void ReadSection(const QString &section, QStringList &idents) const;
    // The names of all sections in file order.
    void EraseSection(const QString &section);

    // Writes pending changes; outside an update every write is already on
    // disk, so nothing is left.
    void Flush();

    // Between BeginUpdate and EndUpdate the writes are only collected;
    // EndUpdate writes them to the file in one replacement (throwing
    // EKogError(ErrIniWrite) when it fails, with the file left as it was).
    // An object destroyed within an update writes nothing. Updates nest.
    void BeginUpdate();
    void EndUpdate();

    // Keep every change in memory only; the file is neither read again nor written.
    void SetMemoryOnly(bool value);
    bool MemoryOnly() const { return FMemoryOnly; }

    static constexpr std::int64_t MaxIniFileSize = IniMaxFileSize;

private:
    struct TFileStamp {
        bool Exists = false;
        bool Regular = false;
        std::uint64_t Dev = 0, Ino = 0;
        std::int64_t Size = 0, MTimeNs = 0, CTimeNs = 0;
        bool operator==(const TFileStamp &) const = default;
    };

    // Brings FLines up to date with the file (re-reads it when it changed).
    void Refresh() const;
    TFileStamp CurrentStamp() const;
    void Store(); // writes FLines to the file; throws on failure
    // Index of the key line, or -1.
    int FindKey(const QString &section, const QString &ident) const;

    QString FFileName;
    mutable std::vector<TIniLine> FLines;
    mutable TFileStamp FStamp;
    mutable std::uint64_t FGeneration = 0;
    mutable bool FLoaded = false;
    mutable bool FMemoryOnly = false;
    int FUpdating = 0;
    // Writes of the running update that are not in the file yet.
    bool FPending = false;
};

// The settings file of the program: ProgramUserFolder() + "V.ini".
class TVELIniEx : public TVELIni {
public:
    TVELIniEx();
};

// The one shared settings object that lives from start-up to the end of the
// program (the data grids keep their layouts in it).
void CreateSharedIni();
// The shared object; created on first use if start-up did not create it.
TVELIniEx &SharedIni();
// Flushes and frees the shared object.
void ReleaseSharedIni();

} // namespace kog
