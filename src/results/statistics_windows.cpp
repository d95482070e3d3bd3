/*
 * Builds and fills the modal short-statistics dialog. The constructor lays out four titled groups
 * of caption and value label rows at fixed pixel positions. FillStatistik computes the record of
 * the current run, writes it into the value labels, and shows, hides or moves the parameter rows
 * to match. ShowStatistikKurz ties these steps together: it creates the dialog on the stack, fills
 * it and runs it modally. The static OnShown hook gets the dialog once its event loop runs. Escape
 * is handled on key release and closes the dialog with accept.
 */
#include "statistics_windows.h"

#include "ui_helpers.h"

#include "run_stats.h"
#include "string_utils.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace kog {

namespace {

// Captions and group titles are turned into QString with fromUtf8 where used; the group titles
// carry their own surrounding spaces.
const char *const TxtCaption = "Kurzstatistik";
const char *const TxtSchliessen = "&Schliessen";
const char *const TxtGrpZeit = " Zeit: ";
const char *const TxtGesZeit = "Gesamtzeit/s............:";
const char *const TxtAvergTime = "Durchschnittszeit/s..:";
const char *const TxtGrpAnzVers = " Versuchszahl: ";
const char *const TxtTstNr = "Test Nr.....................:";
const char *const TxtAnzVers = "Anzahl Versuche.....:";
const char *const TxtAnzVersOK = "Anzahl richtig...........:";
const char *const TxtProzAntlVersOK = "Anteil richtig in %.....:";
const char *const TxtGrpParam1 = " Parameter: ";
const char *const TxtAvergLen = "Durchschnittsanzahl:";
const char *const TxtMaxLenFix = "Maximal - Anzahl.....:";
const char *const TxtMaxLenErreicht = "Max. erreichte Anz. .:";
const char *const TxtGrpKennZahl = " Kennzahl: ";
const char *const TxtKennzahl = "Leistung-Kennzahl.. :";

// Left edges inside a group; the group itself stands 8 px from the form's
// edge, so every value starts 160 px from the form's left edge.
constexpr int GroupLeft = 8;
// Inside a group a caption starts at 8 and a value at 152, so values line up across all groups.
constexpr int CaptionLeft = 8;
constexpr int ValueLeft = 160 - GroupLeft;
// Rows are 20 px apart and each label is 18 px tall, which leaves a 2 px gap.
constexpr int RowHeight = 20;
constexpr int GroupGap = 8;
// The chain of group positions: the time group at 42 has 2 rows, so it is 62 tall and ends at 104,
// and with the 8 px gap the tries group starts at 112. Its 4 rows make it 102 tall, ending at 214,
// so this group starts at 222. With 2 rows it ends at 284, which puts the score group at 292.
constexpr int ParamTop = 222;
constexpr int KennZahlTop = 292;

// Row 0 sits 20 px below the group's top, under its title; row 1 sits at 40.
int RowTop(int row) { return 20 + row * RowHeight; }
// Title space plus the rows; for example, 2 rows give 22 + 40 = 62.
int GroupHeight(int rows) { return 22 + rows * RowHeight; }

// A small bar chart for the window's corner.
QPixmap ChartPicture(const QSize &size) {
    // Draws two axes and then four bars with fixed colours and fixed height fractions, so the
    // picture never depends on data.
    QPixmap pm = HiDpiPixmap(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(3, h - 3, w - 2, h - 3);
    p.drawLine(3, 2, 3, h - 3);
    const QColor colors[] = {QColor(30, 90, 200), QColor(230, 150, 20), QColor(40, 160, 60), QColor(200, 40, 40)};
    const double heights[] = {0.45, 0.7, 0.55, 0.9};
    // For the 61×33 picture the bar step is (61 - 12) / 4 = 12 and each bar is 9 px wide. Bar
    // heights are fractions of 33 - 6 = 27; for example, 0.45 gives 12 px.
    const int bar = (w - 12) / 4;
    for (int i = 0; i < 4; ++i) {
        const int bh = static_cast<int>((h - 6) * heights[i]);
        p.fillRect(QRect(6 + i * bar, h - 3 - bh, bar - 3, bh), colors[i]);
    }
    return pm;
}

// The label belongs to parent through Qt's parent ownership and gets the standard row height.
QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, int x, int y, int w) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, RowHeight - 2);
    return l;
}

QGroupBox *AddGroup(QWidget *parent, const char *name, const char *title, int y, int rows) {
    auto *g = new QGroupBox(QString::fromUtf8(title), parent);
    g->setObjectName(QString::fromLatin1(name));
    // The group's width is 339 - 16 = 323, the dialog's fixed width less an 8 px margin on each
    // side.
    g->setGeometry(GroupLeft, y, 339 - 2 * GroupLeft, GroupHeight(rows));
    return g;
}

// Two labels of one row: the caption and the value at the common left edge.
void AddRow(QGroupBox *g, int row, QLabel *&caption, const char *captionName, const char *text, QLabel *&value,
            const char *valueName) {
    const int y = RowTop(row);
    // The caption is 152 - 8 - 2 = 142 px wide. The value runs from 152 to 8 px short of the
    // group's right edge, which is 163 px in a 323 px group.
    caption = AddLabel(g, captionName, QString::fromUtf8(text), CaptionLeft, y, ValueLeft - CaptionLeft - 2);
    value = AddLabel(g, valueName, QString(), ValueLeft, y, g->width() - ValueLeft - 8);
}

} // namespace

// Empty by default, so ShowStatistikKurz schedules nothing unless the hook has been set.
std::function<void(TfrmStat0 *)> TfrmStat0::OnShown;

// The window flags give a title bar with only the system menu and a close button.
TfrmStat0::TfrmStat0(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmStat0"));
    // Exposes FHelpContext as a dynamic property, so code holding only a QWidget can read it.
    setProperty("helpContext", FHelpContext);
    setModal(true);
    setWindowTitle(QString::fromUtf8(TxtCaption));
    setFixedSize(339, 354);
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);
    SetTextColor(this, Qt::black);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 61, 33);
    Image1->setScaledContents(true);
    // The pixmap is drawn at the label's own size and scaled to fit it.
    Image1->setPixmap(ChartPicture(QSize(61, 33)));
    Image1->setAccessibleName(QStringLiteral("Bild: Diagramm"));

    BitBtn1 = new QPushButton(QString::fromUtf8(TxtSchliessen), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(MakeFontPx("Arial", 13, true));
    BitBtn1->setIcon(QIcon(CheckMarkGlyph(16)));
    // The button sits 8 px from the right edge, in the top strip beside the picture.
    BitBtn1->setGeometry(339 - 8 - 110, 6, 110, 28);
    BitBtn1->setDefault(true);
    // Closing with the button counts as accepting the dialog, the same as Escape in
    // keyReleaseEvent.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    grpBxZeit = AddGroup(this, "grpBxZeit", TxtGrpZeit, 42, 2);
    AddRow(grpBxZeit, 0, lblGesZeit, "lblGesZeit", TxtGesZeit, lblGesZeitAzg, "lblGesZeitAzg");
    AddRow(grpBxZeit, 1, lblAvergTime, "lblAvergTime", TxtAvergTime, lblAvergTimeAzg, "lblAvergTimeAzg");

    grpBxAnzVers = AddGroup(this, "grpBxAnzVers", TxtGrpAnzVers, 112, 4);
    AddRow(grpBxAnzVers, 0, lblTstNr, "lblTstNr", TxtTstNr, lblTstNrAzg, "lblTstNrAzg");
    AddRow(grpBxAnzVers, 1, lblAnzVers, "lblAnzVers", TxtAnzVers, lblAnzVersAzg, "lblAnzVersAzg");
    AddRow(grpBxAnzVers, 2, lblAnzVersOK, "lblAnzVersOK", TxtAnzVersOK, lblAnzVersOKAzg, "lblAnzVersOKAzg");
    AddRow(grpBxAnzVers, 3, lblProzAntlVersOK, "lblProzAntlVersOK", TxtProzAntlVersOK, lblProzAntlVersOKAzg,
           "lblProzAntlVersOKAzg");

    grpBxParam1 = AddGroup(this, "grpBxParam1", TxtGrpParam1, ParamTop, 2);
    AddRow(grpBxParam1, 0, lblAvergLen, "lblAvergLen", TxtAvergLen, lblAvergLenAzg, "lblAvergLenAzg");
    // The caption text is left empty here because FillStatistik picks it depending on whether the
    // maximum is fixed.
    AddRow(grpBxParam1, 1, lblMaxLen, "lblMaxLen", "", lblMaxLenAzg, "lblMaxLenAzg");

    grpBxKennZahl = AddGroup(this, "grpBxKennZahl", TxtGrpKennZahl, KennZahlTop, 1);
    AddRow(grpBxKennZahl, 0, lblKennzahl, "lblKennzahl", TxtKennzahl, lblKennzahlAnz, "lblKennzahlAnz");
    // The score is right-aligned text of fixed width; a fixed-pitch font keeps the columns.
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(13);
    mono.setBold(true);
    lblKennzahlAnz->setFont(mono);

    CenterOnScreen(this);
}

// Computes the statistics afresh on each call. The parameter group takes its title from
// RunStats.FParam1Bedtg and is hidden when that text is empty.
void TfrmStat0::FillStatistik(int TstNr) {
    const TStatParam sp = CalcStatParam();
    const QString &label = RunStats.FParam1Bedtg;
    if (!label.isEmpty()) {
        grpBxParam1->setTitle(QStringLiteral(" ") + label + QStringLiteral(": "));
        grpBxParam1->show();
    } else {
        grpBxParam1->hide();
    }
    lblTstNrAzg->setText(QString::number(TstNr));
    lblAnzVersAzg->setText(QString::number(sp.iAnzVers));
    lblAnzVersOKAzg->setText(QString::number(sp.iAnzVersOK));
    // A nonzero iAnschlag means a fixed maximum. The average row is then hidden and the maximum
    // row shows that fixed value. Otherwise the row shows the highest count reached, iMaxAnz,
    // below the average.
    const bool fixedLevel = sp.iAnschlag != 0;
    if (fixedLevel) {
        lblAvergLen->hide();
        lblAvergLenAzg->hide();
        lblMaxLen->setText(QString::fromUtf8(TxtMaxLenFix));
        lblMaxLenAzg->setText(QString::number(sp.iAnschlag));
    } else {
        lblAvergLen->show();
        lblAvergLenAzg->show();
        lblMaxLen->setText(QString::fromUtf8(TxtMaxLenErreicht));
        lblMaxLenAzg->setText(QString::number(sp.iMaxAnz));
    }
    // Without the average the maximum moves up into its row and the group
    // shrinks to one row, so it shows no empty row; the score group follows it.
    const int maxRow = fixedLevel ? 0 : 1;
    lblMaxLen->move(lblMaxLen->x(), RowTop(maxRow));
    lblMaxLenAzg->move(lblMaxLenAzg->x(), RowTop(maxRow));
    grpBxParam1->resize(grpBxParam1->width(), GroupHeight(maxRow + 1));
    // Worked positions: with a fixed maximum the parameter group is 42 tall and ends at 264, so
    // the score group moves to 272. Without one it ends at 284 and the score group sits at 292. A
    // hidden parameter group leaves the score group at KennZahlTop, 292.
    grpBxKennZahl->move(grpBxKennZahl->x(),
                        grpBxParam1->isHidden() ? KennZahlTop : grpBxParam1->y() + grpBxParam1->height() + GroupGap);
    lblGesZeitAzg->setText(QString::number(sp.iMeanTime));
    lblProzAntlVersOKAzg->setText(QString::number(sp.iProzVersOK));
    lblAvergLenAzg->setText(QString::number(sp.iAvrgAnz));
    lblAvergTimeAzg->setText(QString::number(sp.iAvrgTime));
    // The score is formatted with three decimals and padded on the left to ten characters; for
    // example, a 7-character text gets three leading spaces.
    lblKennzahlAnz->setText(NumberLocale().toString(RoundKennzahl(sp.rKennzahl), 'f', 3).rightJustified(10));
}

// Consuming the press keeps QDialog's own Escape handling, which would reject the dialog, from
// running.
void TfrmStat0::keyPressEvent(QKeyEvent *event) {
    // Escape closes on its release, not here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmStat0::keyReleaseEvent(QKeyEvent *event) {
    // Auto-repeat releases are ignored, so holding Escape closes the dialog once, on a real key
    // lift, as an accept.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        accept();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

// The dialog's parent is whatever window is active, possibly none. The dialog lives on the stack,
// so it is destroyed when exec returns.
void ShowStatistikKurz(int TstNr) {
    TfrmStat0 frm(QApplication::activeWindow());
    frm.FillStatistik(TstNr);
    if (TfrmStat0::OnShown) {
        // A zero timer with frm as context fires once exec has started the event loop, and never
        // fires if frm is already gone. The hook is checked again at that point because it may
        // have been cleared in between.
        QTimer::singleShot(0, &frm, [&frm] {
            if (TfrmStat0::OnShown) TfrmStat0::OnShown(&frm);
        });
    }
    frm.exec();
}

} // namespace kog
