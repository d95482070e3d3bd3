#pragma once
// The count-down of a run: holds its length, counts the remaining seconds and
// keeps the caption, the remaining-time label and the progress bar of the main
// window up to date. It has no timer of its own; the run clock calls DecTime
// once per tick and ends the run when it answers false.
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

namespace kog {

// TVELKOGZtCntDwnHandler: the count-down of a run.
class TVELKOGZtCntDwnHandler {
public:
    TVELKOGZtCntDwnHandler();

    // Binds the three controls (not owned); the remaining time becomes -1.
    void InitCtrls(QLabel *aLblRestZtDescr, QLabel *aLblRestZtAnz, QProgressBar *aprgrBarCntDown);
    // Sets the length and the remaining time to CntDwnZtSec seconds.
    void InitTime(int CntDwnZtSec);

    // Switches the count-down on or off and shows or hides the bound controls.
    void SetCntDwnBenutzt(bool Value);
    bool CntDwnBenutzt() const { return FCntDwnBenutzt; }
    bool CntDwnLaeuft() const { return FCntDwnLaeuft; }
    int CntDwnZtSec() const { return FCntDwnZtSec; }

    // Shows or hides the bound controls according to CntDwnBenutzt.
    void Refresh();
    // Starts from the full length and shows it; raises "Invalid Countdown-Init"
    // when in use but InitCtrls and InitTime were not both called.
    void Start();
    // One second less; false when not running or no time is left.
    bool DecTime();
    // Stops the count-down with nothing left; the remaining-time label shows
    // NoTimeText until the next run starts.
    void Reset2Null();
    static constexpr const char *NoTimeText = "---";
    int RestZt() const { return FCurrTime; }
    // The remaining time as minutes ":" seconds without leading zeros ("2:5").
    QString RestZtFmt() const;

private:
    enum TCntDwnInitStep : unsigned char { cisCtrlsBound = 1, cisTimeSet = 2 };

    void ShowCtrls(bool Visible);

    int FCntDwnZtSec = -1;
    bool FCntDwnBenutzt = false;
    bool FCntDwnLaeuft = false;
    int FCurrTime = -1;
    QPointer<QLabel> FLblRestZtCap;
    QPointer<QLabel> FaLblRestZtAnz;
    QPointer<QProgressBar> FprgrBarCntDown;
    unsigned char FInitState = 0;
};

} // namespace kog
