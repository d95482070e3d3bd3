#pragma once
// The short statistics and the overall statistics windows.
#include <QDialog>

namespace kog {

class TfrmStat0 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStat0(QWidget *parent = nullptr);
};

class TfrmGesStatKOGMED : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGesStatKOGMED(QWidget *parent = nullptr);
};

} // namespace kog
