#pragma once
// Trimming of the old result files "TT/D<N as six digits>.DAT" beside the
// executable: files of fixed 16-byte records of which only the newest are kept.
#include <QString>

namespace kog {

inline constexpr int ResultRecordSize = 16;

// The file of number `n` in `programFolder` (with trailing "/"):
// programFolder + "TT/D" + n as six digits + ".DAT".
QString ResultRecordFileName(const QString &programFolder, int n);

// Keeps the last `k` records of file `n` in `programFolder`. A missing file or
// one with at most `k` records is left alone. Otherwise the last `k` records are
// copied into the ".TMP" companion (an old one is replaced), which is then
// renamed over the ".DAT" file in one step, so a crash leaves either the old or
// the trimmed file. A trailing partial record (size not a multiple of 16) is
// dropped: the file counts as size / 16 whole records and the kept ones are the
// last `k` of those. Returns false when a file operation failed (the ".DAT"
// file is then unchanged and no ".TMP" file is left) or `n`/`k` is negative.
bool KeepLastResultRecordsIn(const QString &programFolder, int n, int k);

// The same in ProgramFolder().
bool KeepLastResultRecords(int n, int k);

} // namespace kog
