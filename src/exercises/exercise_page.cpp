#include "exercise_page.h"

#include "null_shell.h"
#include "run_stats.h"

namespace kog {

TExercisePage::TExercisePage(int pageIndex, QWidget *parent)
    : QWidget(parent), FPageIndex(pageIndex), FNullShell(std::make_unique<TNullShell>()), FShell(FNullShell.get()) {
    setObjectName(QStringLiteral("pg") + QString::number(pageIndex));
    setAccessibleName(NtbkPageCaption(pageIndex));
}

TExercisePage::TExercisePage(TVELTstArt kind, QWidget *parent) : TExercisePage(GetPageIdx4TstArt(kind), parent) {
    FKind = kind;
    FHasExercise = true;
    SetEinstellTstArt(FRunEinstellDta, kind);
    SetEinstellWerte(FRunEinstellDta, -1, -1, -1, false, false);
}

TExercisePage::~TExercisePage() = default;

void TExercisePage::SetShell(IKogShell *shell) { FShell = shell ? shell : FNullShell.get(); }

void TExercisePage::StartRun() {
    GetEinstellDta(FRunEinstellDta);
    DoStartRun();
}

void TExercisePage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, FKind);
    SetEinstellWerte(rec, -1, -1, -1, false, false);
}

void TExercisePage::OptionsChanged() {
    Shell().ChangeTstMode4All();
    ChangeOptions();
    // Whatever the restart did, the new run is played with the new options.
    GetEinstellDta(FRunEinstellDta);
    emit OwnOptionsChanged();
}

void TExercisePage::StartRunStatistics(int StartLevelSum, int FixedLevel, const TVELPTstEinstellDta &EngineRec) const {
    StartRunStats(StartLevelSum, FixedLevel, EngineRec,
                  QString::fromUtf8(PageParams.at(static_cast<std::size_t>(FPageIndex)).sParam1Bedtg));
}

bool TExercisePage::OptionInt(const QHash<QString, QString> &Values, const QString &Key, int Lo, int Hi, int &Value) {
    const auto at = Values.constFind(Key);
    if (at == Values.cend()) return false;
    bool ok = false;
    const int v = at->trimmed().toInt(&ok);
    if (!ok || v < Lo || v > Hi) return false;
    Value = v;
    return true;
}

bool TExercisePage::OptionBool(const QHash<QString, QString> &Values, const QString &Key, bool &Value) {
    int v = 0;
    if (!OptionInt(Values, Key, 0, 1, v)) return false;
    Value = v != 0;
    return true;
}

} // namespace kog
