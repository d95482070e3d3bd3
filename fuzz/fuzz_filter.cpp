// The filter parser: any text is accepted or refused without a crash; a
// refused text does not switch the filter on (every record stays visible);
// an accepted one shows only records that match every term it names.
#include "fuzz_support.h"
#include "table_engine.h"

#include <QRegularExpression>

using namespace kog;

namespace {

TClientDataSet &Table() {
    static TClientDataSet *t = [] {
        auto *ds = new TClientDataSet;
        ds->AddField(QStringLiteral("FTstNr"), ftInteger);
        ds->AddField(QStringLiteral("FTP1"), ftInteger);
        ds->AddField(QStringLiteral("FTPSchalt1"), ftBoolean);
        ds->AddField(QStringLiteral("FName"), ftString, 10);
        ds->AddCalcField(QStringLiteral("FCalc"), ftInteger);
        ds->CreateDataSet();
        for (int i = 0; i < 24; ++i) {
            ds->Append();
            ds->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(i % 4);
            if (i % 5) ds->FieldByName(QStringLiteral("FTP1")).SetAsInteger(i % 3 - 1);
            ds->FieldByName(QStringLiteral("FTPSchalt1")).SetAsBoolean(i % 2);
            ds->Post();
        }
        return ds;
    }();
    return *t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > 4096) return 0;
    TClientDataSet &t = Table();
    t.SetFiltered(false);
    t.SetFilter(QString());
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    bool accepted = true;
    try {
        t.SetFilter(text);
        t.SetFiltered(true);
    } catch (const EKogError &) {
        accepted = false;
    }
    if (!accepted) {
        if (t.Filtered() || t.RecordCount() != 24) fuzz::Broken("refused filter hides records", text);
        return 0;
    }
    if (t.RecordCount() > 24) fuzz::Broken("more records than the table holds", text);
    // Every visible record matches each "(name = number)" term of the text.
    static const QRegularExpression term(QStringLiteral("\\(\\s*([A-Za-z_][A-Za-z_0-9]*)\\s*=\\s*(-?[0-9]+)\\s*\\)"));
    for (t.First(); !t.Eof(); t.Next()) {
        for (auto it = term.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const TField &f = t.FieldByName(m.captured(1));
            const qint64 want = m.captured(2).toLongLong();
            const qint64 have = f.DataType() == ftBoolean ? (f.AsBoolean() ? -1 : 0) : f.AsInteger();
            if (have != want) fuzz::Broken("visible record does not match", text);
        }
    }
    return 0;
}
