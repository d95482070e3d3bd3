// The table file loader: any bytes, written to a file and opened, load or are
// refused with the table-file errors, without a crash and within the reading
// limit. A table that loads is written to a new file and reads back equal.
#include "fuzz_support.h"
#include "table_engine.h"
#include "table_file.h"

#include <QVariant>

using namespace kog;

namespace {

void Define(TClientDataSet &ds) {
    ds.AddField(QStringLiteral("FID"), ftInteger);
    ds.AddField(QStringLiteral("FDtm"), ftDateTime);
    ds.AddField(QStringLiteral("FKZWert"), ftFloat);
    ds.AddField(QStringLiteral("FTPSchalt1"), ftBoolean);
    ds.AddField(QStringLiteral("FBestt"), ftString, 20);
    ds.AddCalcField(QStringLiteral("FAnzVersuch"), ftInteger);
    ds.AddField(QStringLiteral("FBem"), ftMemo);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    SetTableFileReadLimitMs(2000);
    const QString file = fuzz::WriteFile("in.dat", data, size);
    QFile::remove(file + QStringLiteral("-journal"));
    TClientDataSet in;
    Define(in);
    in.SetFileName(file);
    try {
        in.Open();
    } catch (const EKogTableFileError &) {
        return 0;
    } catch (const EKogTableFileAccessError &) {
        return 0;
    }
    const QString copy = fuzz::WorkFolder() + QStringLiteral("copy.dat");
    in.SaveToFile(copy);
    TClientDataSet back;
    Define(back);
    back.SetFileName(copy);
    back.Open();
    if (back.RecordCount() != in.RecordCount()) fuzz::Broken("record count after round trip");
    for (int row = 0; row < in.RecordCount(); ++row)
        for (int col = 0; col < in.FieldCount(); ++col) {
            const QVariant a = in.ValueAt(row, col), b = back.ValueAt(row, col);
            if (a != b && !(a.isNull() && b.isNull()))
                fuzz::Broken("value after round trip", a.toString() + QStringLiteral(" / ") + b.toString());
        }
    return 0;
}
