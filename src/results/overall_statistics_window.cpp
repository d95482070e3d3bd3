/*
 * A modal window that shows the player's stored results. The left column picks an exercise and its
 * filters (two lists, two switches, a time filter); the middle shows a grid of the selected
 * results above a bar chart of their scores; the right column closes the window and exports. Init
 * must hand over a setting before ShowModal: FormShow opens the result module, binds the grid to
 * its table, fills the controls and hands the selection over through ApplySelection, which also
 * redraws the chart. Control changes come back through handlers that stay silent while FUpdating
 * is set and report EKogError through Guarded. The export writes the rows as CSV, or the chart
 * with title lines as PNG, through QSaveFile; TVELRoundShadowLabel draws the exercise caption in a
 * rounded frame with a shadow.
 */
#include "overall_statistics_window.h"
#include "string_utils.h"

#include "bar_chart.h"
#include "dialog_service.h"
#include "ini_file.h"
#include "kinds.h"
#include "kog_error.h"
#include "result_store.h"
#include "ui_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kog {

namespace {

const char *const TxtCaption = "Statistik   Eigen-Erfolg";
const char *const TxtUebgAuswahl = " Übungs-Auswahl: ";
const char *const TxtUebgNr = "Übungs-Nr:";
const char *const TxtTypAuswahl = "Typ-Auswahl:  ";
const char *const TxtFilterHint = "Filter ein/aus";
const char *const TxtZeitfilter = "Zeitfilter ein";
const char *const TxtMinuten = "Minuten:";
const char *const TxtNoModFltr = " kein Modus-Filter";
const char *const TxtGraphAnzeige = "Graph-Anzeige:";
const char *const TxtSpreizung = "Spreizung:";
const char *const TxtMarken = "Marken";
const char *const TxtTestDatum = "Test-Datum";
const char *const TxtTrend = "Trend";
const char *const TxtTrendHint = "Gleitender Mittelwert der letzten zehn Kennzahlen";
const char *const TxtKennzahlen = "  Kennzahlen: ";
const char *const TxtSchliessen = "&Schliessen";
const char *const TxtGraphErklrg = "Graph:\r\n-Verschieben mit re. Maustaste;\r\n\r\n"
                                   "-Rückstellen durch Bewegung li. Maustaste von rechts unten nach links oben";
const char *const TxtExport = "Exportieren...";
const char *const TxtExportCsv = "Kennzahlen als CSV-Datei...";
const char *const TxtExportPng = "Diagramm als PNG-Bild...";
const char *const TxtExportCsvCaption = "Kennzahlen exportieren";
const char *const TxtExportPngCaption = "Diagramm exportieren";
const char *const TxtCsvFilter = "CSV-Dateien (*.csv)";
const char *const TxtPngFilter = "PNG-Bilder (*.png)";
const char *const TxtCsvName = "Kennzahlen.csv";
const char *const TxtPngName = "Diagramm.png";
// %1 takes the path as shown to the player, %2 the error text of the file.
const char *const MsgExportFailed = "Die Datei \"%1\" konnte nicht geschrieben werden:\r\n%2";
const char *const TxtRefresh = "Refresh";
const char *const TxtTst = "Tst";
const char *const TxtEintrLoeschen = "Einträge löschen: ";
const char *const TxtDelNeuesten = "Den Neuesten";
const char *const TxtDelAelteste10 = "Die ältesten 10";
const char *const TxtDelHint = "Aktuellen Datensatz löschen";
const char *const AskDelNeuesten = "Akt.Datenaatz löschen?";
const char *const AskDelAelteste10 = "Letzte 10 Datenaätze löschen?";
const char *const TxtDelAuswahl = "Ausgewählte Ergebnisse löschen...";
const char *const AskDelAuswahl1 = "1 ausgewähltes Ergebnis löschen?";
// %1 is the number of selected results, at least 2; a single one uses AskDelAuswahl1.
const char *const AskDelAuswahlN = "%1 ausgewählte Ergebnisse löschen?";
// The head line of the CSV export. The fourth column holds the count-down
// length the run was played with (empty without one), not how long it lasted;
// the columns keep their order, so a reader that goes by position still works.
const char *const CsvHeader = "Datum und Uhrzeit;Übung;Einstellung;Zeitvorgabe (s);Kennzahl";
// Shown by the chart while the selection holds no results.
const char *const TxtKeineErgebnisse = "Keine gespeicherten Ergebnisse für diese Auswahl";
// The title lines of the exported chart.
const char *const TxtJedeZeitvorgabe = "jede Zeitvorgabe";
const char *const TxtZeitvorgabeMin = "Zeitvorgabe: %1 min";
const char *const TxtZeitvorgabeSec = "Zeitvorgabe: %1 s";
const char *const TxtEinErgebnisAm = "1 Ergebnis vom %1";
const char *const TxtErgebnisseAm = "%1 Ergebnisse vom %2";
const char *const TxtErgebnisseVonBis = "%1 Ergebnisse vom %2 bis %3";

constexpr int DesignWidth = 632;
constexpr int LeftWidth = 154;
constexpr int RightWidth = 132;
// The starting end position of the chart's bottom axis; the Spreizung box shows offsets from the
// first value.
constexpr double FirstBottomAxisEndPos = 85;


// Set on the window, so child widgets inherit it unless they set a font of their own.
QFont FormFont() { return MakeFontPx("Times New Roman", 15, true); }

// Naming inside the creating expression; the grid's object name also becomes its settings section.
template <class T> T *Named(T *w, const char *name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A CSV field, quoted where it holds the separator, a quote or a line break.
QString CsvField(const QString &s) {
    // Example: a;b becomes "a;b" in quotes, and a"b becomes "a""b" in quotes; text without these
    // characters stays as it is.
    if (!s.contains(QLatin1Char(';')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        !s.contains(QLatin1Char('\r')))
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// "Wortart: Namen, Groesse: schwer, Zwischentest: ja" for a stored result.
QString SettingText(TVELTstArt kind, int tp1, int tp2, bool schalt1) {
    // A record built just for this result, so the field labels and lists are the same ones the
    // window shows for that kind; -1 stands for no time.
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, kind);
    SetEinstellWerte(rec, tp1, tp2, -1, schalt1, false);
    SetEinstellSicht(rec); // the list of digits follows the shopping mode
    TVELEinstellFeldInfo info;
    GetEinstellFeldInfo(rec, info);
    QStringList list1, list2;
    const int base1 = GetEinstellAuswahlListen(rec, list1, list2);
    const auto entry = [](const QStringList &list, int value, int base) {
        // The stored value minus the list's base gives the entry. Example: base 1 and value 3 give
        // list1[2]; value 0 falls outside and shows as "0".
        const int i = value - base;
        return i >= 0 && i < list.size() ? list.at(i) : QString::number(value);
    };
    QStringList parts;
    if (info.bInt1) parts << info.sInt1 + QStringLiteral(": ") + entry(list1, tp1, base1);
    // The second list counts from 0, so its value is the index itself.
    if (info.bInt2) parts << info.sInt2 + QStringLiteral(": ") + entry(list2, tp2, 0);
    if (info.bBool1) parts << info.sBool1 + QStringLiteral(": ") + (schalt1 ? QStringLiteral("ja") : QStringLiteral("nein"));
    return parts.join(QStringLiteral(", "));
}

bool WriteFile(const QString &fileName, const std::function<bool(QSaveFile &)> &write, QString &error) {
    // QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves
    // an existing file untouched.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || !write(f) || !f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}


// The grid's layout section of earlier versions.
constexpr const char *OldGridSection = "frmGesStatKOGMED.VELJVDBUltimGridEx1";

// Moves the keys of the old layout section to `section` and removes the old
// one; a layout already under `section` wins. Returns the section to use: the
// old one while the file cannot be written, so the layout is still applied.
QString MoveOldGridSection(const QString &section) {
    TVELIniEx &ini = SharedIni();
    const QString old = QString::fromLatin1(OldGridSection);
    // Nothing to move; each start after a successful move returns here.
    if (!ini.SectionExists(old)) return section;
    try {
        ini.BeginUpdate();
        if (!ini.SectionExists(section)) {
            QStringList idents;
            ini.ReadSection(old, idents);
            // Each key is copied as text, so the O and W numbers keep their values.
            for (const QString &ident : idents) ini.WriteString(section, ident, ini.ReadString(old, ident, QString()));
        }
        ini.EraseSection(old);
        ini.EndUpdate();
    } catch (const EKogError &) {
        return old;
    }
    return section;
}
} // namespace

// Empty unless set; ShowModal calls it only when set.
std::function<void(TfrmGesStatKOGMED *)> TfrmGesStatKOGMED::OnShown;
// When set, it replaces the save dialog in ChooseExportFile.
TSaveFileChooser TfrmGesStatKOGMED::ChooseSaveFile;

// ---------------------------------------------------------------- round label

TVELRoundShadowLabel::TVELRoundShadowLabel(QWidget *parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    // The margins shape contentsRect, the room FitFont fits into and paintEvent draws in.
    setContentsMargins(4, 2, 4, 2);
}

void TVELRoundShadowLabel::SetFullFont(const QFont &Font) {
    // FFullFont is the font at full size; FitFont derives the one actually used.
    FFullFont = Font;
    FitFont();
}

void TVELRoundShadowLabel::SetCaption(const QString &Text) {
    setText(Text);
    FitFont();
}

void TVELRoundShadowLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    FitFont();
}

void TVELRoundShadowLabel::FitFont() {
    const QFont fitted = FittedFont(FFullFont, text(), contentsRect().size());
    // Set only when it differs: setFont can cause a new layout and resize, which would otherwise
    // call FitFont and set the font again.
    if (fitted != font()) setFont(fitted);
}

void TVELRoundShadowLabel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the antialiased frame stays
    // sharp and inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, CornerRadius, CornerRadius);
    const QRect textRect = contentsRect();
    const int flags = int(alignment()) | Qt::TextWordWrap;
    p.setFont(font());
    // The shadow goes first, one pixel left and down, then the text over it; QLabel's own painting
    // is not called, so it never draws the text a second time.
    p.setPen(ShadowColor);
    p.drawText(textRect.translated(-1, 1), flags, text());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textRect, flags, text());
}

// ---------------------------------------------------------------- window

TfrmGesStatKOGMED::TfrmGesStatKOGMED(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGesStatKOGMED"));
    setWindowTitle(QString::fromUtf8(TxtCaption));
    // A tool window with a title and a close button only.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    setFont(FormFont());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    BuildControls();
    resize(DesignWidth, 427);
}

void TfrmGesStatKOGMED::BuildControls() {
    // Three columns: the left and right ones of fixed width, the middle one taking the remaining
    // room.
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(6);

    // Left column: the selection.
    grpBxUebgAuswahl = Named(new QGroupBox(QString::fromUtf8(TxtUebgAuswahl), this), "grpBxUebgAuswahl");
    grpBxUebgAuswahl->setFixedWidth(LeftWidth);
    auto *left = new QVBoxLayout(grpBxUebgAuswahl);
    left->setContentsMargins(4, 2, 4, 2);
    left->setSpacing(1);
    auto *noRow = new QHBoxLayout;
    Label1 = Named(new QLabel(QString::fromUtf8(TxtUebgNr)), "Label1");
    Label1->setFont(MakeFontPx("Arial", 13, true));
    sEdtTstNo = Named(new QSpinBox, "sEdtTstNo");
    // Only a starting range; FormShow sets the maximum to the number of exercises.
    sEdtTstNo->setRange(1, 6);
    // Each field is named by the label before it (its buddy), not by the
    // group around it.
    Label1->setBuddy(sEdtTstNo);
    noRow->addWidget(Label1);
    noRow->addWidget(sEdtTstNo);
    left->addLayout(noRow);

    pnlTstArtCap = Named(new QFrame, "pnlTstArtCap");
    pnlTstArtCap->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *capLayout = new QVBoxLayout(pnlTstArtCap);
    capLayout->setContentsMargins(2, 2, 2, 2);
    lblTstArtCap = Named(new TVELRoundShadowLabel, "lblTstArtCap");
    const QFont capFont = MakeFontPx("Times New Roman", 21, true);
    lblTstArtCap->setFont(capFont);
    SetTextColor(lblTstArtCap, QColor(0, 0, 128)); // navy
    // Room for two lines: "Wieviel Blasen?" wraps in the narrow column.
    lblTstArtCap->setMinimumHeight(2 * QFontMetrics(capFont).height() + 6);
    // Set after the metrics above are taken, so the caption fits into its two lines.
    lblTstArtCap->SetFullFont(capFont);
    capLayout->addWidget(lblTstArtCap);
    left->addWidget(pnlTstArtCap);

    GroupBox4 = Named(new QGroupBox(QString::fromUtf8(TxtTypAuswahl)), "GroupBox4");
    GroupBox4->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum); // shrinks to the controls shown
    auto *typ = new QVBoxLayout(GroupBox4);
    typ->setContentsMargins(4, 0, 4, 2);
    typ->setSpacing(1);
    lblFlt1 = Named(new QLabel, "lblFlt1");
    cmbbxFlt1 = Named(new QComboBox, "cmbbxFlt1");
    lblFlt2 = Named(new QLabel, "lblFlt2");
    cmbbxFlt2 = Named(new QComboBox, "cmbbxFlt2");
    // One panel holds both switches, so a single tooltip covers them.
    pnlFltSchalt = Named(new QFrame, "pnlFltSchalt");
    pnlFltSchalt->setToolTip(QString::fromUtf8(TxtFilterHint));
    auto *schalt = new QVBoxLayout(pnlFltSchalt);
    schalt->setContentsMargins(0, 0, 0, 0);
    schalt->setSpacing(0);
    chkBxFlt1 = Named(new QCheckBox, "chkBxFlt1");
    chkBxFlt2 = Named(new QCheckBox, "chkBxFlt2");
    chkBxFlt1->setAccessibleName(QStringLiteral("Filter 1"));
    chkBxFlt2->setAccessibleName(QStringLiteral("Filter 2"));
    // The lists are named by their labels once an exercise gives them
    // texts; until then (and for an exercise without filters) by their place.
    cmbbxFlt1->setAccessibleName(QStringLiteral("Filter 1"));
    cmbbxFlt2->setAccessibleName(QStringLiteral("Filter 2"));
    schalt->addWidget(chkBxFlt1);
    schalt->addWidget(chkBxFlt2);
    ckBxFltZeit = Named(new QCheckBox(QString::fromUtf8(TxtZeitfilter)), "ckBxFltZeit");
    auto *zeitRow = new QHBoxLayout;
    lblZeit = Named(new QLabel(QString::fromUtf8(TxtMinuten)), "lblZeit");
    sEdtZeit = Named(new QSpinBox, "sEdtZeit");
    sEdtZeit->setRange(1, 9999);
    // Disabled until the time filter is checked; ckBxFltZeitClick and ConfigureControls follow the
    // box.
    lblZeit->setEnabled(false);
    sEdtZeit->setEnabled(false);
    lblZeit->setBuddy(sEdtZeit);
    zeitRow->addWidget(lblZeit);
    zeitRow->addWidget(sEdtZeit);
    chkBxNoModFltr = Named(new QCheckBox(QString::fromUtf8(TxtNoModFltr)), "chkBxNoModFltr");
    NameByCaption(chkBxNoModFltr, chkBxNoModFltr->text());
    for (QWidget *w : std::initializer_list<QWidget *>{lblFlt1, cmbbxFlt1, lblFlt2, cmbbxFlt2, pnlFltSchalt, ckBxFltZeit})
        typ->addWidget(w);
    typ->addLayout(zeitRow);
    typ->addWidget(chkBxNoModFltr);
    left->addWidget(GroupBox4);

    Label4 = Named(new QLabel(QString::fromUtf8(TxtGraphAnzeige)), "Label4");
    left->addWidget(Label4);
    auto *sprzRow = new QHBoxLayout;
    Label2 = Named(new QLabel(QString::fromUtf8(TxtSpreizung)), "Label2");
    Label2->setFont(MakeFontPx("Arial", 13));
    sEdtSprzg = Named(new QSpinBox, "sEdtSprzg");
    // Negative values are allowed: sEdtSprzgChange adds the value to the first end position of the
    // axis.
    sEdtSprzg->setRange(-999, 9999);
    Label2->setBuddy(sEdtSprzg);
    sprzRow->addWidget(Label2);
    sprzRow->addWidget(sEdtSprzg);
    left->addLayout(sprzRow);
    chkBxMarks4ChartX = Named(new QCheckBox(QString::fromUtf8(TxtMarken)), "chkBxMarks4ChartX");
    // Marks and trend start on, the date axis off.
    chkBxMarks4ChartX->setChecked(true);
    chkBxDatum4ChartX = Named(new QCheckBox(QString::fromUtf8(TxtTestDatum)), "chkBxDatum4ChartX");
    chkBxTrend = Named(new QCheckBox(QString::fromUtf8(TxtTrend)), "chkBxTrend");
    chkBxTrend->setChecked(true);
    chkBxTrend->setToolTip(QString::fromUtf8(TxtTrendHint));
    // One box a line: side by side "Marken" and "Trend" do not fit the column.
    left->addWidget(chkBxMarks4ChartX);
    left->addWidget(chkBxTrend);
    left->addWidget(chkBxDatum4ChartX);
    left->addStretch(1);
    root->addWidget(grpBxUebgAuswahl);

    // Middle: the grid of the results and the chart.
    auto *middle = new QVBoxLayout;
    middle->setSpacing(2);
    lblKennzahlen = Named(new QLabel(QString::fromUtf8(TxtKennzahlen)), "lblKennzahlen");
    middle->addWidget(lblKennzahlen);
    Splitter1 = Named(new QSplitter(Qt::Vertical), "Splitter1");
    VELJVDBUltimGridEx1 = Named(new TVELJVDBUltimGridEx, "VELJVDBUltimGridEx1");
    VELJVDBUltimGridEx1->setAccessibleName(QStringLiteral("Gespeicherte Ergebnisse"));
    // The layout lives in the section named after the grid. Earlier versions
    // kept it under "frmGesStatKOGMED.VELJVDBUltimGridEx1": that section is
    // moved over once, so the player keeps the columns as arranged.
    VELJVDBUltimGridEx1->SetIniSection(MoveOldGridSection(VELJVDBUltimGridEx1->objectName()));
    VELJVDBUltimGridEx1->setFont(MakeFont("Arial", 12));
    // The order here gives the identities 0 to 9 that the settings keys O and W refer to;
    // inserting or reordering entries would apply stored layouts to the wrong columns.
    const std::pair<const char *, int> columns[] = {{"FID", 40},        {"FDtm", 130},  {"FKZWert", 50},
                                                    {"FTstNr", 45},     {"FTZt", 45},   {"FTP1", 40},
                                                    {"FTP2", 40},       {"FTPSchalt1", 70}, {"FTPSchalt2", 70}};
    for (const auto &[field, width] : columns) VELJVDBUltimGridEx1->AddColumn(QString::fromLatin1(field), width);
    // Hidden; its 64 is kept as the width it would show with.
    VELJVDBUltimGridEx1->AddColumn(QStringLiteral("FTstName"), 64, false);
    // Called after every column exists, so the stored layout is applied at the first binding in
    // FormShow with each identity in range.
    VELJVDBUltimGridEx1->Loaded();
    Chart1 = Named(new TVELBarChart, "Chart1");
    Chart1->SetBottomAxisEndPosition(FirstBottomAxisEndPos);
    Chart1->SetDateTimeFormat(QStringLiteral("dd-MM-yy hh:mm:ss"));
    Chart1->SetEmptyText(QString::fromUtf8(TxtKeineErgebnisse));
    Chart1->setAccessibleName(QStringLiteral("Diagramm der Kennzahlen"));
    // Several rows can be selected and deleted together.
    VELJVDBUltimGridEx1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    actnDelAuswahl = Named(new QAction(QString::fromUtf8(TxtDelAuswahl), VELJVDBUltimGridEx1), "actnDelAuswahl");
    actnDelAuswahl->setShortcut(QKeySequence::Delete);
    // Delete acts only while the grid has focus, so the key in a spin box deletes no results.
    actnDelAuswahl->setShortcutContext(Qt::WidgetShortcut);
    VELJVDBUltimGridEx1->addAction(actnDelAuswahl);
    // The context menu lists the grid's actions, here the delete action.
    VELJVDBUltimGridEx1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *results = Named(new QWidget, "pnlErgebnisse");
    auto *resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->setSpacing(2);
    resultsLayout->addWidget(VELJVDBUltimGridEx1, 1);
    btnDelAuswahl = Named(new QPushButton(QString::fromUtf8(TxtDelAuswahl)), "btnDelAuswahl");
    NameByCaption(btnDelAuswahl, btnDelAuswahl->text());
    btnDelAuswahl->setFont(MakeFontPx("Arial", 13, true));
    btnDelAuswahl->setAutoDefault(false);
    auto *delRow = new QHBoxLayout;
    delRow->addStretch(1);
    delRow->addWidget(btnDelAuswahl);
    resultsLayout->addLayout(delRow);
    Splitter1->addWidget(results);
    Splitter1->addWidget(Chart1);
    // The splitter gives the chart three parts of the height to the grid's two.
    Splitter1->setStretchFactor(0, 2);
    Splitter1->setStretchFactor(1, 3);
    middle->addWidget(Splitter1, 1);
    root->addLayout(middle, 1);

    // Right column: closing, the explanation, the export.
    auto *rightBox = new QWidget;
    rightBox->setFixedWidth(RightWidth);
    auto *right = new QVBoxLayout(rightBox);
    right->setContentsMargins(0, 0, 0, 0);
    btnSchliessen = Named(new QPushButton(QString::fromUtf8(TxtSchliessen)), "btnSchliessen");
    btnSchliessen->setFont(MakeFontPx("Arial", 13, true));
    btnSchliessen->setAutoDefault(false);
    right->addWidget(btnSchliessen);
    // The text holds \r\n breaks; the label wants \n.
    lblGraphPositioningErklrg = Named(new QLabel(QString::fromUtf8(TxtGraphErklrg).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))),
                                      "lblGraphPositioningErklrg");
    lblGraphPositioningErklrg->setFont(MakeFontPx("Times New Roman", 15));
    lblGraphPositioningErklrg->setWordWrap(true);
    right->addWidget(lblGraphPositioningErklrg);
    btnExport = Named(new QPushButton(QString::fromUtf8(TxtExport)), "btnExport");
    NameByCaption(btnExport, btnExport->text());
    btnExport->setFont(MakeFontPx("Arial", 13, true));
    btnExport->setAutoDefault(false);
    // Owned by the button; setMenu makes the button open it.
    mnuExport = Named(new QMenu(btnExport), "mnuExport");
    actnExportCsv = Named(mnuExport->addAction(QString::fromUtf8(TxtExportCsv)), "actnExportCsv");
    actnExportPng = Named(mnuExport->addAction(QString::fromUtf8(TxtExportPng)), "actnExportPng");
    btnExport->setMenu(mnuExport);
    right->addWidget(btnExport);
    right->addStretch(1);
    // Never shown.
    btnRefresh = Named(new QPushButton(QString::fromUtf8(TxtRefresh)), "btnRefresh");
    btnTst = Named(new QPushButton(QString::fromUtf8(TxtTst)), "btnTst");
    Memo1 = Named(new QPlainTextEdit, "Memo1");
    Memo1->setAccessibleName(QStringLiteral("Erläuterung"));
    grpBxEintrLoeschen = Named(new QGroupBox(QString::fromUtf8(TxtEintrLoeschen)), "grpBxEintrLoeschen");
    auto *del = new QVBoxLayout(grpBxEintrLoeschen);
    btnDelNeuesten = Named(new QPushButton(QString::fromUtf8(TxtDelNeuesten)), "btnDelNeuesten");
    btnDelAelteste10 = Named(new QPushButton(QString::fromUtf8(TxtDelAelteste10)), "btnDelAelteste10");
    for (QPushButton *b : {btnDelNeuesten, btnDelAelteste10}) {
        b->setToolTip(QString::fromUtf8(TxtDelHint));
        b->setAutoDefault(false);
        del->addWidget(b);
    }
    // Created and connected like the others, but hidden at once.
    for (QWidget *w : std::initializer_list<QWidget *>{btnRefresh, btnTst, Memo1, grpBxEintrLoeschen}) {
        right->addWidget(w);
        w->hide();
    }
    root->addWidget(rightBox);

    // Events.
    connect(sEdtTstNo, &QSpinBox::valueChanged, this, [this] { sEdtTstNoChange(); });
    connect(cmbbxFlt1, &QComboBox::currentIndexChanged, this, [this] { FilterChange(); });
    connect(cmbbxFlt2, &QComboBox::currentIndexChanged, this, [this] { FilterChange(); });
    // clicked fires only for the player's clicks, not for setChecked in ConfigureControls.
    connect(chkBxFlt1, &QCheckBox::clicked, this, [this] { FilterChange(); });
    connect(chkBxFlt2, &QCheckBox::clicked, this, [this] { FilterChange(); });
    connect(sEdtZeit, &QSpinBox::valueChanged, this, [this] { sEdtZeitChange(); });
    connect(ckBxFltZeit, &QCheckBox::clicked, this, [this] { ckBxFltZeitClick(); });
    connect(chkBxDatum4ChartX, &QCheckBox::clicked, this, [this] { ChartOptionClick(); });
    connect(chkBxMarks4ChartX, &QCheckBox::clicked, this, [this] { ChartOptionClick(); });
    // The trend is switched on the chart directly, without redrawing the bars.
    connect(chkBxTrend, &QCheckBox::toggled, Chart1, &TVELBarChart::SetTrendVisible);
    connect(sEdtSprzg, &QSpinBox::valueChanged, this, [this] { sEdtSprzgChange(); });
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnRefresh, &QPushButton::clicked, this, [this] { Guarded([this] { DrawChart(); }); });
    connect(btnDelNeuesten, &QPushButton::clicked, this, [this] { btnDelNeuestenClick(); });
    connect(btnDelAelteste10, &QPushButton::clicked, this, [this] { btnDelAelteste10Click(); });
    connect(actnExportCsv, &QAction::triggered, this, [this] { actnExportCsvExecute(); });
    connect(btnDelAuswahl, &QPushButton::clicked, this, [this] { actnDelAuswahlExecute(); });
    connect(actnDelAuswahl, &QAction::triggered, this, [this] { actnDelAuswahlExecute(); });
    connect(VELJVDBUltimGridEx1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateDelAuswahl(); });
    // model() is the sort proxy; a reset or removal can empty the selection without a
    // selectionChanged, so the button state follows these too.
    connect(VELJVDBUltimGridEx1->model(), &QAbstractItemModel::modelReset, this, [this] { UpdateDelAuswahl(); });
    connect(VELJVDBUltimGridEx1->model(), &QAbstractItemModel::rowsRemoved, this, [this] { UpdateDelAuswahl(); });
    // The button starts disabled, as nothing is selected yet.
    UpdateDelAuswahl();
    connect(actnExportPng, &QAction::triggered, this, [this] { actnExportPngExecute(); });
}

// ---------------------------------------------------------------- interfaces

TLDM1 *TfrmGesStatKOGMED::LDM1() const { return FLDM1; }

void TfrmGesStatKOGMED::Init(const TVELPTstEinstellDta &TstEinstellDta) {
    // Init must come before ShowModal; FormShow throws without it.
    FIniTstEinstellDta = TstEinstellDta;
    FFirstShowTstNo = ExerciseNo(GetEinstellTstArt(TstEinstellDta));
    FInitialized = true;
}

int TfrmGesStatKOGMED::ShowModal() {
    // Before exec, so a failure reaches the caller as an exception before the window appears.
    FormShow();
    CenterOnScreen(this);
    if (OnShown) {
        // The zero timer runs inside exec's event loop once the window is up; the check is
        // repeated in case the hook was cleared meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (OnShown) OnShown(this);
        });
    }
    return exec();
}

void TfrmGesStatKOGMED::FormShow() {
    if (!FInitialized) throw EKogError(QString::fromUtf8(txt::ErrNoInit));
    TLDM1 *ldm = LDM1();
    if (!ldm) throw EKogError(QString::fromUtf8(txt::ErrNoInit));
    // The change handlers stay silent while the controls are filled; the catch clears the flag
    // before rethrowing, so a failure does not leave the window deaf.
    FUpdating = true;
    try {
        lblGraphPositioningErklrg->show();
        ldm->Open();
        // Rebinding only on a different table avoids a model reset, and the grid's activation and
        // stored layout fire just once.
        if (VELJVDBUltimGridEx1->DataSet() != ldm->cdsErgeb) VELJVDBUltimGridEx1->SetDataSet(ldm->cdsErgeb);
        // The maximum goes first; otherwise setValue would clamp to the old maximum of 6.
        sEdtTstNo->setMaximum(ExerciseNoCount());
        sEdtTstNo->setValue(FFirstShowTstNo);
        chkBxNoModFltr->hide();
        // The grid shows the selected results, so single ones can be picked and deleted.
        VELJVDBUltimGridEx1->show();
        resize(width(), ShowHeight);
        // TakeValues true: the lists, switches and time take the handed-over values.
        ConfigureControls(FIniTstEinstellDta, true);
        FUpdating = false;
    } catch (...) {
        FUpdating = false;
        throw;
    }
    // Run after FUpdating is cleared, with Reconfigure false so the handed-over values stay.
    ApplySelection(FFirstShowTstNo, false);
}

void TfrmGesStatKOGMED::ConfigureControls(const TVELPTstEinstellDta &Rec, bool TakeValues) {
    // Saved and restored, so a call from FormShow keeps the flag set until FormShow clears it
    // itself.
    const bool wasUpdating = FUpdating;
    FUpdating = true;
    lblTstArtCap->SetCaption(TVELKOGZuordnngsStrg::GetMnuBezeichngLong(GetEinstellTstArt(Rec)));
    TVELEinstellFeldInfo info;
    GetEinstellFeldInfo(Rec, info);
    lblFlt1->setVisible(info.bInt1);
    cmbbxFlt1->setVisible(info.bInt1);
    lblFlt2->setVisible(info.bInt2);
    cmbbxFlt2->setVisible(info.bInt2);
    chkBxFlt1->setVisible(info.bBool1);
    chkBxFlt2->setVisible(info.bBool2);
    lblFlt1->setText(info.sInt1 + QLatin1Char(':'));
    lblFlt2->setText(info.sInt2 + QLatin1Char(':'));
    NameByCaption(cmbbxFlt1, info.sInt1.trimmed().isEmpty() ? QStringLiteral("Filter 1") : info.sInt1);
    NameByCaption(cmbbxFlt2, info.sInt2.trimmed().isEmpty() ? QStringLiteral("Filter 2") : info.sInt2);
    chkBxFlt1->setText(info.sBool1);
    if (!info.sBool1.isEmpty()) chkBxFlt1->setAccessibleName(info.sBool1);
    // The second switch never shows a text.
    chkBxFlt2->setText(QString());

    QStringList list1, list2;
    // The first list's values start at base1, so the index is the value minus base1. Example:
    // base1 1 and value 3 select index 2.
    const int base1 = GetEinstellAuswahlListen(Rec, list1, list2);
    cmbbxFlt1->clear();
    cmbbxFlt2->clear();
    if (info.bInt1) cmbbxFlt1->addItems(list1);
    if (info.bInt2) cmbbxFlt2->addItems(list2);
    // A value outside its list (a stored or handed-over number the list does
    // not have) selects the nearest entry rather than none.
    const auto pick = [](QComboBox *box, int index) {
        // Example: with four entries, index 7 selects 3 and -2 selects 0; an empty list selects
        // -1.
        box->setCurrentIndex(box->count() == 0 ? -1 : std::clamp(index, 0, box->count() - 1));
    };
    if (TakeValues) {
        std::int32_t int1 = 0, int2 = 0, tmSec = 0;
        bool bool1 = false, bool2 = false;
        GetEinstellWerte(Rec, int1, int2, tmSec, bool1, bool2);
        pick(cmbbxFlt1, int1 - base1);
        pick(cmbbxFlt2, int2);
        if (info.bBool1) chkBxFlt1->setChecked(bool1);
        // The time comes in seconds, the box shows whole minutes: 150 s shows as 2.
        // FTmSecHandedOver keeps the exact seconds for SelectionFromControls.
        ckBxFltZeit->setChecked(tmSec > 0);
        if (tmSec > 0) sEdtZeit->setValue(tmSec / 60);
        FTmSecHandedOver = tmSec > 0 ? tmSec : -1;
    } else {
        // A new exercise starts at the first entries and forgets the handed-over time; the time
        // box and its minutes stay as they are.
        pick(cmbbxFlt1, 0);
        pick(cmbbxFlt2, 0);
        FTmSecHandedOver = -1;
    }
    lblZeit->setEnabled(ckBxFltZeit->isChecked());
    sEdtZeit->setEnabled(ckBxFltZeit->isChecked());
    // The box shows the axis end minus the first end, rounded to a whole number.
    sEdtSprzg->setValue(static_cast<int>(std::lround(Chart1->BottomAxisEndPosition() - FFirstChartBottomAxisEndPos)));
    FUpdating = wasUpdating;
}

TVELPTstEinstellDta TfrmGesStatKOGMED::SelectionFromControls(TVELTstArt Kind) const {
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, Kind);
    // -1 means no time filter.
    int tmSec = -1;
    if (ckBxFltZeit->isChecked()) {
        // The handed-over length counts while the box shows its minutes: a
        // run of 150 s is found although the box can only show 2 minutes.
        tmSec = FTmSecHandedOver > 0 && sEdtZeit->value() == std::max(sEdtZeit->minimum(), FTmSecHandedOver / 60)
                    ? FTmSecHandedOver
                    : sEdtZeit->value() * 60;
    }
    const int index1 = cmbbxFlt1->currentIndex();
    QStringList unused1, unused2;
    // The base from a record of this kind, the same one ConfigureControls used; -1 (no entry) is
    // passed unchanged.
    const int base1 = GetEinstellAuswahlListen(rec, unused1, unused2);
    SetEinstellWerte(rec, index1 < 0 ? index1 : index1 + base1, cmbbxFlt2->currentIndex(), tmSec,
                     chkBxFlt1->isChecked(),
                     chkBxFlt2->isChecked());
    return rec;
}

void TfrmGesStatKOGMED::ApplySelection(int TstNo, bool Reconfigure) {
    TVELTstArt kind = ttMT;
    // A number without an exercise kind throws; the handlers show it through Guarded.
    if (!GetTstArt4ExerciseNo(TstNo, kind)) throw EKogError(QString::fromUtf8(txt::ErrInvalidTstNo));
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, kind);
    // An empty record of the new kind: the lists and switches are rebuilt for it and set to their
    // first entries.
    if (Reconfigure) ConfigureControls(rec, false);
    rec = SelectionFromControls(kind);
    TLDM1 *ldm = LDM1();
    if (!ldm) throw EKogError(QString::fromUtf8(txt::ErrNoInit));
    // The result module gets the selection; the grid, bound to its table, follows the table's
    // signals.
    ldm->SetTstAuswahl(rec, chkBxNoModFltr->isChecked());
    DrawChart();
}

namespace {
// Rounded to two places before DecimalText: 7.456 gives 7.46.
QString Hundredths(double Value) { return DecimalText(std::round(Value * 100.0) / 100.0); }

// What the chart shows, in words: how many results, the last, the best and
// the lowest score.
QString ChartSummary(const std::vector<double> &Scores) {
    if (Scores.empty()) return QString::fromUtf8(TxtKeineErgebnisse);
    // With scores {5, 8, 6}: count 3, last 6 (the last one read), highest 8, lowest 5.
    const auto [low, high] = std::minmax_element(Scores.begin(), Scores.end());
    const QString count =
        Scores.size() == 1 ? QStringLiteral("1 Ergebnis") : QStringLiteral("%1 Ergebnisse").arg(Scores.size());
    return QStringLiteral("%1, letzte Kennzahl %2, höchste %3, niedrigste %4")
        .arg(count, Hundredths(Scores.back()), Hundredths(*high), Hundredths(*low));
}
} // namespace

void TfrmGesStatKOGMED::DrawChart() {
    TLDM1 *ldm = LDM1();
    Chart1->BeginUpdate();
    // Cleared first, so a selection without results leaves the chart empty with its empty text.
    Chart1->Clear();
    Chart1->SetDateTimeAxis(chkBxDatum4ChartX->isChecked());
    Chart1->SetMarksVisible(chkBxMarks4ChartX->isChecked());
    Chart1->SetTrendVisible(chkBxTrend->isChecked());
    std::vector<double> scores;
    // No reading while the module is closed or the table is empty.
    if (ldm && ldm->IsOpen() && ldm->cdsErgeb->RecordCount() > 0) {
        const bool dates = chkBxDatum4ChartX->isChecked();
        // Starts the pass that GetErgDtaNxt walks, one result per call until it returns false.
        ldm->InitErgDurchlauf();
        QDateTime when;
        int no = 0;
        double score = 0;
        // A row without a score (damaged data) gets no bar; its number stays
        // taken, so the gap shows where it stands.
        while (ldm->GetErgDtaNxt(when, no, score))
            if (std::isfinite(score)) {
                // On the date axis x is the time in milliseconds since the epoch, otherwise the
                // result's number.
                Chart1->AddBar(dates ? static_cast<double>(when.toMSecsSinceEpoch()) : no, score, QString(), BarColor());
                scores.push_back(score);
            }
    }
    Chart1->EndUpdate();
    // The description counts only scores that got a bar.
    SetSpokenDescription(Chart1, ChartSummary(scores));
    Chart1->show();
}

// ---------------------------------------------------------------- events

void TfrmGesStatKOGMED::Guarded(const std::function<void()> &Work) {
    // Only EKogError becomes a message; every other exception passes on to the caller.
    try {
        Work();
    } catch (const EKogError &e) {
        MessageDlg(e.Text(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
}

void TfrmGesStatKOGMED::sEdtTstNoChange() {
    if (FUpdating) return;
    // A new exercise rebuilds its filters; filter changes below keep them.
    Guarded([this] { ApplySelection(sEdtTstNo->value(), true); });
}

void TfrmGesStatKOGMED::FilterChange() {
    if (FUpdating) return;
    Guarded([this] { ApplySelection(sEdtTstNo->value(), false); });
}

void TfrmGesStatKOGMED::sEdtZeitChange() {
    if (FUpdating) return;
    FTmSecHandedOver = -1; // the player chose the minutes
    FilterChange();
}

void TfrmGesStatKOGMED::ckBxFltZeitClick() {
    // No FUpdating check: clicked comes only from the player, and the minutes follow the box in
    // any case.
    lblZeit->setEnabled(ckBxFltZeit->isChecked());
    sEdtZeit->setEnabled(ckBxFltZeit->isChecked());
    FilterChange();
}

void TfrmGesStatKOGMED::ChartOptionClick() {
    if (FUpdating) return;
    Guarded([this] { DrawChart(); });
}

void TfrmGesStatKOGMED::sEdtSprzgChange() {
    if (FUpdating) return;
    // Only moves the axis end; the bars are not read again.
    Chart1->SetBottomAxisEndPosition(sEdtSprzg->value() + FFirstChartBottomAxisEndPos);
}

void TfrmGesStatKOGMED::DeleteResults(TVELKOGErgRcdDelMethode Methode, const char *Question) {
    // Deletes only on OK; Abort or closing the question keeps everything.
    if (MessageDlg(QString::fromUtf8(Question), TMsgDlgType::mtWarning, TMsgDlgButtons::mbOKAbort) != TModalResult::mrOK)
        return;
    Guarded([this, Methode] {
        if (TLDM1 *ldm = LDM1()) ldm->DelErgRcd4Zeit(Methode);
        DrawChart();
    });
}

void TfrmGesStatKOGMED::UpdateDelAuswahl() {
    // The button and the Delete action are enabled exactly while any row is selected.
    const bool any = VELJVDBUltimGridEx1->selectionModel() && VELJVDBUltimGridEx1->selectionModel()->hasSelection();
    btnDelAuswahl->setEnabled(any);
    actnDelAuswahl->setEnabled(any);
}

QList<TBookmark> TfrmGesStatKOGMED::SelectedResults() const {
    QList<TBookmark> marks;
    TLDM1 *ldm = LDM1();
    if (!ldm || !ldm->IsOpen()) return marks;
    QList<int> rows;
    for (const QModelIndex &i : VELJVDBUltimGridEx1->selectionModel()->selectedRows())
        rows << VELJVDBUltimGridEx1->SortModel()->mapToSource(i).row();
    // Ascending, so the table is visited in its order.
    std::sort(rows.begin(), rows.end());
    TVELClientDataSet &t = *ldm->cdsErgeb;
    for (const int row : rows) {
        // Rows that no longer exist in the table are skipped.
        if (row < 0 || row >= t.RecordCount()) continue;
        // Moves the table's cursor, which also fires the grid's OnAfterScroll; bookmarks name the
        // records themselves, not their positions.
        t.MoveTo(row);
        marks << t.GetBookmark();
    }
    return marks;
}

void TfrmGesStatKOGMED::actnDelAuswahlExecute() {
    Guarded([this] {
        const QList<TBookmark> marks = SelectedResults();
        if (marks.isEmpty()) return;
        TDialogRequest request;
        request.text = marks.size() == 1 ? QString::fromUtf8(AskDelAuswahl1)
                                         : QString::fromUtf8(AskDelAuswahlN).arg(marks.size());
        request.type = TMsgDlgType::mtWarning;
        request.buttons = TMsgDlgButtons::mbYesNo;
        request.defaultButton = TModalResult::mrNo; // Enter keeps the results
        if (MessageDlg(request) != TModalResult::mrYes) return;
        // LDM1() is set here: SelectedResults returns no bookmarks without an open module.
        LDM1()->DelErgRcds(marks);
        DrawChart();
    });
    // Focus goes back to the grid, where the Delete shortcut works.
    VELJVDBUltimGridEx1->setFocus();
}

void TfrmGesStatKOGMED::btnDelNeuestenClick() { DeleteResults(dmNeuesten, AskDelNeuesten); }

void TfrmGesStatKOGMED::btnDelAelteste10Click() { DeleteResults(dmErste10, AskDelAelteste10); }

// ---------------------------------------------------------------- export

QString TfrmGesStatKOGMED::CsvText() {
    // The head line is written even when the module is closed or holds no rows.
    QString out = QString::fromUtf8(CsvHeader) + QStringLiteral("\r\n");
    TLDM1 *ldm = LDM1();
    if (!ldm || !ldm->IsOpen()) return out;
    TVELClientDataSet &t = *ldm->cdsErgeb;
    const TField &dtm = t.FieldByName(QStringLiteral("FDtm"));
    const TField &tstNr = t.FieldByName(QStringLiteral("FTstNr"));
    const TField &tp1 = t.FieldByName(QStringLiteral("FTP1"));
    const TField &tp2 = t.FieldByName(QStringLiteral("FTP2"));
    const TField &schalt1 = t.FieldByName(QStringLiteral("FTPSchalt1"));
    const TField &tzt = t.FieldByName(QStringLiteral("FTZt"));
    const TField &score = t.FieldByName(QStringLiteral("FKZWert"));
    QLocale german(QLocale::German);
    // No group separator, so 1234.5 gives "1234,50" and the field stays one plain number.
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    // Walks every row the table holds under the current selection, moving its cursor.
    for (t.First(); !t.Eof(); t.Next()) {
        const int nr = tstNr.AsInteger();
        // An unknown kind number is written as the number itself, with an empty setting.
        const bool known = nr >= 0 && nr < TstArtCount;
        const auto kind = static_cast<TVELTstArt>(known ? nr : 0);
        QStringList fields;
        fields << dtm.AsDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        fields << (known ? TVELKOGZuordnngsStrg::GetMnuBezeichngLong(kind) : QString::number(nr));
        fields << (known ? SettingText(kind, tp1.AsInteger(), tp2.AsInteger(), schalt1.AsBoolean()) : QString());
        fields << (tzt.AsInteger() > 0 ? QString::number(tzt.AsInteger()) : QString());
        // Two decimals with a comma: 7.5 gives "7,50".
        fields << german.toString(score.AsFloat(), 'f', 2);
        for (QString &f : fields) f = CsvField(f);
        out += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return out;
}

bool TfrmGesStatKOGMED::ExportCsv(const QString &FileName) {
    QString text;
    try {
        // Errors from reading the table become a message here, and no file is written.
        text = CsvText();
    } catch (const EKogError &e) {
        MessageDlg(e.Text(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
        return false;
    }
    // With the byte-order mark spreadsheet programs read the umlauts right.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QString error;
    // The write counts as done only when every byte was written.
    if (WriteFile(FileName, [&bytes](QSaveFile &f) { return f.write(bytes) == bytes.size(); }, error)) return true;
    MessageDlg(QString::fromUtf8(MsgExportFailed).arg(PathForMessage(FileName), error), TMsgDlgType::mtWarning,
               TMsgDlgButtons::mbOK);
    return false;
}

QStringList TfrmGesStatKOGMED::ExportTitleLines() {
    QStringList lines;
    TVELTstArt kind = ttMT;
    // No title lines for a number without an exercise kind.
    if (!GetTstArt4ExerciseNo(sEdtTstNo->value(), kind)) return lines;
    lines << TVELKOGZuordnngsStrg::GetMnuBezeichngLong(kind);

    // The title describes the selection as the controls show it, including a handed-over time.
    const TVELPTstEinstellDta rec = SelectionFromControls(kind);
    std::int32_t int1 = 0, int2 = 0, tmSec = 0;
    bool bool1 = false, bool2 = false;
    GetEinstellWerte(rec, int1, int2, tmSec, bool1, bool2);
    QString setting = SettingText(kind, int1, int2, bool1);
    if (!setting.isEmpty()) setting += QStringLiteral(", ");
    // Examples: 0 s gives "jede Zeitvorgabe", 120 s "Zeitvorgabe: 2 min", 150 s "Zeitvorgabe: 150
    // s".
    if (tmSec <= 0) setting += QString::fromUtf8(TxtJedeZeitvorgabe);
    else if (tmSec % 60 == 0) setting += QString::fromUtf8(TxtZeitvorgabeMin).arg(tmSec / 60);
    else setting += QString::fromUtf8(TxtZeitvorgabeSec).arg(tmSec);
    lines << setting;

    // The days of the oldest and the newest result shown.
    int count = 0;
    QDate first, last;
    TLDM1 *ldm = LDM1();
    if (ldm && ldm->IsOpen() && ldm->cdsErgeb->RecordCount() > 0) {
        TVELClientDataSet &t = *ldm->cdsErgeb;
        const TField &dtm = t.FieldByName(QStringLiteral("FDtm"));
        // One pass over the table gives the count and the earliest and latest day.
        for (t.First(); !t.Eof(); t.Next()) {
            const QDate day = dtm.AsDateTime().date();
            if (!first.isValid() || day < first) first = day;
            if (!last.isValid() || day > last) last = day;
            ++count;
        }
    }
    const QString fmt = QStringLiteral("dd.MM.yyyy");
    // None, one, several on the same day, or several over a span: each case has its own text.
    if (count == 0) lines << QString::fromUtf8(TxtKeineErgebnisse);
    else if (count == 1) lines << QString::fromUtf8(TxtEinErgebnisAm).arg(first.toString(fmt));
    else if (first == last) lines << QString::fromUtf8(TxtErgebnisseAm).arg(count).arg(first.toString(fmt));
    else lines << QString::fromUtf8(TxtErgebnisseVonBis).arg(count).arg(first.toString(fmt), last.toString(fmt));
    return lines;
}

QImage TfrmGesStatKOGMED::ExportPicture(double DevicePixelRatio) {
    // A zero, negative or non-finite ratio falls back to 1.
    const double dpr = DevicePixelRatio > 0 && std::isfinite(DevicePixelRatio) ? DevicePixelRatio : 1.0;
    const QStringList lines = ExportTitleLines();
    const QSize chart = Chart1->size();
    constexpr int Margin = 8;
    const QFont headFont = MakeFontPx("Arial", 16, true);
    const QFont lineFont = MakeFontPx("Arial", 13);
    // The title above the chart, each line centred and wrapped to its width.
    QList<QRect> boxes;
    int y = Margin;
    // At least 1, so a very narrow chart still gives a valid text box.
    const int textWidth = std::max(1, chart.width() - 2 * Margin);
    for (int i = 0; i < lines.size(); ++i) {
        const QFontMetrics fm(i == 0 ? headFont : lineFont);
        // The huge height leaves room to measure the wrapped text's true height.
        const QRect r = fm.boundingRect(QRect(Margin, y, textWidth, 100000), Qt::AlignHCenter | Qt::TextWordWrap,
                                        lines.at(i));
        boxes << QRect(Margin, y, textWidth, r.height());
        // 2 pixels between lines.
        y += r.height() + 2;
    }
    // The last line's 2-pixel gap is replaced by the bottom margin. Example: lines of 20 and 16
    // pixels give y = 8 + 22 + 18 = 48 and a title of 54.
    const int titleHeight = y + Margin - 2;

    // The image is in device pixels: with dpr 2, a 400 by 300 chart under a title of 54 gives 800
    // by 708.
    QImage img((QSizeF(chart.width(), titleHeight + chart.height()) * dpr).toSize(),
               QImage::Format_ARGB32_Premultiplied);
    // The painter keeps working in the window's logical units.
    img.setDevicePixelRatio(dpr);
    // Shown and printed at the size of the window's chart, with dpr times the detail.
    img.setDotsPerMeterX(static_cast<int>(std::lround(3780 * dpr)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(3780 * dpr)));
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i) {
        p.setFont(i == 0 ? headFont : lineFont);
        p.drawText(boxes.at(i), Qt::AlignHCenter | Qt::TextWordWrap, lines.at(i));
    }
    // The chart is painted below the title at the size it has in the window.
    p.translate(0, titleHeight);
    Chart1->PaintChart(p, chart);
    return img;
}

bool WritePngFile(const QImage &Picture, const QString &FileName) {
    QString error;
    // PNG data goes into the QSaveFile and is kept only on commit.
    if (WriteFile(FileName, [&Picture](QSaveFile &f) { return Picture.save(&f, "PNG"); }, error)) return true;
    MessageDlg(QString::fromUtf8(MsgExportFailed).arg(PathForMessage(FileName), error), TMsgDlgType::mtWarning,
               TMsgDlgButtons::mbOK);
    return false;
}

bool TfrmGesStatKOGMED::ExportPng(const QString &FileName) {
    QImage picture;
    try {
        // At the pixel density of the screen the window is on.
        picture = ExportPicture(devicePixelRatioF());
    } catch (const EKogError &e) {
        MessageDlg(e.Text(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
        return false;
    }
    return WritePngFile(picture, FileName);
}

QString ChooseExportFile(QWidget *Parent, const QString &Caption, const QString &SuggestedName, const QString &Filter) {
    // The suggested name lies in the home folder.
    const QString suggested = QDir::home().filePath(SuggestedName);
    // The hook, when set, replaces the dialog.
    if (TfrmGesStatKOGMED::ChooseSaveFile) return TfrmGesStatKOGMED::ChooseSaveFile(Parent, Caption, suggested, Filter);
    return QFileDialog::getSaveFileName(Parent, Caption, suggested, Filter);
}

namespace {
QString ChooseFile(QWidget *parent, const char *caption, const char *name, const char *filter) {
    return ChooseExportFile(parent, QString::fromUtf8(caption), QString::fromUtf8(name), QString::fromUtf8(filter));
}
} // namespace

void TfrmGesStatKOGMED::actnExportCsvExecute() {
    const QString file = ChooseFile(this, TxtExportCsvCaption, TxtCsvName, TxtCsvFilter);
    // An empty name means the choice was cancelled; nothing is written.
    if (!file.isEmpty()) ExportCsv(file);
}

void TfrmGesStatKOGMED::actnExportPngExecute() {
    const QString file = ChooseFile(this, TxtExportPngCaption, TxtPngName, TxtPngFilter);
    if (!file.isEmpty()) ExportPng(file);
}

} // namespace kog
