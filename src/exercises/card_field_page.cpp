#include "card_field_page.h"

#include "canvas.h"
#include "dialog_service.h"
#include "grid_keyboard.h"
#include "page_decorations.h"
#include "random.h"
#include "release_button.h"
#include "ui_helpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include <cmath>

namespace kog {

namespace {

const char *const MsgSecondCardFirst = "Erst auf beiden Seiten Feld aufdecken!";
const char *const HintZudecken = "Karten-Päärchen zudecken auch durch Click auf rechtes Feld!";

// Colours of the boards.
constexpr TColor BoardColor = cl::clYellow;
constexpr TColor BackColor = cl::clGray;
constexpr TColor FoundColor = cl::clRed;

// The glyph of "Zudecken": two face-down cards, painted for each pixel density.
QIcon ZudeckenGlyph() {
    QIcon icon;
    for (const int ratio : {1, 2}) {
        const QSize size(24, 20);
        QPixmap pm(size * ratio);
        pm.setDevicePixelRatio(ratio);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        TCanvas c(p);
        c.SetPenColor(cl::clBlack);
        c.SetBrushColor(BackColor);
        for (const QPoint at : {QPoint(1, 0), QPoint(9, 3)}) {
            c.Rectangle(at.x(), at.y(), at.x() + 14, at.y() + 17);
            c.Ellipse(at.x() + 2, at.y() + 2, at.x() + 12, at.y() + 15);
        }
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace

// ---------------------------------------------------------------- board

TVELCardBoard::TVELCardBoard(QSize PictureSize, QWidget *parent) : QWidget(parent), FPicture(PictureSize) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(PictureSize);
}

void TVELCardBoard::NewBoard(int Rows, int Cols, int CellW, int CellH) {
    FRows = Rows;
    FCols = Cols;
    FCellW = CellW;
    FCellH = CellH;
    FCells.assign(static_cast<std::size_t>(Rows * Cols), TCell{});
    update();
}

TVELCardBoard::TCell &TVELCardBoard::CellRef(int Row, int Col) {
    return FCells.at(static_cast<std::size_t>(Row * FCols + Col));
}

void TVELCardBoard::ShowBack(int Row, int Col) {
    CellRef(Row, Col) = TCell{};
    update();
}

void TVELCardBoard::ShowNumber(int Row, int Col, const QString &Text) {
    CellRef(Row, Col) = TCell{TShown::Number, Text, {}};
    update();
}

void TVELCardBoard::ShowFigure(int Row, int Col, const TCardFigure &Figure, const QString &Number) {
    // The number stays with the cell for the spoken name only; the picture shows the figure.
    CellRef(Row, Col) = TCell{TShown::Figure, Number, Figure};
    update();
}

QString TVELCardBoard::SpokenCell(int Index) const {
    if (Index < 0 || Index >= static_cast<int>(FCells.size())) return {};
    const TCell &cell = FCells.at(static_cast<std::size_t>(Index));
    switch (cell.Shown) {
    case TShown::Back: return QStringLiteral(", verdeckt");
    case TShown::Number: return QStringLiteral(": ") + cell.Text;
    case TShown::Figure: return QStringLiteral(": Figur ") + cell.Text;
    case TShown::Found: return QStringLiteral(", gefunden");
    }
    return {};
}

void TVELCardBoard::ShowFound(int Row, int Col) {
    CellRef(Row, Col) = TCell{TShown::Found, {}, {}};
    update();
}

void TVELCardBoard::PaintPicture(QPainter &Painter) const {
    // Each cell's painter covers the whole inside of the cell, so painting
    // the cells as they are now gives the picture the turns have drawn.
    FillPicture(Painter, FPicture, BoardColor);
    if (FRows == 0) return;
    DrawGrid(Painter, FPicture, FCellW, FCellH);
    for (int r = 0; r < FRows; ++r)
        for (int c = 0; c < FCols; ++c) {
            const TCell &cell = FCells.at(static_cast<std::size_t>(r * FCols + c));
            switch (cell.Shown) {
            case TShown::Back: DrawCardBack(Painter, FPicture, c, r, FCellW, FCellH, BackColor); break;
            case TShown::Number:
                DrawNumberText(Painter, FPicture, c * FCellW, r * FCellH, FCellW, FCellH, cell.Text);
                break;
            case TShown::Figure:
                DrawCardFigure(Painter, FPicture, c * FCellW, r * FCellH, FCellW, FCellH, cell.Figure);
                break;
            case TShown::Found: PaintFoundCell(Painter, FPicture, c, r, FCellW, FCellH, FoundColor); break;
            }
        }
}

QImage TVELCardBoard::Render(qreal DevicePixelRatio) const {
    QImage img(FPicture * DevicePixelRatio, QImage::Format_RGB32);
    img.setDevicePixelRatio(DevicePixelRatio);
    QPainter p(&img);
    PaintPicture(p);
    return img;
}

QPoint TVELCardBoard::ToPicture(QPointF WidgetPoint) const {
    const qreal sx = width() > 0 ? qreal(FPicture.width()) / width() : 1.0;
    const qreal sy = height() > 0 ? qreal(FPicture.height()) / height() : 1.0;
    return {int(std::floor(WidgetPoint.x() * sx)), int(std::floor(WidgetPoint.y() * sy))};
}

void TVELCardBoard::paintEvent(QPaintEvent *) {
    // The widget's own painter draws at the screen's pixel density, so the
    // cards stay crisp on a HiDPI screen.
    QPainter p(this);
    if (size() != FPicture) p.scale(qreal(width()) / FPicture.width(), qreal(height()) / FPicture.height());
    PaintPicture(p);
}

void TVELCardBoard::mousePressEvent(QMouseEvent *event) {
    const QPoint at = ToPicture(event->position());
    emit MouseDown(at.x(), at.y());
}

// ---------------------------------------------------------------- page

TCardFieldPage::TCardFieldPage(QWidget *parent) : TExercisePage(ttMM, parent), FEngine(Random::Source()) {
    const QSize left = TCardFieldEngine::LeftBoardSize;
    const QSize right = TCardFieldEngine::RightBoardSize;
    Bevel1 = Named(new QFrame(this), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(2);
    Bevel1->setGeometry(6, 3, left.width() + 4, left.height() + 4);
    ImgMmry1 = Named(new TVELCardBoard(left, this), "ImgMmry1");
    ImgMmry1->move(8, 5);
    Bevel2 = Named(new QFrame(this), "Bevel2");
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel2->setLineWidth(2);
    Bevel2->setGeometry(316, 3, right.width() + 4, right.height() + 4);
    ImgMmry2 = Named(new TVELCardBoard(right, this), "ImgMmry2");
    ImgMmry2->move(318, 5);
    connect(ImgMmry1, &TVELCardBoard::MouseDown, this, &TCardFieldPage::MMLeftClick);
    connect(ImgMmry2, &TVELCardBoard::MouseDown, this, &TCardFieldPage::MMRightClick);
    ImgMmry1->setAccessibleDescription(QStringLiteral("Linkes Kartenfeld: Pfeiltasten wählen eine Karte, "
                                                      "Leertaste oder Eingabetaste decken sie auf"));
    ImgMmry2->setAccessibleDescription(QStringLiteral("Rechtes Kartenfeld: Pfeiltasten wählen die Partnerkarte, "
                                                      "Leertaste oder Eingabetaste decken sie auf"));
    LeftKeys = new TGridKeyboard(ImgMmry1, this);
    RightKeys = new TGridKeyboard(ImgMmry2, this);
    for (auto [board, keys] : {std::pair{ImgMmry1, LeftKeys}, std::pair{ImgMmry2, RightKeys}}) {
        connect(keys, &TGridKeyboard::Picked, this, [this, board](int index) { KeyPicked(board, index); });
        connect(keys, &TGridKeyboard::CurrentChanged, this, [this, board](int index) { NameMarkedCard(board, index); });
        NameMarkedCard(board, 0);
    }

    const QFont rowFont = MakeFont("Arial", 12, false);
    lblTst4MMGefundenAnzhl = Named(new QLabel(QStringLiteral("Gefunden:"), this), "lblTst4MMGefundenAnzhl");
    lblTst4MMGefundenAnzhl->setFont(rowFont);
    lblTst4MMGefundenAnzhl->setGeometry(10, 294, 84, 30);
    lblMMryAnzPaerchen = Named(new QLabel(QStringLiteral("---"), this), "lblMMryAnzPaerchen");
    lblMMryAnzPaerchen->setFont(MakeFont("Arial", 14, true));
    lblMMryAnzPaerchen->setGeometry(96, 294, 44, 30);

    lblMmryGrTst4 = Named(new QLabel(QStringLiteral("Anzahl Reihen(3 - 6):"), this), "lblMmryGrTst4");
    lblMmryGrTst4->setFont(rowFont);
    lblMmryGrTst4->setGeometry(150, 294, 176, 30);
    lblMmryGrTst4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FitLabelFont(lblMmryGrTst4, lblMmryGrTst4->text());
    edtMMryGroesse = Named(new QSpinBox(this), "edtMMryGroesse");
    edtMMryGroesse->setFont(rowFont);
    edtMMryGroesse->setRange(TCardFieldEngine::MinSize, TCardFieldEngine::MaxSize);
    edtMMryGroesse->setValue(TCardFieldEngine::MinSize);
    // A typed size counts once it is confirmed with Enter or the field is left.
    edtMMryGroesse->setKeyboardTracking(false);
    edtMMryGroesse->installEventFilter(this);
    edtMMryGroesse->setGeometry(330, 293, 52, 32);
    lblMmryGrTst4->setBuddy(edtMMryGroesse);
    connect(edtMMryGroesse, &QSpinBox::valueChanged, this, &TCardFieldPage::edtMMryGroesseChange);

    chkMMryAbstrakt = Named(new QCheckBox(QStringLiteral("Graphik"), this), "chkMMryAbstrakt");
    chkMMryAbstrakt->setFont(rowFont);
    chkMMryAbstrakt->setGeometry(396, 294, 96, 30);
    connect(chkMMryAbstrakt, &QCheckBox::clicked, this, &TCardFieldPage::chkMMryAbstraktClick);

    btnMMZudeck = Named(new TVELReleaseButton(ZudeckenGlyph(), QStringLiteral("Zudecken"), this), "btnMMZudeck");
    btnMMZudeck->setFont(MakeFont("Arial", 12, true));
    btnMMZudeck->setIconSize(QSize(24, 20));
    btnMMZudeck->setToolTip(QString::fromUtf8(HintZudecken));
    btnMMZudeck->setFocusPolicy(Qt::NoFocus);
    btnMMZudeck->setGeometry(497, 292, 120, 34);
    connect(btnMMZudeck, &TVELReleaseButton::Released, this, &TCardFieldPage::btnMMZudeckClick);
    // The part its controls play in the main window's look.
    MarkLook(this, {{"lblTst4MMGefundenAnzhl", lrText},
                    {"lblMMryAnzPaerchen", lrText},
                    {"lblMmryGrTst4", lrText},
                    {"chkMMryAbstrakt", lrText}});
}

int TCardFieldPage::BoardSize() const { return edtMMryGroesse->value(); }

TVELCardBoard *TCardFieldPage::Board(TMMBoard Which) const { return Which == TMMBoard::Left ? ImgMmry1 : ImgMmry2; }

void TCardFieldPage::MMStartRun() {
    Shell().DisplayTimer()->stop();
    MMDeal();
    // The run statistics start with the run, not with every game: a game
    // dealt by the next-button adds to the run being played. The score is
    // weighted by the board size itself (n, not the stored n - 3).
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, ttMM);
    rec.SetKantengroesse(FEngine.BoardSize());
    rec.SetGraphisch(chkMMryAbstrakt->isChecked());
    SetEinstellWerte(rec, rec.Kantengroesse(), -1, -1, rec.Graphisch(), false);
    StartRunStatistics(0, FEngine.BoardSize(), rec);
}

void TCardFieldPage::MMDeal() {
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    FEngine.Deal(BoardSize());
    for (TVELCardBoard *board : {ImgMmry1, ImgMmry2})
        board->NewBoard(FEngine.Rows(), FEngine.Columns(), FEngine.CellWidth(), FEngine.CellHeight());
    ImgMmry1->setEnabled(true);
    ImgMmry2->setEnabled(FEngine.RightBoardEnabled());
    lblMMryAnzPaerchen->setText(QString::number(FEngine.Level()));
    SetKeyboardCells();
    // A new deal is ready for the first card: the left board's first cell has the focus.
    if (isVisible()) LeftKeys->FocusFirst();
}

void TCardFieldPage::SetKeyboardCells() {
    const int w = FEngine.CellWidth();
    const int h = FEngine.CellHeight();
    for (auto [board, keys] : {std::pair{ImgMmry1, LeftKeys}, std::pair{ImgMmry2, RightKeys}}) {
        // The cell in picture coordinates, stretched like the picture over the widget.
        keys->SetCells(FEngine.Rows(), FEngine.Columns(), [board, w, h](int row, int col) {
            const qreal sx = qreal(board->width()) / board->PictureSize().width();
            const qreal sy = qreal(board->height()) / board->PictureSize().height();
            return QRectF(col * w * sx, row * h * sy, (w + 1) * sx, (h + 1) * sy).toAlignedRect();
        });
        NameMarkedCard(board, 0);
    }
}

void TCardFieldPage::KeyPicked(TVELCardBoard *Board, int Index) {
    const int col = Index % FEngine.Columns();
    const int row = Index / FEngine.Columns();
    const int x = col * FEngine.CellWidth() + FEngine.CellWidth() / 2;
    const int y = row * FEngine.CellHeight() + FEngine.CellHeight() / 2;
    if (Board == ImgMmry1)
        MMLeftClick(x, y);
    else
        MMRightClick(x, y);
    // A finished game hands the focus to the next-button; otherwise the
    // board that takes the next card gets it.
    if (FEngine.GameOver() || !isVisible()) return;
    if (FEngine.RightBoardEnabled())
        RightKeys->FocusCurrent();
    else
        LeftKeys->FocusCurrent();
}

void TCardFieldPage::NameMarkedCard(TVELCardBoard *Board, int Index) {
    // Side, row and column of the marked card, and what it shows: an
    // uncovered card's number is read with it ("Links, Karte 2, 2: 20"),
    // a covered one says so ("Links, Karte 2, 2, verdeckt").
    const int cols = qMax(1, FEngine.Columns());
    SetSpokenName(Board, QStringLiteral("%1, Karte %2, %3")
                                 .arg(Board == ImgMmry1 ? QStringLiteral("Links") : QStringLiteral("Rechts"))
                                 .arg(Index / cols + 1)
                                 .arg(Index % cols + 1) +
                             Board->SpokenCell(Index));
}

void TCardFieldPage::MMLeftClick(int X, int Y) {
    const QSize picture = ImgMmry1->PictureSize();
    if (X < 0 || Y < 0 || X >= picture.width() || Y >= picture.height()) return;
    // A click on the left board starts the run like the next-button: a game
    // can be played without pressing it.
    Shell().StartRunClock();
    Apply(FEngine.LeftClick(X, Y));
}

void TCardFieldPage::MMRightClick(int X, int Y) { Apply(FEngine.RightClick(X, Y)); }

void TCardFieldPage::btnMMZudeckClick() { Apply(FEngine.Zudecken()); }

void TCardFieldPage::PaintCell(const TMMPaint &Paint) {
    TVELCardBoard *board = Board(Paint.Board);
    switch (Paint.Kind) {
    case TMMPaintKind::Reveal:
        // "Graphik" is read as each card is turned.
        if (chkMMryAbstrakt->isChecked())
            board->ShowFigure(Paint.Row, Paint.Col, FEngine.CardFigure(Paint.LeftCell),
                              QString::number(FEngine.CardValue(Paint.LeftCell)));
        else
            board->ShowNumber(Paint.Row, Paint.Col, QString::number(FEngine.CardValue(Paint.LeftCell)));
        break;
    case TMMPaintKind::Back: board->ShowBack(Paint.Row, Paint.Col); break;
    case TMMPaintKind::Found: board->ShowFound(Paint.Row, Paint.Col); break;
    }
}

void TCardFieldPage::Apply(const TMMClickResult &Result) {
    if (Result.Ignored) return;
    if (Result.SecondCardFirst) {
        ShowMessage(QString::fromUtf8(MsgSecondCardFirst));
        return;
    }
    if (Result.ClearMessage) Shell().ClearMessagePanel();
    for (const TMMPaint &paint : Result.Paints) PaintCell(paint);
    // The marked cards say what they show now.
    NameMarkedCard(ImgMmry1, LeftKeys->Current());
    NameMarkedCard(ImgMmry2, RightKeys->Current());
    // The engine's state is complete before the shell is told: reporting
    // lets pending events run, and a click among them sees this state.
    ImgMmry2->setEnabled(FEngine.RightBoardEnabled());
    lblMMryAnzPaerchen->setText(QString::number(FEngine.Level()));
    // The answer counts with the pairs found before it.
    if (Result.Answer && !ReportAnswerOfCurrentTask(*Result.Answer)) return;
    if (Result.Finished) Shell().g0SetOnNaechster();
}

// ---------------------------------------------------------------- options

void TCardFieldPage::edtMMryGroesseChange() {
    // Only a size other than that of the run restarts it.
    if (BoardSize() == FEngine.BoardSize()) return;
    OptionsChanged();
}

void TCardFieldPage::chkMMryAbstraktClick() { OptionsChanged(); }

bool TCardFieldPage::eventFilter(QObject *watched, QEvent *event) {
    // Enter confirms a typed size on its release: the restart gives the
    // next-button the focus, and the release of an Enter pressed here must
    // not reach it and deal once more.
    if (watched == edtMMryGroesse && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (IsEnterKey(ke->key())) {
            if (event->type() == QEvent::KeyRelease && !ke->isAutoRepeat()) {
                // Enter deals anew also at the size already set; a typed new
                // size restarts through its change.
                const int before = FEngine.BoardSize();
                edtMMryGroesse->interpretText();
                if (FEngine.BoardSize() == before && BoardSize() == before) OptionsChanged();
            }
            return true;
        }
    }
    return TExercisePage::eventFilter(watched, event);
}

void TCardFieldPage::ChangeOptions() {
    MMStartRun();
    Shell().g0SetOnNaechster();
}

// ---------------------------------------------------------------- shell hooks

void TCardFieldPage::DoStartRun() { MMStartRun(); }

void TCardFieldPage::NewTask() { MMDeal(); }

bool TCardFieldPage::GameInPlay() const { return !FEngine.Fresh() && !FEngine.GameOver(); }

QList<TInstructionMarker> TCardFieldPage::InstructionMarkers() const {
    return {{1, nullptr}, {2, ImgMmry1}, {3, ImgMmry2}, {4, btnMMZudeck}};
}

QStringList TCardFieldPage::HintSteps() const {
    return {QStringLiteral("(1)´Nächste Runde`-"), QStringLiteral(" klicken!"),
            QStringLiteral("(2) auf linker Hälfte "), QStringLiteral("Spielfeld  ein Feld "),
            QStringLiteral("auswählen (klicken)"), QStringLiteral("(3) auf rechter Hälfte "),
            QStringLiteral("Spielfeld gleiches "), QStringLiteral("Feld auswählen"),
            QStringLiteral("(Päärchen finden)"), QStringLiteral("(4) Zudecken"),
            QStringLiteral("(5) weiter mit (2)")};
}

// The stored size is the number of rows minus 3.
void TCardFieldPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttMM);
    rec.SetKantengroesse(BoardSize() - TCardFieldEngine::MinSize);
    rec.SetGraphisch(chkMMryAbstrakt->isChecked());
    SetEinstellWerte(rec, rec.Kantengroesse(), -1, -1, rec.Graphisch(), false);
}

// ---------------------------------------------------------------- options kept in the settings file

QList<TOwnOption> TCardFieldPage::OwnOptions() const {
    return {{QStringLiteral("KartenfeldGroesse"), QString::number(BoardSize())},
            {QStringLiteral("KartenfeldGraphik"), QString::number(int(chkMMryAbstrakt->isChecked()))}};
}

void TCardFieldPage::RestoreOwnOptions(const QHash<QString, QString> &Values) {
    int size = 0;
    if (OptionInt(Values, QStringLiteral("KartenfeldGroesse"), TCardFieldEngine::MinSize, TCardFieldEngine::MaxSize,
                  size)) {
        // The board is dealt at the next start of a run, not by the change.
        const QSignalBlocker quiet(edtMMryGroesse);
        edtMMryGroesse->setValue(size);
    }
    bool graphic = false;
    if (OptionBool(Values, QStringLiteral("KartenfeldGraphik"), graphic)) chkMMryAbstrakt->setChecked(graphic);
}

QList<QWidget *> TCardFieldPage::OptionControls() const { return {edtMMryGroesse, chkMMryAbstrakt}; }

} // namespace kog
