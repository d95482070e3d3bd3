/*
 * Gives the two statistics dialog classes constructors that only set each dialog's object name and
 * make it modal.
 */
#include "stat_windows.h"

namespace kog {

TfrmStat0::TfrmStat0(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStat0"));
    setModal(true);
}

TfrmGesStatKOGMED::TfrmGesStatKOGMED(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGesStatKOGMED"));
    setModal(true);
}

} // namespace kog
