#include "string_utils.h"

#include "kog_error.h"

#include <QDir>
#include <QFileInfo>

namespace kog {

namespace {
bool IsBlankChar(QChar c) { return c.unicode() <= u' '; }
} // namespace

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
    if (r.isEmpty() || r.back() != delim) r += delim;
    return r;
}

bool ForceDir(const QString &Folder, bool Raise) {
    const QFileInfo info(Folder);
    bool ok = !Folder.isEmpty() && info.isDir();
    if (!ok && !Folder.isEmpty() && !info.exists()) ok = QDir().mkpath(Folder) && QFileInfo(Folder).isDir();
    if (!ok && Raise)
        throw EKogError(QString::fromUtf8(txt::ErrFolderNotCreated).replace(QLatin1String("%s"), Folder));
    return ok;
}

void RequireString(const QString &Value, const QString &Name) {
    if (IsNotBlank(Value)) return;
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

QString DecimalText(double Value) { return NumberLocale().toString(Value, 'g', QLocale::FloatingPointShortest); }

} // namespace kog
