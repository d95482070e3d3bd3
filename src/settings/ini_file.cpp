#include "ini_file.h"

#include "dialog_service.h"
#include "kog_error.h"
#include "program_folder.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <limits>
#include <memory>
#include <sys/stat.h>

namespace kog {

namespace {

// Raised by every write of any instance in this process: an instance whose
// cache is older reads the file again even when the file looks unchanged
// (time stamps are coarse and a freed inode number can come back).
std::uint64_t GWriteGeneration = 0;

std::unique_ptr<TVELIniEx> GSharedIni;

bool SameText(const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

QString OneLine(QString s) {
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

QString DecodeLine(const char *data, qsizetype len) {
    bool ascii = true;
    for (qsizetype i = 0; i < len && ascii; ++i) ascii = static_cast<unsigned char>(data[i]) < 0x80;
    if (ascii) return QString::fromLatin1(data, len);
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = dec.decode(QByteArrayView(data, len));
    if (!dec.hasError()) return s;
    return QString::fromLatin1(data, len);
}

bool ParseHex(QStringView digits, std::uint32_t &out) {
    if (digits.isEmpty() || digits.size() > 8) return false;
    std::uint32_t v = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        std::uint32_t d;
        if (u >= u'0' && u <= u'9') d = u - u'0';
        else if (u >= u'a' && u <= u'f') d = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F') d = u - u'A' + 10;
        else return false;
        v = (v << 4) | d;
    }
    out = v;
    return true;
}

} // namespace

bool TryParseIniInteger(const QString &text, std::int32_t &value) {
    QStringView s = QStringView(text).trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    std::int64_t v = 0;
    if (s.startsWith(u'$') || s.startsWith(u"0x") || s.startsWith(u"0X")) {
        std::uint32_t bits = 0;
        if (!ParseHex(s.mid(s.front() == u'$' ? 1 : 2), bits)) return false;
        v = static_cast<std::int32_t>(bits);
        if (negative) v = -v;
    } else {
        if (s.isEmpty()) return false;
        for (QChar c : s) {
            if (c < u'0' || c > u'9') return false;
            v = v * 10 + (c.unicode() - u'0');
            if (v > std::int64_t{1} << 32) return false; // out of range; stop before overflow
        }
        if (negative) v = -v;
    }
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

TVELIni::TVELIni(const QString &fileName) : FFileName(fileName) {}

TVELIni::~TVELIni() = default;

TVELIni::TLine TVELIni::ParseLine(QString raw) {
    TLine line;
    const QStringView t = QStringView(raw).trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            line.Kind = TLine::lkSection;
            line.Name = t.mid(1, close - 1).trimmed().toString();
        }
    } else if (!t.startsWith(u';')) {
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        if (eq > 0) {
            const QStringView key = QStringView(raw).left(eq).trimmed();
            if (!key.isEmpty()) {
                line.Kind = TLine::lkKey;
                line.Name = key.toString();
                line.Value = QStringView(raw).mid(eq + 1).trimmed().toString();
            }
        }
    }
    line.Raw = std::move(raw);
    return line;
}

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
        MessageDlg(QString::fromUtf8(txt::MsgIniIgnored).arg(FFileName), TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
        return;
    }
    QFile f(FFileName);
    if (!f.open(QIODevice::ReadOnly)) return; // unreadable reads as empty
    QByteArray bytes = f.read(MaxIniFileSize + 1);
    qsizetype pos = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) pos = 3;
    const char *data = bytes.constData();
    while (pos < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', pos);
        const bool lastLine = end < 0;
        if (lastLine) end = bytes.size();
        qsizetype len = end - pos;
        if (len > 0 && data[pos + len - 1] == '\r') --len;
        FLines.push_back(ParseLine(DecodeLine(data + pos, len)));
        pos = end + 1;
    }
}

void TVELIni::Store() {
    if (FMemoryOnly) return;
    if (FUpdating > 0) {
        FPending = true;
        return;
    }
    QByteArray out;
    for (const TLine &l : FLines) {
        out += l.Raw.toUtf8();
        out += '\n';
    }
    QSaveFile f(FFileName);
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(out) == out.size() && f.commit();
    if (!ok) {
        FLoaded = false; // FLines no longer matches the file
        throw EKogError(QString::fromUtf8(txt::ErrIniWrite).replace(QLatin1String("%s"), FFileName));
    }
    ++GWriteGeneration;
    FGeneration = GWriteGeneration;
    FStamp = CurrentStamp();
}

int TVELIni::FindKey(const QString &section, const QString &ident) const {
    bool inSection = false;
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        const TLine &l = FLines[i];
        if (l.Kind == TLine::lkSection) inSection = SameText(l.Name, section);
        else if (inSection && l.Kind == TLine::lkKey && SameText(l.Name, ident)) return static_cast<int>(i);
    }
    return -1;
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
        TLine &l = FLines[static_cast<std::size_t>(found)];
        if (l.Value == val.trimmed()) return; // already in the file
        l = ParseLine(l.Name + QLatin1Char('=') + val);
        Store();
        return;
    }
    std::size_t head = FLines.size();
    for (std::size_t i = 0; i < FLines.size(); ++i)
        if (FLines[i].Kind == TLine::lkSection && SameText(FLines[i].Name, sect)) {
            head = i;
            break;
        }
    TLine keyLine = ParseLine(key + QLatin1Char('=') + val);
    if (head < FLines.size()) {
        std::size_t end = head + 1;
        while (end < FLines.size() && FLines[end].Kind != TLine::lkSection) ++end;
        // New keys go after the last non-blank line of the section.
        while (end > head + 1 && FLines[end - 1].Raw.trimmed().isEmpty()) --end;
        FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(end), std::move(keyLine));
    } else {
        if (!FLines.empty() && !FLines.back().Raw.trimmed().isEmpty()) FLines.push_back(ParseLine(QString()));
        FLines.push_back(ParseLine(QLatin1Char('[') + sect + QLatin1Char(']')));
        FLines.push_back(std::move(keyLine));
    }
    Store();
}

void TVELIni::WriteInteger(const QString &section, const QString &ident, std::int32_t value) {
    WriteString(section, ident, QString::number(value));
}

void TVELIni::WriteBool(const QString &section, const QString &ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TVELIni::SectionExists(const QString &section) const {
    Refresh();
    for (const TLine &l : FLines)
        if (l.Kind == TLine::lkSection && SameText(l.Name, section)) return true;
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
    for (const TLine &l : FLines) {
        if (l.Kind == TLine::lkSection) inSection = SameText(l.Name, section);
        else if (inSection && l.Kind == TLine::lkKey && !idents.contains(l.Name, Qt::CaseInsensitive))
            idents.append(l.Name);
    }
}


void TVELIni::EraseSection(const QString &section) {
    Refresh();
    std::vector<TLine> kept;
    kept.reserve(FLines.size());
    bool inSection = false, erased = false;
    for (TLine &l : FLines) {
        if (l.Kind == TLine::lkSection) inSection = SameText(l.Name, section);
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
