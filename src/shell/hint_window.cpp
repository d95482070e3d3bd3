/*
 * Builds and runs the program's single hint window: a frameless, always-on-top dialog with a
 * painted gradient caption, a header, a stack holding one hint page per main-notebook page that
 * has steps, and a bottom panel with the "don't show again" box, the start message and the close
 * button. HinwShow stores its arguments in a file-level record, creates the window on first use
 * and switches it to the hint page of the given main-notebook page. It then runs the window modal
 * with the auto-close timer, destroying it afterwards, or shows it modeless. The static hooks link
 * it to the rest of the program: NtbkPage is read only while the window is built, PagePicture is
 * asked on each page switch, and OnStartRun runs when a showing ends with FStartTstOnClose. Both
 * closeEvent and done() pass through Closing, which FCloseDone limits to one run per showing.
 */
#include "hint_window.h"

#include "ui_helpers.h"

#include "colors.h"
#include "declarations.h"
#include "exercise_page.h"
#include "start_params.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QStackedWidget>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace kog {

namespace {

// The arguments of the last HinwShow and the one window of the program.
struct THinwArgs {
    TVELHinwShowModus Modus = smNone;
    int iTime = 0;
    int iNtbkMainPage = 0;
    bool bStartTstOnClose = false;
    bool bModal = false;
};
// HinwShowAgain replays these; CloseWin and Closing reset only Modus, ReleaseInstance resets them
// all.
THinwArgs sArgs;
// Set by HinwShow on first use; cleared after a modal run and by ReleaseInstance, so the next
// HinwShow builds a fresh window.
TfrmHinweis1 *sInstance = nullptr;

// Sizes in pixels: the window is kCaptionH + kClientH = 391 tall, and the picture column plus the
// memo column fill the notebook width (350 + 174 = 524 = kNtbkW).
constexpr int kClientW = 538;
constexpr int kClientH = 369;
constexpr int kCaptionH = 22; // the gradient caption strip above the client area
constexpr int kMargin = 7;
constexpr int kNtbkW = 524;
constexpr int kNtbkH = 241;
constexpr int kPictureW = 350;
constexpr int kMemoW = 174;
// The box of a page whose steps stand alone at the top left.
constexpr int kSmallBoxW = 360;
constexpr int kSmallBoxH = 130;


// `back` invalid: transparent on the parent. Edits take `back` as their base colour.
void SetColors(QWidget *w, const QColor &back, const QColor &text, bool edit = false) {
    // Without a valid `back` the widget paints no background of its own, so its parent's colour
    // shows through.
    w->setAutoFillBackground(back.isValid());
    QPalette pal = w->palette();
    if (back.isValid()) pal.setColor(edit ? QPalette::Base : QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    w->setPalette(pal);
}

QString DisplayText(const char *text) {
    // The texts break lines with "\r\n"; only "\n" is kept, so each break is a single newline in
    // labels and check boxes.
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The memo's font, smaller only as far as its longest line needs to fit
// without wrapping (a scroll bar takes its room when the lines do not fit
// the height).
void FitMemoFont(QPlainTextEdit *mmo, const QStringList &lines) {
    QFont f = mmo->font();
    // The document margin on both sides plus 4 pixels of slack.
    const int margins = 2 * qRound(mmo->document()->documentMargin()) + 4;
    // Steps down one pixel at a time and keeps the first size whose widest line fits; the smallest
    // size tried is 8, and it is kept even if nothing fits. A font given in points has pixelSize()
    // -1, so the loop does not run and the font stays unchanged.
    for (int px = f.pixelSize(); px > 7; --px) {
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        int widest = 0;
        for (const QString &line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
        // If the lines are taller than the memo, a vertical scroll bar will appear, so its width
        // is taken off the room for the text.
        const bool scrolls = fm.lineSpacing() * int(lines.size()) + margins > mmo->height();
        const int room = mmo->width() - margins - (scrolls ? mmo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
        if (widest <= room) break;
    }
    mmo->setFont(f);
}

// Shown where a page has no picture yet.
QPixmap NeutralFrame() {
    QPixmap pm = HiDpiPixmap(QSize(kPictureW, kNtbkH));
    pm.fill(QColor(228, 228, 228));
    QPainter p(&pm);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(0, 0, kPictureW - 1, kNtbkH - 1);
    p.setPen(QColor(120, 120, 120));
    p.setFont(MakeFont("Arial", 9, false));
    p.drawText(QRect(0, 0, kPictureW, kNtbkH), Qt::AlignCenter, QString::fromUtf8(txt::HinwBildFolgt));
    return pm;
}

// The thin decorative strip under the header.
QPixmap HeaderStrip() {
    // 17 pixels tall, the height imgStrip is given; the gradient runs from light lilac at the left
    // to clPurple at the right.
    QPixmap pm = HiDpiPixmap(QSize(kNtbkW, 17));
    QPainter p(&pm);
    QLinearGradient g(0, 0, kNtbkW, 0);
    g.setColorAt(0, QColor(200, 170, 215));
    g.setColorAt(1, ToQColor(cl::clPurple));
    p.fillRect(QRect(0, 0, kNtbkW, 17), g);
    return pm;
}

// The glyph of the close button: a green tick.

} // namespace

// Empty until set elsewhere; every use below checks a hook before calling it.
std::function<void()> TfrmHinweis1::OnStartRun;
std::function<QPixmap(int page)> TfrmHinweis1::PagePicture;
std::function<const TExercisePage *(int page)> TfrmHinweis1::NtbkPage;

TfrmHinweis1::TfrmHinweis1() : QDialog(nullptr) {
    setObjectName(QStringLiteral("frmHinweis1"));
    setWindowTitle(QString::fromUtf8(txt::HinwCaption));
    // The window draws its own gradient caption, so it has no system title bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Fixed at 538 × 391: the painted caption strip plus the client area.
    setFixedSize(kClientW, kCaptionH + kClientH);
    setFont(MakeFont("Arial", 13, false));
    SetColors(this, ToQColor(cl::clPurple), Qt::white);

    const QColor red = ToQColor(cl::clRed);
    const int top = kCaptionH;

    // White header.
    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("pnlHeader"));
    header->setGeometry(kMargin, top + kMargin, kNtbkW, 38);
    SetColors(header, Qt::white, Qt::black);
    auto *lblTestBild = new QLabel(QString::fromUtf8(txt::HinwTestBild), header);
    lblTestBild->setObjectName(QStringLiteral("lblTestBild"));
    lblTestBild->setFont(MakeFont("Times New Roman", 24, true));
    SetColors(lblTestBild, QColor(), red);
    lblTestBild->setGeometry(8, 0, 200, 38);
    lblTestBild->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *lblVorgehen = new QLabel(QString::fromUtf8(txt::HinwVorgehen), header);
    lblVorgehen->setObjectName(QStringLiteral("lblVorgehen"));
    lblVorgehen->setFont(MakeFont("Times New Roman", 21, true));
    SetColors(lblVorgehen, QColor(), red);
    // Starts just right of the picture column (x = 352), above the memo column.
    lblVorgehen->setGeometry(kPictureW + 2, -1, kMemoW - 4, 22);
    FitLabelFont(lblVorgehen, lblVorgehen->text());
    auto *lblZahlenAus = new QLabel(QString::fromUtf8(txt::HinwZahlenAus), header);
    lblZahlenAus->setObjectName(QStringLiteral("lblZahlenAus"));
    lblZahlenAus->setFont(MakeFont("Times New Roman", 15, true));
    SetColors(lblZahlenAus, QColor(), Qt::black);
    lblZahlenAus->setGeometry(kPictureW + 2, 20, kMemoW - 4, 17);
    FitLabelFont(lblZahlenAus, lblZahlenAus->text());

    // Picture strip with the teal line at its foot.
    auto *imgStrip = new QLabel(this);
    imgStrip->setObjectName(QStringLiteral("imgStrip"));
    imgStrip->setGeometry(kMargin, top + kMargin + 38, kNtbkW, 17);
    imgStrip->setPixmap(HeaderStrip());
    imgStrip->setAccessibleName(QStringLiteral("Zierleiste"));
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    SetColors(Label7, ToQColor(cl::clTeal), Qt::black);
    // A 4-pixel teal line laid over the last 4 pixels of the picture strip.
    Label7->setGeometry(kMargin, top + kMargin + 38 + 17 - 4, kNtbkW, 4);

    // The notebook with a hint page for each page of the main notebook that
    // has steps to show; the pages bring their steps and layout themselves.
    FHintIndex.fill(-1);
    ntbkHinw = new QStackedWidget(this);
    ntbkHinw->setObjectName(QStringLiteral("ntbkHinw"));
    ntbkHinw->setGeometry(kMargin, top + kMargin + 38 + 17, kNtbkW, kNtbkH);
    ntbkHinw->setFont(MakeFont("Arial", 15, true));
    // NtbkPage is asked for each page once, here; steps that change later appear only in a window
    // built afterwards.
    for (int i = 0; i < NtbkPageCount; ++i) {
        const TExercisePage *source = NtbkPage ? NtbkPage(i) : nullptr;
        const QStringList lines = source ? source->HintSteps() : QStringList();
        if (lines.isEmpty()) continue;
        const THintLayout layout = source->HintLayout();
        auto *page = new QWidget(ntbkHinw);
        page->setObjectName(QStringLiteral("H%1").arg(i));
        // Only this layout gets a picture label; imgH stays nullptr for other pages, which
        // UpdatePicture checks.
        if (layout == hlBesidePicture) {
            auto *img = new QLabel(page);
            img->setObjectName(QStringLiteral("imgH%1").arg(i));
            img->setGeometry(0, 0, kPictureW, kNtbkH);
            img->setScaledContents(true);
            imgH[static_cast<size_t>(i)] = img;
        }
        auto *mmo = new QPlainTextEdit(page);
        mmo->setObjectName(QStringLiteral("mmoH%1").arg(i));
        mmo->setAccessibleName(QStringLiteral("Bedienhinweis"));
        mmo->setReadOnly(true);
        mmo->setFrameShape(QFrame::NoFrame);
        mmo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        SetColors(mmo, Qt::white, ToQColor(cl::clBlue), true);
        mmo->setPlainText(lines.join(QLatin1Char('\n')));
        // A small box at the top left; every other layout puts the memo in the right column beside
        // the picture.
        if (layout == hlSmallBox)
            mmo->setGeometry(0, 0, kSmallBoxW, kSmallBoxH);
        else
            mmo->setGeometry(kPictureW, 0, kMemoW, kNtbkH);
        // Must follow setGeometry, because the fitting measures the memo's width and height.
        FitMemoFont(mmo, lines);
        mmoH[static_cast<size_t>(i)] = mmo;
        // addWidget returns the stack index; e.g. if pages 0 and 2 have no steps, page 1 maps to
        // index 0 and page 3 to index 1.
        FHintIndex[static_cast<size_t>(i)] = ntbkHinw->addWidget(page);
    }

    // Bottom panel.
    auto *pnlUnten = new QFrame(this);
    pnlUnten->setObjectName(QStringLiteral("pnlUnten"));
    pnlUnten->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // y = 22 + 369 − 7 − 59 = 325, so the 59-pixel panel ends 7 pixels above the bottom.
    pnlUnten->setGeometry(kMargin, top + kClientH - kMargin - 59, kNtbkW, 59);
    chkBxNoMoreDispl = new QCheckBox(DisplayText(txt::HinwNoMoreDispl), pnlUnten);
    NameByCaption(chkBxNoMoreDispl, chkBxNoMoreDispl->text());
    chkBxNoMoreDispl->setObjectName(QStringLiteral("chkBxNoMoreDispl"));
    chkBxNoMoreDispl->setFont(MakeFont("Arial", 11, false));
    SetColors(chkBxNoMoreDispl, QColor(), Qt::white);
    chkBxNoMoreDispl->setGeometry(6, 3, 160, 53);
    // Room for the box in front of the text.
    chkBxNoMoreDispl->setFont(
        FittedFont(chkBxNoMoreDispl->font(), chkBxNoMoreDispl->text(), QSize(chkBxNoMoreDispl->width() - 24, 51)));
    lblStartMsg = new QLabel(DisplayText(txt::HinwStartMsg), pnlUnten);
    lblStartMsg->setObjectName(QStringLiteral("lblStartMsg"));
    lblStartMsg->setFont(MakeFont("Arial", 15, true));
    SetColors(lblStartMsg, QColor(), Qt::black);
    lblStartMsg->setGeometry(166, 6, 228, 47);
    lblStartMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FitLabelFont(lblStartMsg, lblStartMsg->text());
    btnOK = new QPushButton(QString::fromUtf8(txt::HinwSchliessen), pnlUnten);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFont(MakeFont("Arial", 19, true));
    btnOK->setIcon(QIcon(CheckMarkGlyph(22)));
    btnOK->setIconSize(QSize(22, 22));
    btnOK->setGeometry(394, 7, 124, 45);
    // Room for the tick in front of the caption.
    btnOK->setFont(FittedFont(btnOK->font(), btnOK->text(), QSize(btnOK->width() - 22 - 20, btnOK->height() - 8)));
    connect(btnOK, &QPushButton::clicked, this, &TfrmHinweis1::btnOKClick);

    // No interval here; HinwShow sets it from iTime on each call.
    tmrHinweis1 = new QTimer(this);
    tmrHinweis1->setObjectName(QStringLiteral("tmrHinweis1"));
    connect(tmrHinweis1, &QTimer::timeout, this, &TfrmHinweis1::tmrHinweis1Timer);
    tmrBTF = new QTimer(this);
    tmrBTF->setObjectName(QStringLiteral("tmrBTF"));
    // Retries bringing the window to the front every 300 ms until it is visible and enabled.
    tmrBTF->setInterval(300);
    connect(tmrBTF, &QTimer::timeout, this, &TfrmHinweis1::tmrBTFTimer);

    CenterOnScreen(this);

    FStartTstOnClose = true;
}

int TfrmHinweis1::AutoCloseInterval(int iTime) {
    // Widened to 64 bits so a large iTime cannot overflow. Only values strictly between 1 s and 1
    // h are taken: iTime 30 gives 30000 ms, while 1, 0, negative values and 3600 or more give
    // 120000.
    const qint64 ms = static_cast<qint64>(iTime) * 1000;
    return ms > 1000 && ms < 3600000 ? static_cast<int>(ms) : 120000;
}

bool TfrmHinweis1::HinwShow(TVELHinwShowModus ShowInPrfgsModus, int iTime, int iNtbkMainPage,
                            bool DoStartTstOnClose, bool ShowHinwFensterModal) {
    // Stored first, so HinwShowAgain and HinwShowModus see the new arguments even for the page
    // "Ende", which is never shown.
    sArgs = {ShowInPrfgsModus, iTime, iNtbkMainPage, DoStartTstOnClose, ShowHinwFensterModal};
    if (!sInstance) sInstance = new TfrmHinweis1();
    // The event loop runs below (processEvents, exec); if the window is deleted there, for example
    // by ReleaseInstance, w turns null and the checks stop before it is used.
    QPointer<TfrmHinweis1> w = sInstance;
    w->FStartTstOnClose = DoStartTstOnClose;
    w->tmrHinweis1->setInterval(AutoCloseInterval(iTime));
    // Changing window flags hides a shown window, so only when it is missing.
    if (!(w->windowFlags() & Qt::WindowStaysOnTopHint))
        w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    w->ShowPage(iNtbkMainPage);
    QCoreApplication::processEvents();
    // Every path returns true; for PageEnde the window is only prepared.
    if (!w || iNtbkMainPage == PageEnde) return true;

    if (ShowHinwFensterModal) {
        w->tmrHinweis1->start();
        // Blocks until closed; tmrHinweis1Timer closes it when the auto-close interval runs out.
        w->exec();
        if (w) {
            w->tmrHinweis1->stop();
            // sInstance is cleared only while it still points at this window.
            if (sInstance == w) sInstance = nullptr;
            delete w.data();
        }
    } else {
        // The auto-close timer is not started, so a modeless window stays until the player or
        // CloseWin closes it.
        w->show();
        w->raise();
        w->activateWindow();
    }
    return true;
}

void TfrmHinweis1::HinwShowAgain() {
    if (HinwVisible())
        HinwShow(sArgs.Modus, sArgs.iTime, sArgs.iNtbkMainPage, sArgs.bStartTstOnClose, sArgs.bModal);
}

bool TfrmHinweis1::HinwVisible() { return sInstance && sInstance->isVisible(); }

TVELHinwShowModus TfrmHinweis1::HinwShowModus() { return sArgs.Modus; }

void TfrmHinweis1::CloseWin() {
    if (!HinwVisible()) return;
    // Cleared before closing, so Closing no longer sees smMnuHinw.
    sArgs.Modus = smNone;
    sInstance->close();
}

TfrmHinweis1 *TfrmHinweis1::Instance() { return sInstance; }

void TfrmHinweis1::ReleaseInstance() {
    TfrmHinweis1 *w = sInstance;
    // Cleared before the delete, so HinwVisible and Instance return false and nullptr while the
    // window is destroyed.
    sInstance = nullptr;
    sArgs = THinwArgs();
    delete w;
}

void TfrmHinweis1::ShowPage(int page) {
    // An out-of-range page or a page without a hint page keeps the stack page shown before; the
    // picture is still refreshed for the shown one.
    if (page >= 0 && page < NtbkPageCount && FHintIndex[static_cast<size_t>(page)] >= 0)
        ntbkHinw->setCurrentIndex(FHintIndex[static_cast<size_t>(page)]);
    UpdatePicture(ShownPage());
}

int TfrmHinweis1::ShownPage() const {
    const auto at = std::find(FHintIndex.begin(), FHintIndex.end(), ntbkHinw->currentIndex());
    // The explicit test matters: an empty stack has index -1, which would otherwise match the
    // first -1 entry of FHintIndex and return that page.
    return ntbkHinw->currentIndex() < 0 || at == FHintIndex.end() ? -1 : int(at - FHintIndex.begin());
}

void TfrmHinweis1::UpdatePicture(int page) {
    if (page < 0) return;
    QLabel *img = imgH[static_cast<size_t>(page)];
    if (!img) return;
    QPixmap pm;
    // A missing hook or a null pixmap gives the neutral frame.
    if (PagePicture) pm = PagePicture(page);
    img->setPixmap(pm.isNull() ? NeutralFrame() : pm);
}

void TfrmHinweis1::Activated() {
    // A window opened from the menu hides the check box, and the start message shows only if
    // closing will start the run.
    const bool notMenu = sArgs.Modus != smMnuHinw;
    lblStartMsg->setVisible(notMenu && FStartTstOnClose);
    chkBxNoMoreDispl->setVisible(notMenu);
    Label7->resize(Label7->width(), 4);
    btnOK->setFocus();
}

void TfrmHinweis1::Closing() {
    // Both closeEvent and done() call this, and one close can reach both; the flag keeps
    // OnStartRun to one call per showing. A hidden window does nothing.
    if (FCloseDone || !isVisible()) return;
    FCloseDone = true;
    tmrHinweis1->stop();
    // A window the player opened from the menu and closed again is no longer
    // open in menu mode; otherwise every later page change would only try to
    // close it and the window would never be offered again.
    if (sArgs.Modus == smMnuHinw) sArgs.Modus = smNone;
    if (FStartTstOnClose && OnStartRun) OnStartRun();
}

void TfrmHinweis1::tmrHinweis1Timer() {
    // Stopped first, so the timer fires only once per run.
    tmrHinweis1->stop();
    close();
}

void TfrmHinweis1::tmrBTFTimer() {
    if (isVisible() && isEnabled()) {
        raise();
        activateWindow();
        tmrBTF->stop();
    }
}

void TfrmHinweis1::btnOKClick() {
    // Only when the box is ticked does the preference for showing hints get turned off and stored.
    if (chkBxNoMoreDispl->isChecked()) {
        TGlobalParam prefs = GlobalParams;
        prefs.bChkHinwAnzEin = false;
        StoreStartParams(prefs, GlobalParams);
    }
    close();
}

void TfrmHinweis1::done(int r) {
    // Runs before QDialog::done hides the window, because Closing does nothing for a hidden one.
    Closing();
    QDialog::done(r);
}

void TfrmHinweis1::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A new showing re-arms Closing.
    FCloseDone = false;
    tmrBTF->start();
    Activated();
}

void TfrmHinweis1::closeEvent(QCloseEvent *event) {
    Closing();
    QDialog::closeEvent(event);
}

void TfrmHinweis1::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    // Each time the window becomes active again, the check box and the start message are set
    // again, since the mode or FStartTstOnClose may have changed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
}

void TfrmHinweis1::keyPressEvent(QKeyEvent *event) {
    // Escape goes through close(), so closeEvent and Closing run as for the button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The window has no title bar of the system: the player moves it by its
// painted caption.
void TfrmHinweis1::mousePressEvent(QMouseEvent *event) {
    // Only a press inside the 22-pixel caption strip starts a move.
    if (event->button() == Qt::LeftButton && event->position().y() < kCaptionH) {
        // The offset of the cursor from the window's corner is kept, so the window does not jump
        // under the cursor.
        FDragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        FDragging = true;
        // Where the window system moves windows itself, let it.
        if (windowHandle() && windowHandle()->startSystemMove()) FDragging = false;
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void TfrmHinweis1::mouseMoveEvent(QMouseEvent *event) {
    if (FDragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - FDragOffset);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void TfrmHinweis1::mouseReleaseEvent(QMouseEvent *event) {
    if (FDragging && event->button() == Qt::LeftButton) {
        FDragging = false;
        event->accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

void TfrmHinweis1::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    const QRect strip(0, 0, width(), kCaptionH);
    // The gradient runs from clPurple at the right edge to dark purple at the left, behind the
    // window title.
    QLinearGradient g(strip.topRight(), strip.topLeft());
    g.setColorAt(0, ToQColor(cl::clPurple));
    g.setColorAt(1, QColor(60, 0, 60));
    p.fillRect(strip, g);
    p.setPen(Qt::white);
    p.setFont(MakeFont("Arial", 10, true));
    p.drawText(strip.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
}

} // namespace kog
