/*
 * Builds the modal dialog that edits a training plan: a checkable, reorderable list of the
 * training kinds with the plan's exercises on top, a spin box for the minutes, and the buttons to
 * start or cancel. Plan() reads the plan back from the list whenever it is asked. UpdateButtons
 * calls it after every tick or row change, so Starten is enabled only while at least one exercise
 * is ticked. ExecuteTagestrainingDialog runs the dialog and returns the plan only when the player
 * starts.
 */
#include "daily_training_dialog.h"

#include "ui_helpers.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace kog {

namespace {

const char *const TxtCaption = "Tagestraining";
const char *const TxtUebungen = "&Übungen des heutigen Trainings (in dieser Reihenfolge):";
const char *const TxtHoch = "Nach &oben";
const char *const TxtRunter = "Nach &unten";
const char *const TxtMinuten = "&Minuten je Übung:";
const char *const TxtSpeichern =
    "Jede beendete Übung wird ohne die Frage „Testergebnis speichern?“ gespeichert.";
const char *const TxtStarten = "&Starten";
const char *const TxtAbbrechen = "Abbrechen";

} // namespace

// Empty unless a caller sets it; ExecuteTagestrainingDialog calls it only when it is set.
std::function<void(TfrmTagestraining *)> TfrmTagestraining::OnShown;

TfrmTagestraining::TfrmTagestraining(const TTrainingPlan &Plan, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmTagestraining"));
    setProperty("helpContext", HelpCtxTagestraining);
    setModal(true);
    setWindowTitle(QString::fromUtf8(TxtCaption));
    setFont(MakeFontPx("Arial", 13));

    lblUebungen = new QLabel(QString::fromUtf8(TxtUebungen), this);
    lblUebungen->setObjectName(QStringLiteral("lblUebungen"));
    lstUebungen = new QListWidget(this);
    lstUebungen->setObjectName(QStringLiteral("lstUebungen"));
    lstUebungen->setAccessibleName(SpokenCaption(lblUebungen->text()));
    lblUebungen->setBuddy(lstUebungen);
    // The plan's exercises first, ticked and in their order; the others after them.
    QList<TVELTstArt> order = Plan.Uebungen;
    // Kinds already in the plan are skipped, so each kind appears once; for example, a plan of C,
    // A with the kinds A, B, C gives the rows C, A, B.
    for (TVELTstArt kind : TrainingKinds())
        if (!order.contains(kind)) order.append(kind);
    for (TVELTstArt kind : order) {
        auto *item = new QListWidgetItem(QString::fromUtf8(KindRow(kind).LongName), lstUebungen);
        // The kind is stored as an int and cast back in Plan(); the row order, not this value,
        // decides the order of play.
        item->setData(Qt::UserRole, static_cast<int>(kind));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Plan.Uebungen.contains(kind) ? Qt::Checked : Qt::Unchecked);
    }
    lstUebungen->setCurrentRow(0);
    // Room for every row plus one, assuming rows of equal height: six rows of 20 pixels give a
    // minimum height of 140 pixels.
    lstUebungen->setMinimumHeight(lstUebungen->sizeHintForRow(0) * (lstUebungen->count() + 1));

    btnHoch = new QPushButton(QString::fromUtf8(TxtHoch), this);
    btnHoch->setObjectName(QStringLiteral("btnHoch"));
    btnHoch->setAccessibleName(SpokenCaption(btnHoch->text()));
    btnRunter = new QPushButton(QString::fromUtf8(TxtRunter), this);
    btnRunter->setObjectName(QStringLiteral("btnRunter"));
    btnRunter->setAccessibleName(SpokenCaption(btnRunter->text()));
    // Without auto-default, Enter triggers the default button Starten even while a move button has
    // focus.
    btnHoch->setAutoDefault(false);
    btnRunter->setAutoDefault(false);

    lblMinuten = new QLabel(QString::fromUtf8(TxtMinuten), this);
    lblMinuten->setObjectName(QStringLiteral("lblMinuten"));
    spnMinuten = new QSpinBox(this);
    spnMinuten->setObjectName(QStringLiteral("spnMinuten"));
    // QSpinBox clamps a stored value that lies outside these limits to the nearer one.
    spnMinuten->setRange(TTrainingPlan::MinMinuten, TTrainingPlan::MaxMinuten);
    spnMinuten->setValue(Plan.Minuten);
    spnMinuten->setAccessibleName(SpokenCaption(lblMinuten->text()));
    lblMinuten->setBuddy(spnMinuten);

    lblSpeichern = new QLabel(QString::fromUtf8(TxtSpeichern), this);
    lblSpeichern->setObjectName(QStringLiteral("lblSpeichern"));
    lblSpeichern->setWordWrap(true);

    btnStarten = new QPushButton(QString::fromUtf8(TxtStarten), this);
    btnStarten->setObjectName(QStringLiteral("btnStarten"));
    btnStarten->setAccessibleName(SpokenCaption(btnStarten->text()));
    btnStarten->setDefault(true);
    btnAbbrechen = new QPushButton(QString::fromUtf8(TxtAbbrechen), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setAccessibleName(SpokenCaption(btnAbbrechen->text()));
    btnAbbrechen->setAutoDefault(false);

    auto *moveButtons = new QVBoxLayout;
    moveButtons->addWidget(btnHoch);
    moveButtons->addWidget(btnRunter);
    moveButtons->addStretch();
    auto *grid = new QGridLayout;
    grid->addWidget(lblUebungen, 0, 0, 1, 2);
    grid->addWidget(lstUebungen, 1, 0);
    grid->addLayout(moveButtons, 1, 1);
    auto *minutes = new QHBoxLayout;
    minutes->addWidget(lblMinuten);
    minutes->addWidget(spnMinuten);
    minutes->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStarten);
    buttons->addWidget(btnAbbrechen);
    auto *all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(minutes);
    all->addWidget(lblSpeichern);
    all->addLayout(buttons);
    // Long enough for the sentence on one or two lines.
    setMinimumWidth(460);

    setTabOrder(lstUebungen, btnHoch);
    setTabOrder(btnHoch, btnRunter);
    setTabOrder(btnRunter, spnMinuten);
    setTabOrder(spnMinuten, btnStarten);
    setTabOrder(btnStarten, btnAbbrechen);

    connect(btnHoch, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(btnRunter, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
    // Ticking an item or moving the current row re-evaluates both move buttons and Starten.
    connect(lstUebungen, &QListWidget::itemChanged, this, [this] { UpdateButtons(); });
    connect(lstUebungen, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(btnStarten, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Called once here because the signals above fire only on later changes.
    UpdateButtons();
    lstUebungen->setFocus();
    adjustSize();
    CenterOnScreen(this);
}

TTrainingPlan TfrmTagestraining::Plan() const {
    TTrainingPlan plan;
    plan.Minuten = spnMinuten->value();
    for (int i = 0; i < lstUebungen->count(); ++i) {
        const QListWidgetItem *item = lstUebungen->item(i);
        // Only ticked items count, in list order, so the order the player arranged becomes the
        // order of play.
        if (item->checkState() == Qt::Checked) plan.Uebungen.append(static_cast<TVELTstArt>(item->data(Qt::UserRole).toInt()));
    }
    return plan;
}

void TfrmTagestraining::MoveCurrent(int Step) {
    const int row = lstUebungen->currentRow();
    const int target = row + Step;
    // With no current row, or a step past either end, nothing moves; for example, Step -1 on row 0
    // gives the target -1.
    if (row < 0 || target < 0 || target >= lstUebungen->count()) return;
    // The item is taken out and reinserted with its check state and data intact, and it stays
    // current so repeated clicks keep moving it.
    QListWidgetItem *item = lstUebungen->takeItem(row);
    lstUebungen->insertItem(target, item);
    lstUebungen->setCurrentRow(target);
}

void TfrmTagestraining::UpdateButtons() {
    const int row = lstUebungen->currentRow();
    // Up needs a row above the current one and Down a row below it; with no current row (-1) both
    // are disabled.
    btnHoch->setEnabled(row > 0);
    btnRunter->setEnabled(row >= 0 && row < lstUebungen->count() - 1);
    // A training without an exercise cannot start.
    btnStarten->setEnabled(!Plan().Uebungen.isEmpty());
}

std::optional<TTrainingPlan> ExecuteTagestrainingDialog(const TTrainingPlan &Plan) {
    TfrmTagestraining dlg(Plan, QApplication::activeWindow());
    // The zero-delay timer fires only after exec() has started its event loop, so the hook sees
    // the open dialog; the dialog as context drops the call if the dialog is gone first.
    if (TfrmTagestraining::OnShown)
        QTimer::singleShot(0, &dlg, [&dlg] {
            if (TfrmTagestraining::OnShown) TfrmTagestraining::OnShown(&dlg);
        });
    // Abbrechen, the close button and Escape all reject the dialog and give no plan.
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.Plan();
}

} // namespace kog
