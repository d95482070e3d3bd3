#pragma once
// TFacesPage: page "Test 2", the faces exercise. One random face is shown
// alone for a moment, then hidden; a grid of faces follows, one of them a
// copy of the shown face, and the player clicks it.
#include "declarations.h"
#include "exercise_page.h"
#include "face_painter.h"
#include "faces_engine.h"
#include "solution_marks.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;

namespace kog {

class TGridKeyboard;
class TVELGradientPanel;
class TVELShape;

// TVELFacePicture: a picture of the faces page. It holds one face, painted
// into a pixmap at the screen's pixel density that is kept and repainted from
// task to task; a left click on it is reported.
class TVELFacePicture : public QWidget {
    Q_OBJECT
public:
    explicit TVELFacePicture(QWidget *parent = nullptr);
    // Paints the face into the picture.
    void SetFace(const TFaceParams &Face);
    // Empties the picture (and takes away its mark).
    void Clear();
    // A frame over the face after a wrong answer: the right face, or the one
    // chosen instead.
    void SetMark(TSolutionMark Mark);
    TSolutionMark Mark() const { return FMark; }
    bool HasFace() const { return FHasFace; }
    const TFaceParams &Face() const { return FFace; }
    // The picture as it is painted (null when empty); tests compare pixels.
    QImage Picture() const;
    QSize sizeHint() const override;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Repaint();
    TFaceParams FFace;
    bool FHasFace = false;
    TSolutionMark FMark = slmNone;
    QPixmap FPixmap;
};

class TFacesPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TFacesPage(QWidget *parent = nullptr);

    TFacesEngine &Engine() { return FEngine; }
    // "Stufe 2" is set (a greyed box counts as set).
    bool Hard() const;
    // The grid picture Image<Number>, Number 2..36.
    TVELFacePicture *Image(int Number) const;

    // Engine operations.
    void GEStartRun();
    void GEChangeOptions();
    void GENewTask();
    void GEEndDisplay();
    void GECheckAnswer(const QString &PictureName);

    // Shell hooks.
    void NewTask() override;
    void DisplayTimerTick() override;
    QList<TInstructionMarker> InstructionMarkers() const override;
    QStringList HintSteps() const override;
    QList<QWidget *> OptionControls() const override;
    QString SpokenTask() const override;
    QString SpokenSolution() const override;
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QList<TOwnOption> OwnOptions() const override;
    void RestoreOwnOptions(const QHash<QString, QString> &Values) override;

    TVELGradientPanel *grdT2L = nullptr;
    TVELShape *ShpT2Dco1 = nullptr;
    QFrame *pnlT2Anzeig = nullptr;
    TVELFacePicture *imgAbfragGesicht = nullptr;
    QLabel *lblT2GesFrageZ = nullptr;
    QLabel *lblT2GesFragAuswhl = nullptr;
    QGroupBox *grpBxTst1 = nullptr;
    QCheckBox *chkLevelTst1 = nullptr;
    // Holds the four lower rows of the grid, Image9 .. Image36.
    QWidget *pnlBack = nullptr;
    // Arrow keys and Space/Enter over the grid.
    TGridKeyboard *GridKeys = nullptr;

public slots:
    // The shared click handler of the grid pictures.
    void Image2Click(QObject *Sender);
    void chkLevelTst1Click();

protected:
    void DoStartRun() override;
    void ChangeOptions() override;

private:
    // What starting a run and changing the options share: the engine starts
    // afresh, nothing of a task stays on the page, the run statistics start.
    void StartRunSteps();
    // The shown face and the grid hidden, " ?" in the face's place.
    void HideFaces();
    // The number of the last picture of the task's grid (L + 1; 1 before the first task).
    int LastGridPicture() const;
    TFacesEngine FEngine;
    std::array<TVELFacePicture *, TFacesEngine::MaxLevel> FImages{};
};

} // namespace kog
