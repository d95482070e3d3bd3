#pragma once
// Base of every page of the main notebook. A page owns its controls; it knows
// the shell only through IKogShell. The shell drives the exercise of a page
// through the virtual operations below.
#include "shell_interface.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QWidget>

namespace kog {

class TExercisePage : public QWidget {
    Q_OBJECT
public:
    TExercisePage(int pageIndex, QWidget *parent = nullptr);
    int PageIndex() const { return FPageIndex; }
    void SetShell(IKogShell *shell) { FShell = shell; }

    // Starts the exercise of the page afresh (level, task and run statistics).
    virtual void StartRun() {}
    // The next-button was pressed while the page is shown: the next task.
    virtual void NewTask() {}
    // The display timer fired while the page is shown.
    virtual void DisplayTimerTick() {}
    // The card field: a game is under way (neither freshly dealt nor solved).
    virtual bool GameInPlay() const { return false; }
    // The intermediate test: leave it without checking the answers.
    virtual void LeaveWithoutCheck() {}
    // Numbered markers of the instruction picture: number and place on the
    // page. A page without markers has no instruction picture yet.
    virtual QList<QPair<int, QPoint>> InstructionMarkers() const { return {}; }

protected:
    IKogShell *Shell() const { return FShell; }

private:
    int FPageIndex;
    IKogShell *FShell = nullptr;
};

// Gives a control its object name and hands it back.
template <class W> W *Named(W *w, const char *name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Creates the page of the given notebook index (a plain page where no exercise lives).
TExercisePage *CreateNtbkPage(int pageIndex, QWidget *parent);

} // namespace kog
