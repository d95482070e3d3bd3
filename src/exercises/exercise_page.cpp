#include "exercise_page.h"

#include "exercise_pages.h"
#include "kinds.h"

namespace kog {

TExercisePage::TExercisePage(int pageIndex, QWidget *parent) : QWidget(parent), FPageIndex(pageIndex) {
    setObjectName(QStringLiteral("pg") + QString::number(pageIndex));
    setAccessibleName(NtbkPageCaption(pageIndex));
}

TExercisePage *CreateNtbkPage(int pageIndex, QWidget *parent) {
    switch (pageIndex) {
    case 0: return new TMemoriseTextPage(parent);
    case 1: return new TFacesPage(parent);
    case 2: return new TBubblePage(parent);
    case 3: return new TNameTextsPage(parent);
    case 4: return new TCardFieldPage(parent);
    case 5: return new TArithmeticPage(parent);
    case 6: return new TGraphicPage(parent);
    case 7: return new TWordListPage(parent);
    case 11: return new TIntermediatePage(parent);
    default: return new TExercisePage(pageIndex, parent);
    }
}

} // namespace kog
