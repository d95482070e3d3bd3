#include "program_folder.h"

#include "kog_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kog {

namespace {

QString GUserFolder;
QString GProgramFolder; // set by SetProgramFolder, else empty
bool GUserFolderWritable = true;


// A folder that exists can still refuse new files (read-only mount, rights);
// the settings and the result tables are written there, so try it once.
bool CanCreateFileIn(const QString &folder) {
    const QString probe = folder + QStringLiteral(".kog_probe_%1").arg(QCoreApplication::applicationPid());
    QFile f(probe);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.close();
    return QFile::remove(probe);
}

} // namespace

QString BuildProgramUserFolder(const QString &base, const QString &exeFileName) {
    if (IsBlank(base)) throw EKogError(QString::fromUtf8(txt::ErrDataAppPathNotFound));
    QString name = exeFileName;
    name.remove(QStringLiteral(".exe"), Qt::CaseInsensitive);
    return IncludeTrailingDelim(IncludeTrailingDelim(base, true) + QStringLiteral("Quellwerk/") + name, true);
}

QString UserDataLocation() {
    // A relative XDG_DATA_HOME is invalid and to be ignored: it would make the
    // folder depend on where the game was started from. The toolkit takes it
    // as it stands, so the default takes its place here.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (QDir::isAbsolutePath(base)) return base;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

void InitProgramUserFolder() {
    const QString base = UserDataLocation();
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString folder = BuildProgramUserFolder(base, exe);
    GUserFolder.clear();
    ForceDir(folder, true);
    GUserFolderWritable = CanCreateFileIn(folder);
    GUserFolder = folder;
}

bool ProgramUserFolderWritable() {
    if (GUserFolder.isEmpty()) InitProgramUserFolder();
    return GUserFolderWritable;
}

QString ProgramUserFolder() {
    if (GUserFolder.isEmpty()) InitProgramUserFolder();
    return GUserFolder;
}

QString ProgramDataFolder() { return ProgramUserFolder() + QStringLiteral("Data/"); }

QString SettingsFileName() { return ProgramUserFolder() + QLatin1String(SettingsFileLeaf); }

QString FindProgramFolder(const QString &exeDir, const QString &relativeDataDir) {
    const QDir exe(exeDir);
    if (!relativeDataDir.isEmpty()) {
        const QString data = QDir::cleanPath(exe.absoluteFilePath(relativeDataDir));
        if (QFileInfo(data).isDir()) return IncludeTrailingDelim(data, true);
    }
    return IncludeTrailingDelim(QDir::cleanPath(exe.absolutePath()), true);
}

// KOG_DATA_FROM_BIN is the installed data folder as seen from the installed
// executable's folder (set by the build from the install layout).
void SetProgramFolder(const QString &folder) {
    GProgramFolder = folder.isEmpty() ? QString() : IncludeTrailingDelim(QDir::cleanPath(folder), true);
}

QString ProgramFolder() {
    if (!GProgramFolder.isEmpty()) return GProgramFolder;
    return FindProgramFolder(QCoreApplication::applicationDirPath(), QStringLiteral(KOG_DATA_FROM_BIN));
}

} // namespace kog
