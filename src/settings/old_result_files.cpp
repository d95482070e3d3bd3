/*
 * Shortens the result files in the program folder's TT subfolder to their newest fixed-size
 * records: the tail is read, written to a ".TMP" file beside the ".DAT", synced to disk and
 * renamed over the original.
 */
#include "old_result_files.h"

#include "program_folder.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace kog {

QString ResultRecordFileName(const QString &programFolder, int n) {
    return programFolder + QStringLiteral("TT/D%1.DAT").arg(n, 6, 10, QLatin1Char('0'));
}

bool KeepLastResultRecordsIn(const QString &programFolder, int n, int k) {
    if (n < 0 || k < 0) return false;
    const QString datName = ResultRecordFileName(programFolder, n);
    if (!QFile::exists(datName)) return true;
    QFile dat(datName);
    if (!dat.open(QIODevice::ReadOnly)) return false;
    // Example: a 100-byte file counts 6 records; with k = 2 the read starts at byte 64 and takes
    // 32 bytes.
    const qint64 records = dat.size() / ResultRecordSize;
    if (records <= k) return true;

    const qint64 keepBytes = qint64{k} * ResultRecordSize;
    if (!dat.seek((records - k) * ResultRecordSize)) return false;
    const QByteArray kept = dat.read(keepBytes);
    dat.close();
    if (kept.size() != keepBytes) return false;

    QString tmpName = datName;
    tmpName.replace(tmpName.size() - 4, 4, QStringLiteral(".TMP"));
    QFile tmp(tmpName);
    // fsync puts the kept bytes on disk before the rename makes them the ".DAT" file.
    bool ok = tmp.open(QIODevice::WriteOnly | QIODevice::Truncate) && tmp.write(kept) == keepBytes && tmp.flush() &&
              ::fsync(tmp.handle()) == 0;
    tmp.close();
    // A failure that shows only when the file is closed is caught here.
    ok = ok && tmp.error() == QFileDevice::NoError;
    // rename() replaces the old file in one step; there is no moment without a
    // ".DAT" file.
    ok = ok && std::rename(QFile::encodeName(tmpName).constData(), QFile::encodeName(datName).constData()) == 0;
    if (!ok) QFile::remove(tmpName);
    return ok;
}

bool KeepLastResultRecords(int n, int k) { return KeepLastResultRecordsIn(ProgramFolder(), n, k); }

} // namespace kog
