/*
 * Appends a result row straight to the results dataset, field by field, so a test can set up
 * stored history without running an exercise.
 */
#include "result_rows.h"

#include "result_dataset.h"
#include "result_store.h"

namespace kog::test {

void AddResult(TLDM1 &Data, TVELTstArt Kind, const QDateTime &Dtm, double Score, int TP1, int TP2, bool Schalt1,
               int TZt) {
    TVELClientDataSet *t = Data.cdsErgeb;
    // The lock is cleared only around AppendMax and Post and then set to true, so after the call
    // it is true whatever it was before.
    t->AppendMaxLock = false;
    t->AppendMax(true);
    t->FieldByName(QStringLiteral("FDtm")).SetAsDateTime(Dtm);
    t->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(Kind);
    t->FieldByName(QStringLiteral("FKZWert")).SetAsFloat(Score);
    t->FieldByName(QStringLiteral("FTP1")).SetAsInteger(TP1);
    t->FieldByName(QStringLiteral("FTP2")).SetAsInteger(TP2);
    t->FieldByName(QStringLiteral("FTPSchalt1")).SetAsBoolean(Schalt1);
    t->FieldByName(QStringLiteral("FTZt")).SetAsInteger(TZt);
    t->Post();
    t->AppendMaxLock = true;
}

} // namespace kog::test
