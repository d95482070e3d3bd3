#include "countdown.h"

#include "kog_error.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace kog {

TVELKOGZtCntDwnHandler::TVELKOGZtCntDwnHandler() = default;

void TVELKOGZtCntDwnHandler::InitCtrls(QLabel *aLblRestZtDescr, QLabel *aLblRestZtAnz,
                                       QProgressBar *aprgrBarCntDown) {
    FLblRestZtCap = aLblRestZtDescr;
    FaLblRestZtAnz = aLblRestZtAnz;
    FprgrBarCntDown = aprgrBarCntDown;
    FCurrTime = -1;
    FInitState |= cisCtrlsBound;
}

void TVELKOGZtCntDwnHandler::InitTime(int CntDwnZtSec) {
    FCntDwnZtSec = CntDwnZtSec;
    FCurrTime = CntDwnZtSec;
    FInitState |= cisTimeSet;
}

void TVELKOGZtCntDwnHandler::SetCntDwnBenutzt(bool Value) {
    FCntDwnBenutzt = Value;
    ShowCtrls(Value);
}

void TVELKOGZtCntDwnHandler::Refresh() { ShowCtrls(FCntDwnBenutzt); }

void TVELKOGZtCntDwnHandler::Start() {
    if (!FCntDwnBenutzt) return;
    if (FInitState != (cisCtrlsBound | cisTimeSet))
        throw EKogError(QStringLiteral("Invalid Countdown-Init"));
    FCntDwnLaeuft = true;
    FCurrTime = FCntDwnZtSec;
    if (FprgrBarCntDown) {
        // A length of 0 or below from the settings file ends the run at the
        // first tick; the bar then simply stays empty.
        const int len = std::max(0, FCntDwnZtSec);
        // A bar with maximum 0 would be drawn as a "busy" bar: keep it at least 1.
        FprgrBarCntDown->setMaximum(std::max(1, len));
        FprgrBarCntDown->setValue(len);
    }
    // The full length at once, not what the run before left on screen.
    if (FaLblRestZtAnz) FaLblRestZtAnz->setText(RestZtFmt());
    ShowCtrls(true);
}

bool TVELKOGZtCntDwnHandler::DecTime() {
    if (!FCntDwnLaeuft || FCurrTime < 1) return false;
    --FCurrTime;
    if (FprgrBarCntDown) FprgrBarCntDown->setValue(FCurrTime);
    return true;
}

void TVELKOGZtCntDwnHandler::Reset2Null() {
    FCurrTime = 0;
    if (FprgrBarCntDown) FprgrBarCntDown->setValue(0);
    FCntDwnLaeuft = false;
    // No run, no remaining time: the label must not go on showing the
    // stopped run's time (or "0:0") next to "Test aus".
    if (FaLblRestZtAnz) FaLblRestZtAnz->setText(QString::fromLatin1(NoTimeText));
}

QString TVELKOGZtCntDwnHandler::RestZtFmt() const {
    const qint64 rest = std::max<qint64>(0, FCurrTime);
    return QString::number(rest / 60) + QLatin1Char(':') + QString::number(rest % 60);
}

void TVELKOGZtCntDwnHandler::ShowCtrls(bool Visible) {
    if (FLblRestZtCap) FLblRestZtCap->setVisible(Visible);
    if (FaLblRestZtAnz) FaLblRestZtAnz->setVisible(Visible);
    if (FprgrBarCntDown) FprgrBarCntDown->setVisible(Visible);
}

} // namespace kog
