// Navigation of the main window: the selection panel, the hint window on a
// page change, the exercise actions and the help key.
#include "main_window.h"

#include "exercise_page.h"
#include "help_window.h"
#include "hint_window.h"
#include "program_picture.h"
#include "ui_helpers.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>

namespace kog {

namespace {

// Pause between two steps of the sliding selection panel.
constexpr int SlidePauseMs = 15;
constexpr int SlideInSteps = 31;
constexpr int SlideOutSteps = 33;
constexpr int SlideDivisor = 30;

const char *const SelHeading = "  Wähle eine Übung: ";

// The caption of an action as a label shows it: the accelerator underlined.
QString LabelText(const QString &caption, const char *colour) {
    QString text = caption.toHtmlEscaped();
    const int amp = text.indexOf(QLatin1Char('&'));
    if (amp >= 0 && text.startsWith(QStringLiteral("&amp;"))) {
        text = QStringLiteral("<u>") + text.mid(5, 1) + QStringLiteral("</u>") + text.mid(6);
    }
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(QString::fromLatin1(colour), text);
}

// Blue for an exercise that can be chosen, grey while the exercises are locked.
const char *SelLabelColour(const QAction *a) { return a->isEnabled() ? "blue" : "gray"; }

QPixmap BulletPicture() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(6, 6), 8);
    g.setColorAt(0, QColor(255, 255, 200));
    g.setColorAt(1, QColor(220, 120, 0));
    p.setPen(QPen(QColor(120, 60, 0), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return pm;
}

} // namespace

void TfrmMain::BuildSelectionPanel() {
    pnlBeweg = new QFrame(this);
    pnlBeweg->setObjectName(QStringLiteral("pnlBeweg"));
    pnlBeweg->resize(350, 256);
    // A raised inner and a lowered outer bevel, each 3 wide.
    pnlBeweg->setStyleSheet(QStringLiteral(
        "#pnlBeweg { background: aqua; border-width: 3px; border-style: inset; border-color: #808080 #ffffff #ffffff #808080; }"
        "#pnlBewegInner { background: aqua; border-width: 3px; border-style: outset; border-color: #ffffff #808080 #808080 #ffffff; }"));
    auto *inner = new QFrame(pnlBeweg);
    inner->setObjectName(QStringLiteral("pnlBewegInner"));
    inner->setGeometry(3, 3, 344, 250);

    imgWahlGriffBeweg = new QLabel(pnlBeweg);
    imgWahlGriffBeweg->setObjectName(QStringLiteral("imgWahlGriffBeweg"));
    imgWahlGriffBeweg->setPixmap(WahlGriffPicture());
    imgWahlGriffBeweg->setGeometry((350 - 105) / 2, 0, 105, 15);

    lblAuswhl_pnlBewegUeberschr = new QLabel(QString::fromUtf8(SelHeading), inner);
    lblAuswhl_pnlBewegUeberschr->setObjectName(QStringLiteral("lblAuswhl_pnlBewegUeberschr"));
    lblAuswhl_pnlBewegUeberschr->setFont(MakeFont("Times New Roman", 24, true));
    lblAuswhl_pnlBewegUeberschr->setStyleSheet(
        QStringLiteral("background: yellow; color: fuchsia; border: 2px solid navy;"));
    lblAuswhl_pnlBewegUeberschr->setGeometry(20, 14, 300, 36);

    struct Row {
        QLabel **label;
        const char *name;
        QAction *action;
    };
    const Row rows[] = {
        {&lblAuswhl_pnlBewegBu, "lblAuswhl_pnlBewegBu", actnTstWo},
        {&lblAuswhl_pnlBewegGes, "lblAuswhl_pnlBewegGes", actnTstGesichtr},
        {&lblAuswhl_pnlBewegGr, "lblAuswhl_pnlBewegGr", actnTstGr},
        {&lblAuswhl_pnlBewegKaFld, "lblAuswhl_pnlBewegKaFld", actnTstKaFld},
        {&lblAuswhl_pnlBewegRe, "lblAuswhl_pnlBewegRe", actnTstRe},
        {&lblAuswhl_pnlBewegWoLst, "lblAuswhl_pnlBewegWoLst", actnTstWoLst},
    };
    int y = 54;
    for (const Row &row : rows) {
        auto *bullet = new QLabel(inner);
        bullet->setPixmap(BulletPicture());
        bullet->setGeometry(22, y + 8, 16, 16);
        auto *lbl = new QLabel(inner);
        lbl->setObjectName(QString::fromLatin1(row.name));
        lbl->setFont(MakeFont("Times New Roman", 28, true));
        lbl->setTextFormat(Qt::RichText);
        lbl->setText(LabelText(row.action->text(), SelLabelColour(row.action)));
        lbl->setGeometry(44, y, 290, 32);
        lbl->setCursor(Qt::PointingHandCursor);
        QAction *a = row.action;
        connect(a, &QAction::changed, lbl, [lbl, a] {
            lbl->setEnabled(a->isEnabled());
            lbl->setText(LabelText(a->text(), SelLabelColour(a)));
        });
        FSelLabels.append({lbl, a});
        *row.label = lbl;
        y += 32;
    }
    pnlBeweg->hide();

    FSlideTimer = new QTimer(this);
    FSlideTimer->setObjectName(QStringLiteral("tmrSlide"));
    FSlideTimer->setInterval(SlidePauseMs);
    FSlideTimer->setTimerType(Qt::PreciseTimer);
    connect(FSlideTimer, &QTimer::timeout, this, &TfrmMain::SlideTick);
}

int TfrmMain::SlideStep() const { return (pnlBeweg->height() / 2 + height() / 2) / SlideDivisor; }

bool TfrmMain::SlideRunning() const { return FSlideTimer->isActive(); }

void TfrmMain::SlideSelectionIn(bool animate) {
    // A slide out that is cut short still leaves the labels in their colours.
    if (FSlideTimer->isActive() && FSlideOut) ResetSelLabels();
    FSlideTimer->stop();
    pnlBeweg->hide();
    pnlBeweg->move((width() - pnlBeweg->width()) / 2, height() - 10);
    pnlBeweg->show();
    pnlBeweg->raise();
    imgWahlGriff->hide();
    QCoreApplication::processEvents();
    if (animate) {
        // The steps run from the timer, so the window stays responsive.
        FSlideOut = false;
        FSlideDelta = -SlideStep();
        FSlideStepsLeft = SlideInSteps;
        FPnlBewegIstOben = true;
        FSlideTimer->start();
        return;
    }
    pnlBeweg->move(pnlBeweg->x(), height() / 2 - pnlBeweg->height() / 2);
    FPnlBewegIstOben = true;
}

void TfrmMain::SlideSelectionOut(bool animate) {
    FSlideTimer->stop();
    pnlBeweg->hide();
    pnlBeweg->move((width() - pnlBeweg->width()) / 2, pnlBeweg->y());
    if (animate) {
        pnlBeweg->move(pnlBeweg->x(), height() - SlideDivisor * SlideStep() - 10);
        pnlBeweg->show();
        pnlBeweg->raise();
        FSlideOut = true;
        FSlideDelta = SlideStep();
        FSlideStepsLeft = SlideOutSteps;
        FSlideTimer->start();
        return;
    }
    pnlBeweg->move(pnlBeweg->x(), height() + 10);
    FSlideOut = true;
    FSlideStepsLeft = 0;
    SlideTick();
}

void TfrmMain::SlideTick() {
    if (FSlideStepsLeft > 0) {
        pnlBeweg->move(pnlBeweg->x(), pnlBeweg->y() + FSlideDelta);
        pnlBeweg->repaint();
        --FSlideStepsLeft;
        if (FSlideStepsLeft > 0) return;
    }
    FSlideTimer->stop();
    if (!FSlideOut) return;
    // The panel is down again.
    imgWahlGriff->show();
    pnlBeweg->hide();
    ResetSelLabels();
    FPnlBewegIstOben = false;
}

void TfrmMain::ResetSelLabels() {
    for (const auto &[lbl, action] : FSelLabels) lbl->setText(LabelText(action->text(), SelLabelColour(action)));
}

void TfrmMain::tmrBewegTimer() {
    tmrBeweg->stop();
    SlideSelectionIn(true);
}

void TfrmMain::DisableMnuNtryOO(bool Disable) {
    for (QAction *a : actnLst1->actions()) a->setEnabled(!Disable);
}

void TfrmMain::OfferHint() {
    if (!bHinwBeiWechsel || !GlobalParams.bChkHinwAnzEin || GlobalParams.bFirstTstStart) return;
    FAllowSetOnNaechster = false;
    TfrmHinweis1::HinwShow(GlobalParams.SteuergState == ssTrainManuell ? smEinfhrg : smPrfg,
                           GlobalParams.iPageTimeHint, ntbkMain->currentIndex(), true, false);
    GlobalParams.bFirstTstStart = false;
    FAllowSetOnNaechster = true;
}

void TfrmMain::mnuTestbedienHinweisClick() {
    FAllowSetOnNaechster = false;
    TfrmHinweis1::HinwShow(smMnuHinw, GlobalParams.iPageTimeHint, ntbkMain->currentIndex(), false, false);
    FAllowSetOnNaechster = true;
}

QPixmap TfrmMain::InstructionPicture(int page) {
    if (page < 0 || page >= NtbkPageCount) return {};
    TExercisePage *p = Pages.at(static_cast<std::size_t>(page));
    const auto markers = p->InstructionMarkers();
    if (markers.isEmpty()) return {};
    p->ensurePolished();
    if (p->size() != ntbkMain->size()) p->resize(ntbkMain->size());
    QPixmap pm = p->grab();
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(MakeFont("Arial", 15, true));
    for (const auto &[number, at] : markers) {
        const QRectF r(at.x() - 11, at.y() - 11, 22, 22);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(QColor(200, 0, 0));
        painter.drawEllipse(r);
        painter.setPen(Qt::white);
        painter.drawText(r, Qt::AlignCenter, QString::number(number));
    }
    return pm;
}

void TfrmMain::ShowHelpForActiveWindow() {
    QWidget *front = QApplication::activeModalWidget();
    if (!front) front = QApplication::activeWindow();
    const QVariant ctx = front ? front->property("helpContext") : QVariant();
    ShowHelp(ctx.isValid() ? ctx.toInt() : FHelpContext);
}

bool TfrmMain::NavigationEvent(QObject *watched, QEvent *event) {
    // F1: the help page of the window in front.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1 &&
        !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->isWindow()) {
            ShowHelpForActiveWindow();
            return true;
        }
        return false;
    }
    // The handle brings the selection panel up.
    if ((watched == imgWahlGriff || watched == imgWahlGriffBeweg) && event->type() == QEvent::MouseButtonRelease) {
        if (!FPnlBewegIstOben) SlideSelectionIn(true);
        return true;
    }
    for (const auto &[lbl, action] : FSelLabels) {
        if (watched != lbl) continue;
        switch (event->type()) {
        case QEvent::Enter:
            if (lbl->isEnabled()) lbl->setText(LabelText(action->text(), "red"));
            break;
        case QEvent::Leave: lbl->setText(LabelText(action->text(), SelLabelColour(action))); break;
        case QEvent::MouseButtonRelease:
            if (lbl->isEnabled() && lbl->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
                action->trigger();
                SlideSelectionOut(true);
            }
            return true;
        default: break;
        }
        return false;
    }
    return false;
}

} // namespace kog
