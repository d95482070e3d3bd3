#pragma once
// Base of every page of the main notebook. A page owns its controls; it knows
// the shell only through IKogShell.
#include "shell_interface.h"

#include <QWidget>

namespace kog {

class TExercisePage : public QWidget {
    Q_OBJECT
public:
    TExercisePage(int pageIndex, QWidget *parent = nullptr);
    int PageIndex() const { return FPageIndex; }
    void SetShell(IKogShell *shell) { FShell = shell; }

protected:
    IKogShell *Shell() const { return FShell; }

private:
    int FPageIndex;
    IKogShell *FShell = nullptr;
};

// Creates the page of the given notebook index (a plain page where no exercise lives).
TExercisePage *CreateNtbkPage(int pageIndex, QWidget *parent);

} // namespace kog
