#include "ini_file.h"
#include "string_utils.h"

#include "dialog_service.h"
#include "kog_error.h"
#include "program_folder.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <memory>
#include <sys/stat.h>

namespace kog {

namespace {

// Raised by every write of any instance in this process: an instance whose
// cache is older reads the file again even when the file looks unchanged
// (time stamps are coarse and a freed inode number can come back).
std::uint64_t GWriteGeneration = 0;

std::unique_ptr<TVELIniEx> GSharedIni;

// The odd files already reported in this session (name and what made them
// odd): every object that looks at the same file finds it so, but the
// player hears of it once.
QSet<QString> &ReportedOddFiles() {
    static QSet<QString> reported;
    return reported;
}

QString OneLine(QString s) {
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

} // namespace

TVELIni::TVELIni(const QString &fileName) : FFileName(fileName) {}

TVELIni::~TVELIni() = default;

TVELIni::TFileStamp TVELIni::CurrentStamp() const {
    TFileStamp st;
    struct stat sb {};
    if (::stat(QFile::encodeName(FFileName).constData(), &sb) != 0) return st;
    st.Exists = true;
    st.Regular = S_ISREG(sb.st_mode);
    st.Dev = static_cast<std::uint64_t>(sb.st_dev);
    st.Ino = static_cast<std::uint64_t>(sb.st_ino);
    st.Size = static_cast<std::int64_t>(sb.st_size);
    st.MTimeNs = static_cast<std::int64_t>(sb.st_mtim.tv_sec) * 1000000000 + sb.st_mtim.tv_nsec;
    st.CTimeNs = static_cast<std::int64_t>(sb.st_ctim.tv_sec) * 1000000000 + sb.st_ctim.tv_nsec;
    return st;
}

void TVELIni::Refresh() const {
    if (FMemoryOnly && FLoaded) return;
    // Collected writes live only in the lines: reading the file again would lose them.
    if (FPending) return;
    const TFileStamp st = CurrentStamp();
    if (FLoaded && FGeneration == GWriteGeneration && st == FStamp) return;
    FLines.clear();
    FStamp = st;
    FGeneration = GWriteGeneration;
    FLoaded = true;
    if (!st.Exists) return;
    if (!st.Regular || st.Size > MaxIniFileSize) {
        // A device or a pipe never ends, a huge file fills the memory: leave
        // it alone for the rest of the session.
        FMemoryOnly = true;
        const QString odd = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(FFileName)
                                .arg(int(st.Regular))
                                .arg(st.Size)
                                .arg(st.Ino)
                                .arg(st.MTimeNs);
        if (!ReportedOddFiles().contains(odd)) {
            ReportedOddFiles().insert(odd);
            MessageDlg(QString::fromUtf8(txt::MsgIniIgnored).arg(PathForMessage(FFileName)), TMsgDlgType::mtWarning,
                       TMsgDlgButtons::mbOK);
        }
        return;
    }
    QFile f(FFileName);
    if (!f.open(QIODevice::ReadOnly)) return; // unreadable reads as empty
    FLines = ParseIniBytes(f.read(MaxIniFileSize + 1));
}

void TVELIni::Store() {
    if (FMemoryOnly) return;
    if (FUpdating > 0) {
        FPending = true;
        return;
    }
    QByteArray out;
    for (const TIniLine &l : FLines) {
        out += IniLineBytes(l);
        out += '\n';
    }
    QSaveFile f(FFileName);
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(out) == out.size() && f.commit();
    if (!ok) {
        FLoaded = false; // FLines no longer matches the file
        throw EKogError(QString::fromUtf8(txt::ErrIniWrite).replace(QLatin1String("%s"), PathForMessage(FFileName)));
    }
    ++GWriteGeneration;
    FGeneration = GWriteGeneration;
    FStamp = CurrentStamp();
}

int TVELIni::FindKey(const QString &section, const QString &ident) const {
    return FindIniKey(FLines, section, ident);
}

QString TVELIni::ReadString(const QString &section, const QString &ident, const QString &def) const {
    Refresh();
    const int i = FindKey(section, ident);
    return i < 0 ? def : FLines[static_cast<std::size_t>(i)].Value;
}

std::int32_t TVELIni::ReadInteger(const QString &section, const QString &ident, std::int32_t def) const {
    std::int32_t v = def;
    return TryParseIniInteger(ReadString(section, ident, QString()), v) ? v : def;
}

bool TVELIni::ReadBool(const QString &section, const QString &ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TVELIni::WriteString(const QString &section, const QString &ident, const QString &value) {
    Refresh();
    const QString sect = OneLine(section).trimmed();
    const QString key = OneLine(ident).trimmed();
    const QString val = OneLine(value);
    const int found = FindKey(sect, key);
    if (found >= 0) {
        TIniLine &l = FLines[static_cast<std::size_t>(found)];
        if (l.Value == val.trimmed()) return; // already in the file
        l = ParseIniLine(l.Name + QLatin1Char('=') + val);
        Store();
        return;
    }
    std::size_t head = FLines.size();
    for (std::size_t i = 0; i < FLines.size(); ++i)
        if (FLines[i].Kind == TIniLine::lkSection && SameIniName(FLines[i].Name, sect)) {
            head = i;
            break;
        }
    TIniLine keyLine = ParseIniLine(key + QLatin1Char('=') + val);
    if (head < FLines.size()) {
        std::size_t end = head + 1;
        while (end < FLines.size() && FLines[end].Kind != TIniLine::lkSection) ++end;
        // New keys go after the last non-blank line of the section.
        while (end > head + 1 && FLines[end - 1].Raw.trimmed().isEmpty()) --end;
        FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(end), std::move(keyLine));
    } else {
        if (!FLines.empty() && !FLines.back().Raw.trimmed().isEmpty()) FLines.push_back(ParseIniLine(QString()));
        FLines.push_back(ParseIniLine(QLatin1Char('[') + sect + QLatin1Char(']')));
        FLines.push_back(std::move(keyLine));
    }
    Store();
}

QString TVELIni::ReadFileName(const QString &section, const QString &ident, const QString &def) const {
    Refresh();
    const int i = FindKey(section, ident);
    return i < 0 ? def : DecodeFileName(IniValueBytes(FLines[static_cast<std::size_t>(i)]));
}

void TVELIni::WriteFileName(const QString &section, const QString &ident, const QString &value) {
    Refresh();
    const int found = FindKey(OneLine(section).trimmed(), OneLine(ident).trimmed());
    // The same bytes stay as they are, whatever encoding the line was read in.
    if (found >= 0 && IniValueBytes(FLines[static_cast<std::size_t>(found)]) == EncodeFileName(OneLine(value).trimmed()))
        return;
    WriteString(section, ident, value);
}

void TVELIni::WriteInteger(const QString &section, const QString &ident, std::int32_t value) {
    WriteString(section, ident, QString::number(value));
}

void TVELIni::WriteBool(const QString &section, const QString &ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TVELIni::SectionExists(const QString &section) const {
    Refresh();
    for (const TIniLine &l : FLines)
        if (l.Kind == TIniLine::lkSection && SameIniName(l.Name, section)) return true;
    return false;
}

bool TVELIni::ValueExists(const QString &section, const QString &ident) const {
    Refresh();
    return FindKey(section, ident) >= 0;
}

void TVELIni::ReadSection(const QString &section, QStringList &idents) const {
    Refresh();
    idents.clear();
    bool inSection = false;
    for (const TIniLine &l : FLines) {
        if (l.Kind == TIniLine::lkSection) inSection = SameIniName(l.Name, section);
        else if (inSection && l.Kind == TIniLine::lkKey && !idents.contains(l.Name, Qt::CaseInsensitive))
            idents.append(l.Name);
    }
}


void TVELIni::EraseSection(const QString &section) {
    Refresh();
    std::vector<TIniLine> kept;
    kept.reserve(FLines.size());
    bool inSection = false, erased = false;
    for (TIniLine &l : FLines) {
        if (l.Kind == TIniLine::lkSection) inSection = SameIniName(l.Name, section);
        if (inSection) erased = true;
        else kept.push_back(std::move(l));
    }
    FLines = std::move(kept);
    if (erased) Store();
}


void TVELIni::Flush() {}

void TVELIni::BeginUpdate() { ++FUpdating; }

void TVELIni::EndUpdate() {
    if (FUpdating == 0 || --FUpdating > 0 || !FPending) return;
    FPending = false;
    Store(); // a failure leaves the lines to be read again from the file
}

void TVELIni::SetMemoryOnly(bool value) {
    if (value) Refresh(); // what the file holds now stays readable
    FMemoryOnly = value;
}

TVELIniEx::TVELIniEx() : TVELIni(SettingsFileName()) {}

void CreateSharedIni() {
    GSharedIni = std::make_unique<TVELIniEx>();
    // Look at the file now, so a file that is ignored is reported at start.
    GSharedIni->SectionExists(QString());
    if (!ProgramUserFolderWritable()) GSharedIni->SetMemoryOnly(true);
}

TVELIniEx &SharedIni() {
    if (!GSharedIni) CreateSharedIni();
    return *GSharedIni;
}

void ReleaseSharedIni() {
    if (!GSharedIni) return;
    GSharedIni->Flush();
    GSharedIni.reset();
}

} // namespace kog
