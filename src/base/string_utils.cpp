/*
 * Provides the string, path and file-name helpers behind the header's declarations. Trim is the
 * base of most of them: TrimUpper, IsBlank, IncludeTrailingDelim and CollapseWhitespace all trim
 * first, and RequireString builds on IsBlank. DecodeFileName and EncodeFileName are inverses that
 * carry stray bytes as lone surrogates. PathForMessage turns any such surrogate into U+FFFD before
 * a path reaches a message, and ForceDir uses it for its error text. NumberLocale and DecimalText
 * fix the German number format regardless of the system locale.
 */
#include "string_utils.h"

#include "kog_error.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace kog {

namespace {
// Every code unit up to U+0020 counts as blank, so tab, CR, LF and NUL do too, while U+00A0 and
// other Unicode spaces do not.
bool IsBlankChar(QChar c) { return c.unicode() <= u' '; }
} // namespace

// Two indices close in from both ends; for an all-blank or empty string they meet, and mid returns
// an empty string. Example: " a\t" stops at first 1 and last 2 and gives "a".
QString Trim(const QString &S) {
    qsizetype first = 0;
    qsizetype last = S.size();
    while (first < last && IsBlankChar(S.at(first))) ++first;
    while (last > first && IsBlankChar(S.at(last - 1))) --last;
    return S.mid(first, last - first);
}

QString UpperCase(const QString &S) {
    QString r = S;
    for (QChar &c : r) {
        // Subtracting 32 maps only the ASCII range, so letters such as U+00E4 lie above 'z' and
        // stay unchanged.
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return r;
}

QString TrimUpper(const QString &S) { return UpperCase(Trim(S)); }

bool IsBlank(const QString &S) { return Trim(S).isEmpty(); }

bool IsNotBlank(const QString &S) { return !IsBlank(S); }

QString IncludeTrailingDelim(const QString &Path, bool Slash) {
    const QChar delim = Slash ? QLatin1Char('/') : QLatin1Char('\\');
    QString r = Trim(Path);
    // An empty or all-blank path becomes the delimiter alone, for example "/" when Slash is set.
    if (r.isEmpty() || r.back() != delim) r += delim;
    return r;
}

bool ForceDir(const QString &Folder, bool Raise) {
    const QFileInfo info(Folder);
    // An existing directory is accepted at once. mkpath is tried only when nothing exists at the
    // path, so a file of that name gives false. The second QFileInfo re-reads the file system,
    // because the first one was taken before the folder existed.
    bool ok = !Folder.isEmpty() && info.isDir();
    if (!ok && !Folder.isEmpty() && !info.exists()) ok = QDir().mkpath(Folder) && QFileInfo(Folder).isDir();
    if (!ok && Raise)
        throw EKogError(QString::fromUtf8(txt::ErrFolderNotCreated).replace(QLatin1String("%s"), PathForMessage(Folder)));
    return ok;
}

void RequireString(const QString &Value, const QString &Name) {
    if (IsNotBlank(Value)) return;
    // A blank Name leaves the %1 placeholder empty.
    const QString named = IsBlank(Name) ? QString() : QStringLiteral(":") + Name;
    throw EKogError(QStringLiteral("Kein Stringwert gefunden: %1!").arg(named));
}

QString CollapseWhitespace(const QString &S) {
    QString r = S;
    r.replace(QLatin1Char('\r'), QLatin1Char(' '));
    r.replace(QLatin1Char('\n'), QLatin1Char(' '));
    while (r.contains(QLatin1String("  "))) r.replace(QLatin1String("  "), QLatin1String(" "));
    return Trim(r);
}

QLocale NumberLocale() {
    QLocale loc(QLocale::German, QLocale::Germany);
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}

// 'g' with FloatingPointShortest gives the fewest digits that still read back as the same double.
// Very large or very small values use an exponent.
QString DecimalText(double Value) { return NumberLocale().toString(Value, 'g', QLocale::FloatingPointShortest); }

QString PathForMessage(const QString &Path) {
    QString shown = QDir::toNativeSeparators(Path);
    // A lone surrogate (a byte of a file name that is not UTF-8) cannot be shown.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        // A valid surrogate pair is skipped as a whole; only an unpaired half is replaced.
        if (c.isHighSurrogate() && i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            shown[i] = QChar::ReplacementCharacter;
        }
    }
    // With MessagePathChars at 240, head is 90 and tail is 149, so head plus the ellipsis plus
    // tail is exactly 240 characters.
    if (shown.size() <= MessagePathChars) return shown;
    // The end names the file, so it keeps the larger part.
    qsizetype head = MessagePathChars * 3 / 8;
    qsizetype tail = MessagePathChars - head - 1;
    // If a cut would split a surrogate pair, the half on that side is dropped, so the result never
    // holds a lone half.
    if (shown.at(head - 1).isHighSurrogate()) --head;
    if (shown.at(shown.size() - tail).isLowSurrogate()) --tail;
    return shown.left(head) + QChar(0x2026) + shown.right(tail);
}

namespace {

// The length of the valid UTF-8 sequence at `p` (of `n` bytes left), 0 when none starts there.
int Utf8SequenceLength(const unsigned char *p, qsizetype n) {
    // cont tests that byte i exists and lies in [lo, hi]. The narrowed second-byte ranges after
    // E0, ED, F0 and F4 exclude overlong forms, surrogates and code points above U+10FFFF, as
    // UTF-8 requires.
    const auto cont = [&](qsizetype i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return i < n && p[i] >= lo && p[i] <= hi;
    };
    const unsigned char b = p[0];
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return cont(1) ? 2 : 0;
    if (b == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (b == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0; // no surrogates
    if (b == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    // Continuation bytes, C0, C1 and F5 to FF never start a sequence.
    return 0;
}

// Only bytes 0x80 to 0xFF are ever escaped, because any byte below 0x80 is a valid one-byte
// sequence.
bool IsByteEscape(char16_t u) { return u >= 0xDC80 && u <= 0xDCFF; }

} // namespace

QString DecodeFileName(const QByteArray &Bytes) {
    const auto *p = reinterpret_cast<const unsigned char *>(Bytes.constData());
    const qsizetype n = Bytes.size();
    QString out;
    out.reserve(n);
    // Valid bytes are collected into one run and decoded by a single fromUtf8 call. An invalid
    // byte flushes the run, appends its escape and starts a new run after it. Example: 'a', 0xE9,
    // 'b' gives "a", U+DCE9, "b".
    qsizetype run = 0; // start of the valid bytes not yet decoded
    qsizetype i = 0;
    while (i < n) {
        const int len = Utf8SequenceLength(p + i, n - i);
        if (len > 0) {
            i += len;
            continue;
        }
        out += QString::fromUtf8(Bytes.constData() + run, i - run);
        out += QChar(char16_t(0xDC00 + p[i]));
        run = ++i;
    }
    out += QString::fromUtf8(Bytes.constData() + run, n - run);
    return out;
}

QByteArray EncodeFileName(const QString &Name) {
    QByteArray out;
    out.reserve(Name.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < Name.size(); ++i) {
        const char16_t u = Name.at(i).unicode();
        // The low half of a pair is text, not a kept byte.
        const bool paired = i > 0 && Name.at(i - 1).isHighSurrogate();
        if (!IsByteEscape(u) || paired) continue;
        // Text before the escape is encoded as one run, and the escape itself yields its original
        // byte. Example: U+DCE9 becomes 0xE9.
        out += QStringView(Name).mid(run, i - run).toUtf8();
        out += char(u - 0xDC00);
        run = i + 1;
    }
    out += QStringView(Name).mid(run).toUtf8();
    return out;
}

bool IsRegularFileName(const QString &Name) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file also counts. An empty name is
    // rejected before any system call.
    return !Name.isEmpty() && ::stat(EncodeFileName(Name).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace kog
