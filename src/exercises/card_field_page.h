#pragma once
// TCardFieldPage: page "Test 5", the card-field memory game. Two boards of
// n x n face-down cards; every card on the left has one twin on the right.
// The player turns a left card, then a right one; twins count as a found
// pair and turn red on both boards.
#include "card_field_engine.h"
#include "card_painters.h"
#include "declarations.h"
#include "exercise_page.h"
#include "release_button.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QSpinBox;

namespace kog {

class TGridKeyboard;

// TVELCardBoard: one board of the card field, a picture of fixed size in
// logical pixels. It keeps what each cell shows and paints the picture
// afresh with the board painters at the screen's pixel density; a mouse
// press reports the point in picture coordinates.
class TVELCardBoard : public QWidget {
    Q_OBJECT
public:
    TVELCardBoard(QSize PictureSize, QWidget *parent = nullptr);

    QSize PictureSize() const { return FPicture; }
    // A new board: yellow, the grid, every card face down in grey.
    void NewBoard(int Rows, int Cols, int CellW, int CellH);
    // What one cell shows from now on.
    void ShowBack(int Row, int Col);
    void ShowNumber(int Row, int Col, const QString &Text);
    void ShowFigure(int Row, int Col, const TCardFigure &Figure, const QString &Number = QString());
    void ShowFound(int Row, int Col);
    // What a cell shows, as a screen reader says it after the card's place:
    // ": 20", ": Figur 20" (the card number the figure stands for),
    // ", gefunden" or ", verdeckt".
    QString SpokenCell(int Index) const;

    // The picture painted in picture coordinates.
    void PaintPicture(QPainter &Painter) const;
    // The picture at a pixel density (tests compare pixels).
    QImage Render(qreal DevicePixelRatio = 1.0) const;
    // A widget point in picture coordinates (the picture is stretched over
    // the widget; outside the widget gives points outside the picture).
    QPoint ToPicture(QPointF WidgetPoint) const;

signals:
    // A mouse button went down on the board, at (X, Y) in the picture.
    void MouseDown(int X, int Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    enum class TShown : quint8 { Back, Number, Figure, Found };
    struct TCell {
        TShown Shown = TShown::Back;
        QString Text;
        TCardFigure Figure;
    };

    TCell &CellRef(int Row, int Col);

    QSize FPicture;
    int FRows = 0, FCols = 0, FCellW = 0, FCellH = 0;
    std::vector<TCell> FCells;
};

class TCardFieldPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TCardFieldPage(QWidget *parent = nullptr);

    const TCardFieldEngine &Engine() const { return FEngine; }
    // The board size the spin edit shows (3..6).
    int BoardSize() const;

    // Engine operations.
    void MMStartRun();
    void MMDeal();
    void MMLeftClick(int X, int Y);
    void MMRightClick(int X, int Y);

    // Shell hooks.
    void NewTask() override;
    bool GameInPlay() const override;
    QList<TInstructionMarker> InstructionMarkers() const override;
    QStringList HintSteps() const override;
    QList<QWidget *> OptionControls() const override;
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QList<TOwnOption> OwnOptions() const override;
    void RestoreOwnOptions(const QHash<QString, QString> &Values) override;

    QFrame *Bevel1 = nullptr;
    QFrame *Bevel2 = nullptr;
    TVELCardBoard *ImgMmry1 = nullptr;
    TVELCardBoard *ImgMmry2 = nullptr;
    QLabel *lblTst4MMGefundenAnzhl = nullptr;
    QLabel *lblMMryAnzPaerchen = nullptr;
    QLabel *lblMmryGrTst4 = nullptr;
    QSpinBox *edtMMryGroesse = nullptr;
    QCheckBox *chkMMryAbstrakt = nullptr;
    TVELReleaseButton *btnMMZudeck = nullptr;
    // Arrow keys and Space/Enter over the left and the right board.
    TGridKeyboard *LeftKeys = nullptr;
    TGridKeyboard *RightKeys = nullptr;

public slots:
    void btnMMZudeckClick();
    void edtMMryGroesseChange();
    void chkMMryAbstraktClick();

protected:
    void DoStartRun() override;
    void ChangeOptions() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Carries out what a click did: clear the message, turn and cover the
    // cards, show the count, report the answer, end the game.
    void Apply(const TMMClickResult &Result);
    // MMRevealCell and covering, on the board the engine names.
    void PaintCell(const TMMPaint &Paint);
    TVELCardBoard *Board(TMMBoard Which) const;
    // Keyboard play: the boards' cells after a deal, a picked cell played
    // as a click on its middle, and the screen-reader name of a marked card.
    void SetKeyboardCells();
    void KeyPicked(TVELCardBoard *Board, int Index);
    void NameMarkedCard(TVELCardBoard *Board, int Index);

    TCardFieldEngine FEngine;
};

} // namespace kog
