/*
 * Writes and reads the settings file for tests through the program's own ReadStartParams and
 * WriteStartParams.
 */
#include "settings_file.h"

#include "picture_files.h"
#include "program_folder.h"
#include "start_params.h"

#include <QFile>

namespace kog::test {

void WriteSettings(const std::function<void(TGlobalParam &)> &Change) {
    InitProgramUserFolder();
    // Removing the file first makes ReadStartParams yield defaults instead of earlier values, so
    // Change edits only what the test needs.
    QFile::remove(SettingsFileName());
    TGlobalParam gp;
    ReadStartParams(gp);
    Change(gp);
    WriteStartParams(gp);
}

void WriteSettings(const QByteArray &Bytes) { WriteFile(SettingsFileName(), Bytes); }

TGlobalParam StoredSettings() {
    TGlobalParam gp;
    ReadStartParams(gp);
    return gp;
}

QByteArray SettingsFileBytes() {
    QFile f(SettingsFileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kog::test
