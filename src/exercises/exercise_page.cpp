#include "exercise_page.h"

#include "null_shell.h"
#include "run_stats.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>

namespace kog {

namespace {

// The filter on the option controls of a page: while a task is shown, a key,
// a click, a wheel turn or a shortcut meant for them is dropped, and the
// focus that reaches one of them (Tab, or the next-button giving it up when
// it is disabled) goes on to the answer place.
class TOptionGuard : public QObject {
public:
    explicit TOptionGuard(TExercisePage *page) : QObject(page), FPage(page) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!FPage->TaskShown()) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu: return true;
        case QEvent::FocusIn:
            if (!FMoving) {
                FMoving = true;
                MoveFocusOn(qobject_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event)->reason());
                FMoving = false;
            }
            return false;
        default: return false;
        }
    }

private:
    // Tab and Shift+Tab pass over the option controls to the next control
    // in their direction; any other way the focus goes to the answer place.
    void MoveFocusOn(QWidget *from, Qt::FocusReason reason) {
        const bool tab = reason == Qt::TabFocusReason;
        if (from && (tab || reason == Qt::BacktabFocusReason)) {
            QWidget *next = from;
            for (int i = 0; i < MaxFocusChain; ++i) {
                next = tab ? next->nextInFocusChain() : next->previousInFocusChain();
                if (!next || next == from) break;
                if (next->window() == from->window() && next->isVisible() && next->isEnabled() &&
                    (next->focusPolicy() & Qt::TabFocus) && !FPage->IsOptionControl(next)) {
                    next->setFocus(reason);
                    return;
                }
            }
        }
        FPage->FocusAnswerPlace();
    }
    // More widgets than a window of the program has.
    static constexpr int MaxFocusChain = 2000;

    TExercisePage *FPage;
    bool FMoving = false;
};

} // namespace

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

TExercisePage::~TExercisePage() {
    // The guard goes before the controls it watches.
    delete FOptionGuard;
    FOptionGuard = nullptr;
}

void TExercisePage::SetShell(IKogShell *shell) { FShell = shell ? shell : FNullShell.get(); }

void TExercisePage::StartRun() {
    ++FTaskStamp;
    SetTaskShown(false);
    GetEinstellDta(FRunEinstellDta);
    DoStartRun();
}

void TExercisePage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, FKind);
    SetEinstellWerte(rec, -1, -1, -1, false, false);
}

void TExercisePage::SetTaskShown(bool Shown) {
    FTaskShown = Shown;
    if (!Shown) return;
    // A task starts.
    ++FTaskStamp;
    // The guard goes on every control the page names now (the filter of the
    // page's own handlers stays behind it), and the focus leaves an option
    // control at once.
    if (!FOptionGuard) FOptionGuard = new TOptionGuard(this);
    for (QWidget *w : OptionControls()) {
        if (!w) continue;
        w->installEventFilter(FOptionGuard);
        for (QWidget *inner : w->findChildren<QWidget *>()) inner->installEventFilter(FOptionGuard);
    }
    const QWidget *focus = QApplication::focusWidget();
    if (focus && IsOptionControl(focus)) FocusAnswerPlace();
}

bool TExercisePage::IsOptionControl(const QWidget *w) const {
    for (const QWidget *option : OptionControls())
        if (option && (w == option || option->isAncestorOf(w))) return true;
    return false;
}

void TExercisePage::FocusAnswerPlace() { setFocus(Qt::OtherFocusReason); }

void TExercisePage::OptionsChanged() {
    // A change that still reaches the page while a task is shown is ignored.
    if (FTaskShown) return;
    Shell().ChangeTstMode4All();
    ++FTaskStamp;
    ChangeOptions();
    // Whatever the restart did, the new run is played with the new options.
    GetEinstellDta(FRunEinstellDta);
    emit OwnOptionsChanged();
}

bool TExercisePage::ReportAnswerOfCurrentTask(const TAnswerOutcome &Outcome) {
    const std::uint64_t stamp = FTaskStamp;
    Shell().ReportAnswer(Outcome);
    return stamp == FTaskStamp;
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
