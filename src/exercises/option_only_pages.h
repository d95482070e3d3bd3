#pragma once
// Pages of exercises that are not playable yet: each holds the option
// controls of its exercise, so the settings record of the exercise can be
// built, and nothing else. Each is replaced by the exercise's real page.
#include "declarations.h"
#include "exercise_page.h"

class QLineEdit;
class QLabel;

namespace kog {

// Page 3, "Test 4": name texts.
class TNameTextsPage : public TExercisePage {
    Q_OBJECT
public:
    explicit TNameTextsPage(QWidget *parent = nullptr);
    void GetEinstellDta(TVELPTstEinstellDta &rec) const override;
    QLabel *lblTstNrTst3 = nullptr;
    QLineEdit *EdtTxtNrTst3 = nullptr;
};

} // namespace kog
