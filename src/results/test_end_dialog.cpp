/*
 * Shows the modal end-of-test dialog that reports the score of a timed test and asks whether to
 * store it for the player's own statistics. RunTestEndDialog builds the dialog, fills it through
 * SetAnzeigeWerte, runs it and returns ShallStore; a function set with SetTestEndDialogOpener
 * takes the dialog's place when present. For the first second after construction FZumachErlaub
 * stays unset. Meanwhile the event filter swallows Enter keys and both click handlers return at
 * once, so no answer can be given yet. Escape is ignored, so only a button or the window frame
 * closes the dialog.
 */
#include "test_end_dialog.h"

#include "ui_helpers.h"

#include "run_stats.h"
#include "string_utils.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

namespace kog {

namespace {

const char *const TxtCaption = "                                           !  Zeit abgelaufen !";
const char *const TxtLabel1 = "! Testzeit abgelaufen !";
const char *const TxtKZOld = "Speichern für eigene Statistik?";
const char *const TxtLabel2 = "[ F1 Hilfe ]";
const char *const TxtBitBtn1 = "&OK";
const char *const TxtBitBtn2 = "&Nicht speichern";
const char *const TxtBitBtn3 = "Speichern, Fenster Schliessen,  \n    Gesamtstatistik anzeigen";
const char *const TxtKZBeschrbg = "Kennzahl %1-Min. Test:";

// When set, RunTestEndDialog calls this instead of showing the dialog and returns its answer.
std::function<bool(double, int)> TestEndDialogOpener;


// The score label: yellow text in a navy frame with rounded corners and a
// teal shadow to the lower left. Inside the frame the ground is a dark navy,
// so the yellow score reads well on the light window.
class TKZLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Draws the teal outline first and the filled navy frame over it. The box leaves 3.5 px free
    // on the left and at the bottom, room for that outline moved 2 px left and 2 px down, so only
    // its lower left edge shows beside the frame.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(3.5, 0.5, -0.5, -3.5);
        p.setPen(QPen(QColor(0, 128, 128), 2));
        p.drawRoundedRect(box.translated(-2, 2), 5, 5);
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.setBrush(QColor(16, 24, 72));
        p.drawRoundedRect(box, 5, 5);
        p.setPen(QColor(255, 255, 0));
        p.setFont(font());
        p.drawText(box, Qt::AlignCenter, text());
    }
};

// A push button with its picture above the text.
class TGlyphButton : public QPushButton {
public:
    TGlyphButton(const QString &text, bool ok, QWidget *parent) : QPushButton(text, parent), FOk(ok) {}

protected:
    // Lets the style paint only the bevel, with text and icon cleared from the option. It then
    // draws its own glyph centred 20 px from the top: a green tick or a red cross. The caption
    // follows from y 34 down; TextShowMnemonic underlines the letter after '&' instead of printing
    // the ampersand.
    void paintEvent(QPaintEvent *) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        opt.icon = QIcon();
        p.drawControl(QStyle::CE_PushButtonBevel, opt);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(width() / 2.0, 20);
        if (FOk) {
            p.setPen(QPen(QColor(0, 140, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{c + QPointF(-9, 0), c + QPointF(-3, 7), c + QPointF(10, -8)});
        } else {
            p.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-8, -8), c + QPointF(8, 8));
            p.drawLine(c + QPointF(-8, 8), c + QPointF(8, -8));
        }
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(QRect(0, 34, width(), height() - 38), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                   text());
    }

private:
    // Chooses the tick (true) or the cross (false).
    bool FOk;
};

// An hourglass with the sand run down, drawn for the dialog's picture.
QPixmap HourglassPicture(const QSize &size) {
    // All coordinates are fractions of the size, so the picture scales. For 112 x 157 the glass
    // waist runs from about 53 to 59 px across, at 78.5 px down.
    QPixmap pm = HiDpiPixmap(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const QColor wood(120, 72, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(w * 0.1, h * 0.03, w * 0.8, h * 0.07), 3, 3);
    p.drawRoundedRect(QRectF(w * 0.1, h * 0.90, w * 0.8, h * 0.07), 3, 3);
    p.drawRect(QRectF(w * 0.14, h * 0.1, w * 0.05, h * 0.8));
    p.drawRect(QRectF(w * 0.81, h * 0.1, w * 0.05, h * 0.8));
    // The glass.
    QPainterPath glass;
    // The glass narrows from the full span between l and r at top and bottom to a waist between
    // 0.47 w and 0.53 w at mid height; four cubic curves form its sides.
    const qreal l = w * 0.25, r = w * 0.75, top = h * 0.1, bottom = h * 0.9, mid = h * 0.5;
    glass.moveTo(l, top);
    glass.lineTo(r, top);
    glass.cubicTo(r, h * 0.32, w * 0.53, h * 0.42, w * 0.53, mid);
    glass.cubicTo(w * 0.53, h * 0.58, r, h * 0.68, r, bottom);
    glass.lineTo(l, bottom);
    glass.cubicTo(l, h * 0.68, w * 0.47, h * 0.58, w * 0.47, mid);
    glass.cubicTo(w * 0.47, h * 0.42, l, h * 0.32, l, top);
    p.setBrush(QColor(220, 235, 250));
    p.setPen(QPen(QColor(90, 110, 140), 1.5));
    p.drawPath(glass);
    // The sand: a heap below, a thin stream, nothing left above.
    p.setClipPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 184, 100));
    QPainterPath heap;
    heap.moveTo(l - 2, bottom);
    heap.quadTo(w * 0.5, h * 0.62, r + 2, bottom);
    heap.closeSubpath();
    p.drawPath(heap);
    // The stream is 0.02 w wide and runs from the waist at half height down to 0.7 h. There it
    // meets the heap, whose curve peaks at 0.76 h (the midpoint of a quadratic between 0.9 h and
    // its control at 0.62 h).
    p.drawRect(QRectF(w * 0.49, mid, w * 0.02, h * 0.2));
    return pm;
}

} // namespace

// Every child below is placed by absolute geometry inside the fixed 385 x 284 area, which Panel1
// fills completely.
TfmTstEnde::TfmTstEnde(QWidget *parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("fmTstEnde"));
    setProperty("helpContext", FHelpContext);
    setModal(true);
    setWindowTitle(QString::fromUtf8(TxtCaption));
    setFixedSize(385, 284);
    setFont(MakeFontPx("Arial", 13, true));

    auto *Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(0, 0, 385, 284);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 112, 157);
    Image1->setScaledContents(true);
    Image1->setPixmap(HourglassPicture(QSize(112, 157)));
    Image1->setAccessibleName(QStringLiteral("Bild: Sanduhr"));

    Label1 = new QLabel(QString::fromUtf8(TxtLabel1), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(MakeFontPx("Times New Roman", 27, true));
    SetTextColor(Label1, Qt::red);
    Label1->setGeometry(114, 8, 268, 34);
    Label1->setAlignment(Qt::AlignCenter);

    lblKZBeschrbg = new QLabel(Panel1);
    lblKZBeschrbg->setObjectName(QStringLiteral("lblKZBeschrbg"));
    lblKZBeschrbg->setFont(MakeFontPx("Times New Roman", 21, true));
    SetTextColor(lblKZBeschrbg, Qt::red);
    lblKZBeschrbg->setGeometry(124, 52, 258, 28);

    lblKZ = new TKZLabel(Panel1);
    lblKZ->setObjectName(QStringLiteral("lblKZ"));
    lblKZ->setFont(MakeFontPx("Times New Roman", 28, true));
    lblKZ->setGeometry(170, 88, 140, 48);

    Label2 = new QLabel(QString::fromUtf8(TxtLabel2), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(300, 142, 80, 18);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblKZOld = new QLabel(QString::fromUtf8(TxtKZOld), Panel1);
    lblKZOld->setObjectName(QStringLiteral("lblKZOld"));
    lblKZOld->setFont(MakeFontPx("Times New Roman", 19, true));
    lblKZOld->setGeometry(8, 166, 369, 28);
    lblKZOld->setAlignment(Qt::AlignCenter);

    BitBtn1 = new TGlyphButton(QString::fromUtf8(TxtBitBtn1), true, Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(38, 208, 145, 60);
    BitBtn1->setDefault(true);

    BitBtn2 = new TGlyphButton(QString::fromUtf8(TxtBitBtn2), false, Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(201, 208, 146, 60);

    // Lies hidden over the place of both other buttons (38 to 347 across); when shown, it answers
    // through BitBtn2Click like BitBtn2.
    BitBtn3 = new QPushButton(QString::fromUtf8(TxtBitBtn3), Panel1);
    NameByCaption(BitBtn3, BitBtn3->text());
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(38, 208, 309, 60);
    BitBtn3->hide();

    connect(BitBtn1, &QPushButton::clicked, this, &TfmTstEnde::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfmTstEnde::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfmTstEnde::BitBtn2Click);

    // Fires every second; the first timeout sets FZumachErlaub, and later timeouts only set it
    // again.
    tmrZumachErlaub = new QTimer(this);
    tmrZumachErlaub->setObjectName(QStringLiteral("tmrZumachErlaub"));
    tmrZumachErlaub->setInterval(1000);
    connect(tmrZumachErlaub, &QTimer::timeout, this, &TfmTstEnde::tmrZumachErlaubTimer);
    tmrZumachErlaub->start();

    // The form sees every key first.
    installEventFilter(this);
    // Keys go to the focused child first, so the filter is put on every child present now as well.
    // Widgets added later would not be filtered.
    for (QWidget *w : findChildren<QWidget *>()) w->installEventFilter(this);
    BitBtn1->setFocus();

    CenterOnScreen(this);
}

// Integer division gives whole minutes: 300 s shows "Kennzahl 5-Min. Test:", and 90 s shows 1. The
// rounded score gets two spaces on each side as padding inside the framed label.
void TfmTstEnde::SetAnzeigeWerte(double KZ, int CntDwnSec) {
    lblKZBeschrbg->setText(QString::fromUtf8(TxtKZBeschrbg).arg(CntDwnSec / 60));
    lblKZ->setText(QStringLiteral("  ") + DecimalText(RoundKennzahl(KZ)) +
                   QStringLiteral("  "));
    FCntDwnSec = CntDwnSec;
    FKZ = KZ;
}

void TfmTstEnde::tmrZumachErlaubTimer() { FZumachErlaub = true; }

bool TfmTstEnde::eventFilter(QObject *watched, QEvent *event) {
    // Until the first timer tick, Enter keys (as IsEnterKey decides) are consumed for the dialog
    // and every filtered child. No Enter press can then reach the default OK button or any other
    // button in that first second.
    if (event->type() == QEvent::KeyPress && !FZumachErlaub) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (IsEnterKey(key)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfmTstEnde::keyPressEvent(QKeyEvent *event) {
    // Escape does not answer the question; only the buttons and the frame close.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Clicks before the first timer tick are ignored, like Enter. OK marks the score for storing and
// accepts.
void TfmTstEnde::BitBtn1Click() {
    if (!FZumachErlaub) return;
    FShallStore = true;
    accept();
}

// Shared by BitBtn2 and BitBtn3: the score is not stored and the dialog is rejected.
void TfmTstEnde::BitBtn2Click() {
    if (!FZumachErlaub) return;
    FShallStore = false;
    reject();
}

// Opens the dialog over the active window and blocks until it closes. The result is true after OK;
// a close by the frame leaves FShallStore as it was.
bool RunTestEndDialog(double KZ, int CntDwnSec) {
    if (TestEndDialogOpener) return TestEndDialogOpener(KZ, CntDwnSec);
    TfmTstEnde dlg(QApplication::activeWindow());
    dlg.SetAnzeigeWerte(KZ, CntDwnSec);
    dlg.exec();
    return dlg.ShallStore();
}

// Passing an empty function brings back the real dialog, since RunTestEndDialog tests the function
// before calling it.
void SetTestEndDialogOpener(std::function<bool(double KZ, int CntDwnSec)> Opener) {
    TestEndDialogOpener = std::move(Opener);
}

} // namespace kog
