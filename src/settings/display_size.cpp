#include "display_size.h"

#include "ini_text.h"
#include "program_folder.h"
#include "start_params.h"

#include <QFile>
#include <QFileInfo>

namespace kog {

namespace {

constexpr std::int32_t FitScreenValue = 0;

} // namespace

int AnzeigeGroessePercent(TVELKOGAnzeigeGroesse Groesse) {
    switch (Groesse) {
    case ag100: return 100;
    case ag125: return 125;
    case ag150: return 150;
    case ag200: return 200;
    case agBildschirm: return 0;
    }
    return 100;
}

TVELKOGAnzeigeGroesse AnzeigeGroesseOfPercent(int Percent) {
    for (const TVELKOGAnzeigeGroesse g : {ag100, ag125, ag150, ag200})
        if (AnzeigeGroessePercent(g) == Percent) return g;
    return ag100;
}

std::int32_t AnzeigeGroesseIniValue(TVELKOGAnzeigeGroesse Groesse) {
    return Groesse == agBildschirm ? FitScreenValue : AnzeigeGroessePercent(Groesse);
}

TVELKOGAnzeigeGroesse AnzeigeGroesseFromIni(const QString &Value) {
    std::int32_t v = 0;
    if (!TryParseIniInteger(Value, v)) return ag100;
    if (v == FitScreenValue) return agBildschirm;
    return AnzeigeGroesseOfPercent(v);
}

QString SettingsFileNameBeforeStart(const char *argv0) {
    // The name the toolkit gives the executable later: the file behind
    // /proc/self/exe, so a link to the game reads the game's own settings.
    QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (exe.isEmpty() && argv0) exe = QFile::decodeName(argv0);
    return BuildProgramUserFolder(UserDataLocation(), QFileInfo(exe).fileName()) + QLatin1String(SettingsFileLeaf);
}

TVELKOGAnzeigeGroesse ReadAnzeigeGroesseBeforeStart(const QString &SettingsFile) {
    // Only a regular file of a sensible size is read here; a device or a pipe
    // could block the start before a window exists.
    const QFileInfo info(SettingsFile);
    if (!info.isFile() || info.size() > IniMaxFileSize) return ag100;
    QFile f(SettingsFile);
    if (!f.open(QIODevice::ReadOnly)) return ag100;
    const TIniText ini(f.read(IniMaxFileSize + 1));
    return AnzeigeGroesseFromIni(
        ini.ReadString(QString::fromLatin1(SectStartParam), QString::fromLatin1(KeyAnzeigeGroesse), QString()));
}

} // namespace kog
