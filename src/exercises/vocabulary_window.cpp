/*
 * Builds a fixed-size modal dialog that lists the processor's result entries in a two-column
 * read-only table, with an OK button that accepts it. Each showing clears the table and refills it
 * from the processor given by SetVProc. SetVProc must therefore be called before the dialog is
 * shown; without a processor the table stays empty.
 */
#include "vocabulary_window.h"

#include "string_list.h"
#include "ui_helpers.h"
#include "vocabulary_processor.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kog {

namespace {
const char *const CapVokabeln = "Vokabeln";
const char *const TxtAktuelleAbfrage = " Aktuelle Abfrage:";
const char *const ColVokabel = "Vokabel";
const char *const ColUebersetzung = "Übersetzung";

constexpr int ClientWidth = 506;
constexpr int ClientHeight = 321;
constexpr int PanelWidth = 82;
constexpr int CaptionHeight = 21;
} // namespace

TfmVokDsp::TfmVokDsp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("fmVokDsp"));
    setWindowTitle(QString::fromUtf8(CapVokabeln));
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    // 506 − 82 = 424 px for the caption and table; the button panel takes the remaining 82 px at
    // the right.
    const int leftWidth = ClientWidth - PanelWidth;

    lblAktuelleAbfrage = new QLabel(QString::fromUtf8(TxtAktuelleAbfrage), this);
    lblAktuelleAbfrage->setObjectName(QStringLiteral("lblAktuelleAbfrage"));
    lblAktuelleAbfrage->setGeometry(0, 0, leftWidth, CaptionHeight);
    lblAktuelleAbfrage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // A key/value table for display only: English word on the left, meanings on the right.
    vleVokabeln = new QTableWidget(0, 2, this);
    vleVokabeln->setAccessibleName(QStringLiteral("Vokabeln"));
    vleVokabeln->setObjectName(QStringLiteral("vleVokabeln"));
    vleVokabeln->setGeometry(0, CaptionHeight, leftWidth, ClientHeight - CaptionHeight);
    vleVokabeln->setHorizontalHeaderLabels({QString::fromUtf8(ColVokabel), QString::fromUtf8(ColUebersetzung)});
    // 208 + 212 = 420 px of columns fits in the 424 px table width.
    vleVokabeln->setColumnWidth(0, 208);
    vleVokabeln->setColumnWidth(1, 212);
    vleVokabeln->horizontalHeader()->setHighlightSections(false);
    vleVokabeln->verticalHeader()->setVisible(false);
    vleVokabeln->verticalHeader()->setDefaultSectionSize(20);
    vleVokabeln->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vleVokabeln->setSelectionBehavior(QAbstractItemView::SelectRows);
    vleVokabeln->setSelectionMode(QAbstractItemView::SingleSelection);
    vleVokabeln->setWordWrap(false);

    pnlRechts = new QWidget(this);
    pnlRechts->setObjectName(QStringLiteral("pnlRechts"));
    pnlRechts->setGeometry(leftWidth, 0, PanelWidth, ClientHeight);

    btnOK = new QPushButton(QStringLiteral("OK"), pnlRechts);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // (82 − 75) / 2 = 3, which centres the 75-px button in the 82-px panel.
    btnOK->setGeometry((PanelWidth - 75) / 2, 8, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    CenterOnScreen(this);
}

void TfmVokDsp::showEvent(QShowEvent *event) {
    // Filling before the base handler means the first paint already shows the processor's current
    // list.
    FillFromVProc();
    QDialog::showEvent(event);
}

void TfmVokDsp::FillFromVProc() {
    // Dropping all rows first keeps entries from an earlier showing from staying when there is no
    // processor.
    vleVokabeln->setRowCount(0);
    if (!FVProc) return;
    TStringList erg;
    FVProc->GetErgebnisListe(erg, uetErstWort);
    vleVokabeln->setRowCount(erg.Count());
    for (int row = 0; row < erg.Count(); ++row) {
        // Split at the first "="; a line without one (the words of an object or
        // name run) is shown whole as the key.
        const QString &line = erg[row];
        const auto gleichPos = line.indexOf(u'=');
        const QString key = gleichPos < 0 ? line : line.left(gleichPos);
        // "cat=Katze, Kater" gives key "cat" and value "Katze, Kater"; "a=b=c" keeps "b=c" whole
        // as the value.
        const QString value = gleichPos < 0 ? QString() : line.mid(gleichPos + 1);
        vleVokabeln->setItem(row, 0, new QTableWidgetItem(key));
        vleVokabeln->setItem(row, 1, new QTableWidgetItem(value));
    }
}

} // namespace kog
