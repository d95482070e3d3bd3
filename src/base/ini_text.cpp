/*
 * Turns the bytes of an INI file into one TIniLine per line and answers lookups on them.
 * ParseIniBytes cuts the bytes at '\n', DecodeLine picks an encoding for each line on its own, and
 * ParseIniLine classifies the line. The Latin1 flag it leaves lets IniLineBytes and IniValueBytes
 * give the bytes back. FindIniKey scans the lines in order while remembering the current section,
 * and TIniText keeps one parsed vector for read-only lookups.
 */
#include "ini_text.h"

#include "string_utils.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace kog {

namespace {

// A stateless decoder judges every line alone, so one bad line does not change how the next is
// read; on any UTF-8 error the whole line falls back to Latin-1 and the flag is set.
QString DecodeLine(const char *data, qsizetype len, bool &latin1) {
    latin1 = false;
    bool ascii = true;
    for (qsizetype i = 0; i < len && ascii; ++i) ascii = static_cast<unsigned char>(data[i]) < 0x80;
    if (ascii) return QString::fromLatin1(data, len);
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = dec.decode(QByteArrayView(data, len));
    if (!dec.hasError()) return s;
    latin1 = true;
    return QString::fromLatin1(data, len);
}

// At most eight digits, so the value always fits in 32 bits; an empty string or any non-hex
// character fails.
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

// The sign is taken before the prefix, so "-$10" gives -16. Hex digits are read as a 32-bit
// pattern and only then negated: "$FFFFFFFF" is -1 and "-$FFFFFFFF" is 1, while "-$80000000"
// becomes 2147483648 and fails the range check. A lone sign or prefix fails.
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

bool SameIniName(const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// A section needs a ']' after its '[', and text after the ']' is ignored. A key needs a non-blank
// name before its first '=', so "=x" and "  =x" stay lkOther, and "a=b=c" has the value "b=c". A
// line is a comment only when its trimmed text starts with ';'.
TIniLine ParseIniLine(QString raw) {
    TIniLine line;
    const QStringView t = QStringView(raw).trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            line.Kind = TIniLine::lkSection;
            line.Name = t.mid(1, close - 1).trimmed().toString();
        }
    } else if (!t.startsWith(u';')) {
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        if (eq > 0) {
            const QStringView key = QStringView(raw).left(eq).trimmed();
            if (!key.isEmpty()) {
                line.Kind = TIniLine::lkKey;
                line.Name = key.toString();
                line.Value = QStringView(raw).mid(eq + 1).trimmed().toString();
            }
        }
    }
    // Raw is moved only now, because the views above point into it.
    line.Raw = std::move(raw);
    return line;
}

std::vector<TIniLine> ParseIniBytes(const QByteArray &bytes) {
    std::vector<TIniLine> lines;
    qsizetype pos = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) pos = 3;
    const char *data = bytes.constData();
    // A final line without '\n' is still read, while a trailing '\n' adds no empty line; only one
    // '\r' before each '\n' is removed.
    while (pos < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0) end = bytes.size();
        qsizetype len = end - pos;
        if (len > 0 && data[pos + len - 1] == '\r') --len;
        bool latin1 = false;
        lines.push_back(ParseIniLine(DecodeLine(data + pos, len, latin1)));
        lines.back().Latin1 = latin1;
        pos = end + 1;
    }
    return lines;
}

QByteArray IniValueBytes(const TIniLine &line) {
    return line.Latin1 ? line.Value.toLatin1() : EncodeFileName(line.Value);
}

QByteArray IniLineBytes(const TIniLine &line) {
    return line.Latin1 ? line.Raw.toLatin1() : EncodeFileName(line.Raw);
}

// Lines before the first section never match. A section name that appears twice is searched in
// both places, and the first matching key wins.
int FindIniKey(const std::vector<TIniLine> &lines, const QString &section, const QString &ident) {
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TIniLine &l = lines[i];
        if (l.Kind == TIniLine::lkSection) inSection = SameIniName(l.Name, section);
        else if (inSection && l.Kind == TIniLine::lkKey && SameIniName(l.Name, ident)) return static_cast<int>(i);
    }
    return -1;
}

QString TIniText::ReadString(const QString &section, const QString &ident, const QString &def) const {
    const int i = FindIniKey(FLines, section, ident);
    return i < 0 ? def : FLines[static_cast<std::size_t>(i)].Value;
}

bool TIniText::SectionExists(const QString &section) const {
    return std::any_of(FLines.begin(), FLines.end(), [&section](const TIniLine &l) {
        return l.Kind == TIniLine::lkSection && SameIniName(l.Name, section);
    });
}

} // namespace kog
