/*
 * Builds and runs the modal options dialog: six tabbed pages of fixed-geometry controls and a
 * panel with OK and Abbrechen, filled from GlobalParams at the first showing. Changes to colours,
 * gradient, deco, sound, countdown, Großmodus permission and background reach the main window at
 * once as a preview, but only while FLoading is false, so filling the controls sends nothing. OK
 * checks an own background picture, reads the controls into a copy of GlobalParams, stores it and
 * applies the preferences only after the store succeeds. Abbrechen, Escape and closing all go
 * through reject, which reapplies the stored state and the Großmodus state from the opening. The
 * data page deletes all result data after a confirmation and a backup, or opens the window that
 * restores a backup.
 */
#include "options_window.h"
#include "string_utils.h"

#include "appearance.h"
#include "backup.h"
#include "backup_window.h"
#include "background_picture.h"
#include "color_box.h"
#include "display_size.h"
#include "dialog_service.h"
#include "feedback.h"
#include "feedback_pictures.h"
#include "kog_error.h"
#include "main_window.h"
#include "result_store.h"
#include "start_params.h"
#include "ui_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace kog {

namespace {

// The dialog's fixed inner size, against which all geometry in BuildUi is absolute: the page
// control spans x 4 to 460, and the button panel starts at 464 with width 553 - 468 = 85; both are
// 322 - 8 = 314 high.
constexpr int ClientWidth = 553;
constexpr int ClientHeight = 322;
// Set as the dialog's "helpContext" property, which the main window's F1 handling reads from the
// modal window in front before it falls back to its own page context.
constexpr int HelpContext = 1003;
// Bounds of the minutes spin box and of the clamp in LoadControls; a stored countdown outside them
// shows as the nearest bound.
constexpr int MinMinutes = CntDwnMinMinutes;
constexpr int MaxMinutes = CntDwnMaxMinutes;
// Converts both ways: stored seconds are divided down to whole minutes on loading, and the minutes
// are multiplied back on OK and at each countdown toggle.
constexpr int SecondsPerMinute = 60;
// Used for both the rendered face pixmap and the label's size, so the picture fills the label
// exactly.
constexpr int FacePictureSize = 37;

const char *const TxtCaption = "Optionen";
// Shown when the own-picture radio button is checked with an empty path field and the file chooser
// then returns nothing.
const char *const MsgBildAuswaehlen = "Bug Bitte Bild auswählen!";
const char *const MsgWirklichLoeschen = "Wirklich alle Daten direkt löschen?";
// %1 receives the data folder as PathForMessage(TLDM1::Pfd()) gives it.
const char *const MsgNichtGeloescht =
    "Die Ergebnisdaten konnten nicht alle gelöscht werden.\r\nBitte prüfen Sie den Datenordner:\r\n%1";
const char *const MsgGeloescht = "Alle Ergebnisdaten wurden gelöscht.";
// %1 receives the text of the error the backup threw; any answer but Yes keeps the data.
const char *const MsgSicherungFehlgeschlagen =
    "Vor dem Löschen konnten die Ergebnisdaten nicht gesichert werden:\r\n%1\r\n\r\n"
    "Trotzdem alle Ergebnisdaten löschen? Sie lassen sich dann nicht wiederherstellen.";
// Also the accessible description of the restore button, so a screen reader gives the same note as
// the label.
const char *const TxtSicherungHinweis =
    "Das Spiel sichert die Ergebnisdaten jeden Tag beim ersten Start und vor dem Löschen.";
const char *const TxtAnzeigeGroesseHinweis = "Eine neue Anzeigegröße gilt ab dem nächsten Start.";
// The entries of the display size, in the order of TVELKOGAnzeigeGroesse.
const char *const TxtAnzeigeGroessen[] = {"100 %", "125 %", "150 %", "200 %", "an Bildschirm anpassen"};
// Thrown by ShowHiGruBildMode for a mode that none of the four radio buttons stands for.
const char *const ErrWrongHintergrund = "Err: Wrong Hintergrund";
// Thrown by MinutesSeconds when the seconds no longer fit a 32-bit int; on OK it is caught and
// reported, because ReadControls calls MinutesSeconds inside the try block.
const char *const ErrCountDownOverflow = "Countdown zu lang!";
// After the loader's reason why the own picture cannot be shown.
const char *const MsgEigenesBildNichtGespeichert =
    "Das Bild wird nicht übernommen. Bitte wählen Sie ein anderes Bild oder einen anderen Hintergrund.";

// Every literal goes through UTF-8, since several of them contain umlauts.
QString Txt(const char *utf8) { return QString::fromUtf8(utf8); }

// The text of a caption as a screen reader says it: without the accelerator mark.
QString Spoken(const QString &caption) {
    // Only the ampersands are removed and outer whitespace is trimmed: "Deco-Farb&e:" becomes
    // "Deco-Farbe:" with its colon kept, and "Bei &richtiger Antwort" becomes "Bei richtiger
    // Antwort".
    QString s = caption;
    s.remove(QLatin1Char('&'));
    return s.trimmed();
}

QGroupBox *Group(QWidget *page, const char *name, const char *title, const QRect &geometry) {
    auto *g = new QGroupBox(Txt(title), page);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(geometry);
    return g;
}

// A label that names the control beside it; its accelerator moves the focus there.
QLabel *Caption(QWidget *parent, const char *name, const char *text, const QPoint &at, QWidget *buddy = nullptr) {
    auto *l = new QLabel(Txt(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(at);
    // Sizes the label to its text, since only its position is given.
    l->adjustSize();
    // Without a buddy the label's accelerator moves nothing; captions of checkboxes that carry
    // their own accelerator are created without one.
    if (buddy) l->setBuddy(buddy);
    return l;
}

// Returns the same pointer with its own type, so a member can be created, named for screen readers
// and placed in a single expression.
template <class W> W *Control(W *w, const char *name, const QString &spoken, const QRect &geometry) {
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleName(spoken);
    w->setGeometry(geometry);
    return w;
}

QString DefaultPictureChooser(QWidget *parent, const QStringList &nameFilters) {
    QFileDialog dlg(parent);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setNameFilters(nameFilters);
    // A cancelled dialog, or one with no selected file, gives an empty string, which the caller
    // takes as a cancel.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().constFirst();
}

} // namespace

// Empty by default; when set, Execute calls it with the dialog once the dialog's modal loop runs.
std::function<void(TfrmOptionen *)> TfrmOptionen::OnShown;
// A replaceable chooser; btnOptAllgemHigruGroMoeigBldClick treats a null one like a cancel.
TfrmOptionen::TPictureChooser TfrmOptionen::ChoosePictureFile = DefaultPictureChooser;

// Everything is built here, but the controls are filled from GlobalParams only at the first
// showEvent.
TfrmOptionen::TfrmOptionen(TfrmMain &Main, TLDM1 *Data, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), FMain(Main), FData(Data) {
    setObjectName(QStringLiteral("frmOptionen"));
    setWindowTitle(Txt(TxtCaption));
    setProperty("helpContext", HelpContext);
    setFixedSize(ClientWidth, ClientHeight);
    setModal(true);
    // BuildUi must come first: ConnectHandlers dereferences every control pointer it creates, and
    // because no handler is connected yet, the default checks made while building send nothing to
    // the main window.
    BuildUi();
    ConnectHandlers();
    // A player on the keyboard starts at the page tabs.
    pgCtrlOptionen->tabBar()->setFocus();
    CenterOnScreen(this);
}

void TfrmOptionen::Execute(TfrmMain &Main, TLDM1 *Data) {
    // A tool window of the main window stays in front of the program's windows.
    TfrmOptionen frm(Main, Data, &Main);
    // The zero timer fires only after exec has started its event loop and shown the dialog; with
    // &frm as context it is dropped if the dialog is gone first, and OnShown is tested again in
    // case it was cleared meanwhile.
    if (OnShown) {
        QTimer::singleShot(0, &frm, [&frm] {
            if (OnShown) OnShown(&frm);
        });
    }
    // Blocks until accept or reject; the dialog lives on the stack and is destroyed when this
    // returns.
    frm.exec();
}

// ------------------------------------------------------------------ building

void TfrmOptionen::BuildUi() {
    pgCtrlOptionen = new QTabWidget(this);
    pgCtrlOptionen->setObjectName(QStringLiteral("pgCtrlOptionen"));
    pgCtrlOptionen->setDocumentMode(true);
    pgCtrlOptionen->setAccessibleName(QStringLiteral("Seiten der Optionen"));
    pgCtrlOptionen->setGeometry(4, 4, 456, ClientHeight - 8);
    // The ampersands in the tab captions let Alt plus the letter pick a page.
    pgCtrlOptionen->addTab(BuildPageAllgemein(), QStringLiteral("&Allgem."));
    pgCtrlOptionen->addTab(BuildPageZeit(), QStringLiteral("&Zeit"));
    pgCtrlOptionen->addTab(BuildPageFarben(), QStringLiteral("&Farben/Deco"));
    pgCtrlOptionen->addTab(BuildPageSound(), QStringLiteral("&Sound"));
    pgCtrlOptionen->addTab(BuildPageVerhalten(), QStringLiteral("&Verhalten"));
    pgCtrlOptionen->addTab(BuildPageDaten(), QStringLiteral("&Daten"));
    pgCtrlOptionen->setCurrentIndex(0);

    // The fixed panel on the right with the two buttons.
    auto *pnlButtons = new QFrame(this);
    pnlButtons->setObjectName(QStringLiteral("pnlOptnButtons"));
    pnlButtons->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlButtons->setGeometry(464, 4, ClientWidth - 468, ClientHeight - 8);
    btnOK = Control(new QPushButton(QStringLiteral("&OK"), pnlButtons), "btnOK", QStringLiteral("OK"),
                    QRect(6, 28, 73, 28));
    btnOK->setIcon(QIcon(CheckMarkGlyph(16)));
    // The other push buttons turn auto-default off, so they do not take Enter away from OK when
    // they get the focus.
    btnOK->setDefault(true);
    btnAbbrechen = Control(new QPushButton(QStringLiteral("A&bbrechen"), pnlButtons), "btnAbbrechen",
                           QStringLiteral("Abbrechen"), QRect(6, 64, 73, 28));
}

QWidget *TfrmOptionen::BuildPageAllgemein() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tbShtAllgem"));
    QGroupBox *grp = Group(page, "grpBxGrossMode", " Großmodus: ", QRect(8, 8, 436, 56));
    chkBxGrossModeErlauben = Control(new QCheckBox(Txt("Großmodus erlauben"), grp), "chkBxGrossModeErlauben",
                                     Txt("Großmodus erlauben"), QRect(300, 24, 120, 22));
    // Hidden and out of the focus chain, the box still carries the stored permission: LoadControls
    // sets it, UpdateGrossModeControls enables the border colour by it, and ReadControls writes it
    // back.
    chkBxGrossModeErlauben->hide();
    chkBxGrossModeErlauben->setFocusPolicy(Qt::NoFocus);
    chkBxGrossModeDrktEin = Control(new QCheckBox(Txt("direkt &einschalten"), grp), "chkBxGrossModeDrktEin",
                                    Txt("Großmodus bei Start direkt einschalten"), QRect(170, 24, 200, 22));
    // No buddy: the checkbox next to it has its own accelerator.
    lblGrossModeBeiStart = Caption(grp, "lblGrossModeBeiStart", "Großmodus bei Start", QPoint(12, 27));

    Caption(page, "lblHiGrundGrossMode", "Hintergrund Großmodus:", QPoint(12, 76));
    // All four radio buttons share the page as parent, so Qt's auto-exclusivity makes them one
    // group, whose checked member ReadHiGruBildMode reports.
    rbOptAllgemHigrParkFoto = Control(new QRadioButton(QStringLiteral("&Parkbild"), page), "rbOptAllgemHigrParkFoto",
                                      QStringLiteral("Hintergrund Parkbild"), QRect(24, 98, 200, 22));
    rbOptAllgemHigrSteinfld = Control(new QRadioButton(QStringLiteral("S&teinfeld"), page), "rbOptAllgemHigrSteinfld",
                                      QStringLiteral("Hintergrund Steinfeld"), QRect(24, 124, 200, 22));
    rbOptAllgemHigrEinfrbg = Control(new QRadioButton(QStringLiteral("Einfarbi&g"), page), "rbOptAllgemHigrEinfrbg",
                                     QStringLiteral("Hintergrund Einfarbig"), QRect(24, 150, 200, 22));
    rbOptAllgemHigrEigen = Control(new QRadioButton(QStringLiteral("Eigenes B&ild:"), page), "rbOptAllgemHigrEigen",
                                   QStringLiteral("Hintergrund Eigenes Bild"), QRect(24, 176, 110, 22));
    edtHiGrundBldEigen = Control(new QLineEdit(page), "edtHiGrundBldEigen", QStringLiteral("Eigenes Bild: Datei"),
                                 QRect(136, 175, 220, 24));
    btnOptAllgemHigruGroMoeigBld =
        Control(new QPushButton(QStringLiteral("&Laden..."), page), "btnOptAllgemHigruGroMoeigBld",
                QStringLiteral("Eigenes Bild laden"), QRect(362, 173, 80, 28));
    btnOptAllgemHigruGroMoeigBld->setAutoDefault(false);
    // A starting state until LoadControls shows the stored kind; showEvent reads it as the first
    // fallback kind before that.
    rbOptAllgemHigrParkFoto->setChecked(true);

    cmbBxAnzeigeGroesse = Control(new QComboBox(page), "cmbBxAnzeigeGroesse", Txt("Anzeigegröße"),
                                  QRect(136, 214, 220, 24));
    // An entry's index equals its enum value, which LoadControls and ReadControls rely on.
    for (const char *entry : TxtAnzeigeGroessen) cmbBxAnzeigeGroesse->addItem(Txt(entry));
    Caption(page, "lblAnzeigeGroesse", "A&nzeigegröße:", QPoint(12, 218), cmbBxAnzeigeGroesse);
    lblAnzeigeGroesseHinweis = Caption(page, "lblAnzeigeGroesseHinweis", TxtAnzeigeGroesseHinweis, QPoint(136, 244));
    // Gives screen readers the note that the label beneath the box shows.
    cmbBxAnzeigeGroesse->setAccessibleDescription(lblAnzeigeGroesseHinweis->text());
    return page;
}

QWidget *TfrmOptionen::BuildPageZeit() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tbShtZeit"));
    QGroupBox *grp = Group(page, "grpBxTestzeit", " Testzeit: ", QRect(8, 8, 436, 92));
    chkBxOptnTstZt = Control(new QCheckBox(QStringLiteral("be&grenzen"), grp), "chkBxOptnTstZt",
                             QStringLiteral("Begrenzen (Countdown) begrenzen"), QRect(200, 24, 150, 22));
    Caption(grp, "lblOptnTstZtBegrenzen", "Begrenzen (Countdown)", QPoint(12, 27));
    edtOptnTstZtMin = Control(new QSpinBox(grp), "edtOptnTstZtMin", QStringLiteral("Testzeit in Minuten"),
                              QRect(200, 54, 80, 24));
    // The spin box keeps every value within these bounds, so MinutesSeconds only sees values
    // inside them.
    edtOptnTstZtMin->setRange(MinMinutes, MaxMinutes);
    lblOptnTstZtMin = Caption(grp, "lblOptnTstZtMin", "Testzeit in &Minuten:", QPoint(12, 58), edtOptnTstZtMin);
    return page;
}

QWidget *TfrmOptionen::BuildPageFarben() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tbShtFarben"));
    QGroupBox *grpBer = Group(page, "grpBxBereicheFarben", " Bereiche Farben: ", QRect(8, 8, 436, 116));
    const auto colourRow = [](QWidget *parent, TVELColorBox *&box, const char *name, const char *labelName,
                              const char *label, int y) {
        // The accessible name is the caption without its accelerator, e.g. "Bereich-Trenner" for
        // "Bereich-&Trenner".
        box = Control(new TVELColorBox(parent), name, Spoken(Txt(label)), QRect(190, y, 230, 24));
        // The label is returned so a caller can keep it; only lblRandfarbeGrossMode is kept, for
        // UpdateGrossModeControls to enable.
        return Caption(parent, labelName, label, QPoint(12, y + 4), box);
    };
    colourRow(grpBer, clrBxOptnFarbeBereichTrenner, "clrBxOptnFarbeBereichTrenner", "lblFarbeBereichTrenner",
              "Bereich-&Trenner", 22);
    colourRow(grpBer, clrBxOptnFarbeTstHintergrund, "clrBxOptnFarbeTstHintergrund", "lblFarbeTstHintergrund",
              "Test-&Hintergrund", 52);
    lblRandfarbeGrossMode = colourRow(grpBer, clrBxOptnFarbeGrossMode, "clrBxOptnFarbeGrossMode",
                                      "lblRandfarbeGrossMode", "&Randfarbe Großmode", 82);

    QGroupBox *grpDeco = Group(page, "grpBxFarbVerlfDeco", " Farbverlauf und Deco:", QRect(8, 132, 436, 140));
    chkBxFarbVerlfAn = Control(new QCheckBox(QStringLiteral("an"), grpDeco), "chkBxFarbVerlfAn",
                               QStringLiteral("Farbverlauf an"), QRect(190, 22, 80, 22));
    Caption(grpDeco, "lblFarbVerlf", "Farbver&lauf", QPoint(12, 25), chkBxFarbVerlfAn);
    colourRow(grpDeco, clrBxFarbVerlfEnfF, "clrBxFarbVerlfEnfF", "lblFarbVerlfEnfF", "Farbverlauf-E&ndfarbe", 48);
    chkBxDeco = Control(new QCheckBox(QStringLiteral("an"), grpDeco), "chkBxDeco", QStringLiteral("Deco an"),
                        QRect(190, 80, 80, 22));
    Caption(grpDeco, "lblDeco", "De&co", QPoint(12, 83), chkBxDeco);
    colourRow(grpDeco, clrBxDeco, "clrBxDeco", "lblDecoFarbe", "Deco-Farb&e:", 106);
    return page;
}

QWidget *TfrmOptionen::BuildPageSound() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tbShtSound"));
    QGroupBox *grp = Group(page, "grpBxSound", " Sound: ", QRect(8, 8, 436, 112));
    const auto soundRow = [grp](QCheckBox *&box, const char *name, const char *labelName, const char *label, int y) {
        // Every box reads "Abspielen "; the accessible name adds the row's caption, e.g. "Bei
        // richtiger Antwort abspielen".
        box = Control(new QCheckBox(QStringLiteral("Abspielen "), grp), name,
                      Spoken(Txt(label)) + QStringLiteral(" abspielen"), QRect(200, y, 150, 22));
        Caption(grp, labelName, label, QPoint(12, y + 3), box);
    };
    soundRow(chkBxOptSndOK, "chkBxOptSndOK", "lblSndOK", "Bei &richtiger Antwort", 24);
    soundRow(chkBxOptSndFehler, "chkBxOptSndFehler", "lblSndFehler", "Bei falsc&her Antwort", 52);
    soundRow(chkBxOptSndEnde, "chkBxOptSndEnde", "lblSndEnde", "Bei Testzeit-&Ende", 80);
    return page;
}

QWidget *TfrmOptionen::BuildPageVerhalten() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tbShtVerhalten"));
    QGroupBox *grp = Group(page, "grpBxTestwechsel", " Bei Testwechsel: ", QRect(8, 8, 436, 84));
    ChkBxShowHints = Control(new QCheckBox(QStringLiteral("anzeigen"), grp), "ChkBxShowHints",
                             QStringLiteral("Bedien-Hinweise anzeigen"), QRect(200, 24, 150, 22));
    Caption(grp, "lblShowHints", "Bedien-&Hinweise", QPoint(12, 27), ChkBxShowHints);
    ChkBxSaveResult = Control(new QCheckBox(QStringLiteral("anzeigen"), grp), "ChkBxSaveResult",
                              QStringLiteral("Ergebnisspeicherabfrage anzeigen"), QRect(200, 52, 150, 22));
    Caption(grp, "lblSaveResult", "&Ergebnisspeicherabfrage ", QPoint(12, 55), ChkBxSaveResult);

    QGroupBox *grpFaces = Group(page, "grpBxAnzeigeGesichtOK", "Anzeige  OK-Gesichter: ", QRect(8, 100, 436, 112));
    // The two choices sit on a panel of their own, so they and the finer
    // choices on pnlGesichtsanzeigeOptionen form two groups for the arrow
    // keys and for Tab.
    auto *pnlAnzeiGesichtOK = new QWidget(grpFaces);
    pnlAnzeiGesichtOK->setObjectName(QStringLiteral("pnlAnzeiGesichtOK"));
    pnlAnzeiGesichtOK->setGeometry(0, 16, 136, 92);
    rbAnzeiGesichtOK = Control(new QRadioButton(QStringLiteral("a&nzeigen"), pnlAnzeiGesichtOK), "rbAnzeiGesichtOK",
                               QStringLiteral("OK-Gesichter anzeigen"), QRect(12, 8, 120, 22));
    pnlGesichtsanzeigeOptionen = new QFrame(grpFaces);
    pnlGesichtsanzeigeOptionen->setObjectName(QStringLiteral("pnlGesichtsanzeigeOptionen"));
    pnlGesichtsanzeigeOptionen->setGeometry(140, 20, 210, 58);
    rbAnzeiGesichtOKImmerwoFalsch =
        Control(new QRadioButton(Txt("i&mmer außer bei falsch"), pnlGesichtsanzeigeOptionen),
                "rbAnzeiGesichtOKImmerwoFalsch", Txt("OK-Gesichter immer außer bei falsch"), QRect(4, 4, 200, 22));
    rbAnzeiGesichtOKNurBeiOK =
        Control(new QRadioButton(QStringLiteral("n&ur bei OK"), pnlGesichtsanzeigeOptionen),
                "rbAnzeiGesichtOKNurBeiOK", QStringLiteral("OK-Gesichter nur bei OK"), QRect(4, 30, 200, 22));
    // Created after the finer pair but parented to pnlAnzeiGesichtOK, so it is the exclusive
    // partner of rbAnzeiGesichtOK and not of the finer choices.
    rbAnzeiGesichtOKNie =
        Control(new QRadioButton(QStringLiteral("n&ie anzeigen"), pnlAnzeiGesichtOK), "rbAnzeiGesichtOKNie",
                QStringLiteral("OK-Gesichter nie anzeigen"), QRect(12, 64, 120, 22));
    // The face the feedback shows after a right answer.
    imgGesichtOK = new QLabel(grpFaces);
    imgGesichtOK->setObjectName(QStringLiteral("imgGesichtOK"));
    imgGesichtOK->setAccessibleName(QStringLiteral("OK-Gesicht"));
    imgGesichtOK->setPixmap(LaughingFacePicture(FacePictureSize));
    imgGesichtOK->setGeometry(380, 40, FacePictureSize, FacePictureSize);
    return page;
}

QWidget *TfrmOptionen::BuildPageDaten() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tbShtDaten"));
    QGroupBox *grp = Group(page, "grpBxErgebnisDaten", " Ergebnis-Daten: ", QRect(8, 8, 436, 150));
    btnAlleErgebnisdatenLoeschen =
        Control(new QPushButton(Txt("Alle Ergebnisdaten &löschen..."), grp), "btnAlleErgebnisdatenLoeschen",
                Txt("Alle Ergebnisdaten löschen"), QRect(12, 28, 240, 28));
    // Auto-default off, as on the load button, so Enter keeps going to OK.
    btnAlleErgebnisdatenLoeschen->setAutoDefault(false);
    btnSicherungWiederherstellen =
        Control(new QPushButton(Txt("Sicherung &wiederherstellen..."), grp), "btnSicherungWiederherstellen",
                Txt("Sicherung wiederherstellen"), QRect(12, 64, 240, 28));
    btnSicherungWiederherstellen->setAutoDefault(false);
    lblSicherungHinweis = new QLabel(Txt(TxtSicherungHinweis), grp);
    lblSicherungHinweis->setObjectName(QStringLiteral("lblSicherungHinweis"));
    lblSicherungHinweis->setWordWrap(true);
    lblSicherungHinweis->setGeometry(12, 100, 412, 40);
    btnSicherungWiederherstellen->setAccessibleDescription(lblSicherungHinweis->text());
    return page;
}

void TfrmOptionen::ConnectHandlers() {
    connect(btnOK, &QPushButton::clicked, this, &TfrmOptionen::btnOKClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmOptionen::btnAbbrechenClick);
    connect(btnOptAllgemHigruGroMoeigBld, &QPushButton::clicked, this,
            &TfrmOptionen::btnOptAllgemHigruGroMoeigBldClick);
    connect(btnAlleErgebnisdatenLoeschen, &QPushButton::clicked, this,
            &TfrmOptionen::btnAlleErgebnisdatenLoeschenClick);
    connect(btnSicherungWiederherstellen, &QPushButton::clicked, this,
            &TfrmOptionen::btnSicherungWiederherstellenClick);

    // Colours: each change shows at once.
    const auto colour = [this](TVELColorBox *box, std::function<void(TColor)> set) {
        // A change of the box's current index sends its Selected colour, except while LoadControls
        // is filling the boxes.
        connect(box, &QComboBox::currentIndexChanged, this, [this, box, set = std::move(set)] {
            if (!FLoading) set(box->Selected());
        });
    };
    colour(clrBxOptnFarbeBereichTrenner, [this](TColor c) { FMain.Appearance().BereichtrennerFarbesetzn(c); });
    colour(clrBxOptnFarbeTstHintergrund, [this](TColor c) { FMain.Appearance().SetFarbeTestHintergrund(c); });
    colour(clrBxOptnFarbeGrossMode, [this](TColor c) { FMain.Appearance().SetFarbeGrossMode(c); });
    colour(clrBxFarbVerlfEnfF, [this](TColor c) { FMain.Appearance().SetFarbVerlaufFarbe(c); });
    colour(clrBxDeco, [this](TColor c) { FMain.Appearance().SetDecoFarbe(c); });

    connect(chkBxFarbVerlfAn, &QCheckBox::toggled, this, [this](bool on) {
        if (!FLoading) FMain.Appearance().SetFarbVerlaufEA(on);
    });
    connect(chkBxDeco, &QCheckBox::toggled, this, [this](bool on) {
        if (!FLoading) FMain.Appearance().SetDecoEA(on);
    });
    // Any of the three boxes sends all three states at once.
    for (QCheckBox *snd : {chkBxOptSndOK, chkBxOptSndFehler, chkBxOptSndEnde})
        connect(snd, &QCheckBox::toggled, this, [this] { SoundClick(); });
    // Only the checkbox is connected; at each toggle the main window gets the minutes as
    // MinutesSeconds computes them then.
    connect(chkBxOptnTstZt, &QCheckBox::toggled, this, [this] { chkBxOptnTstZtClick(); });
    // Both boxes run the same handler, which sends the permission from chkBxGrossModeErlauben.
    for (QCheckBox *gm : {chkBxGrossModeDrktEin, chkBxGrossModeErlauben})
        connect(gm, &QCheckBox::toggled, this, [this] { chkBxGrossModeClick(); });
    // A click on either moves the other as well; both calls read the same state of
    // rbAnzeiGesichtOK.
    for (QRadioButton *rb : {rbAnzeiGesichtOK, rbAnzeiGesichtOKNie})
        connect(rb, &QRadioButton::toggled, this, [this] { UpdateGesichtControls(); });
    // toggled fires for the button being unchecked too; rbHiGruStandardClick ignores that call.
    for (QRadioButton *rb : {rbOptAllgemHigrParkFoto, rbOptAllgemHigrSteinfld, rbOptAllgemHigrEinfrbg})
        connect(rb, &QRadioButton::toggled, this, &TfrmOptionen::rbHiGruStandardClick);
    connect(rbOptAllgemHigrEigen, &QRadioButton::toggled, this, &TfrmOptionen::rbOptAllgemHigrEigenClick);
}

// ------------------------------------------------------------------ opening

void TfrmOptionen::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Everything below runs only at the first showing.
    if (!FFirstShow) return;
    FFirstShow = false;
    // The Großmodus state at opening, which ReApplyStoredState restores on cancel.
    FGroMoAktEin = FMain.Appearance().IsGroMoEin();
    // Read before LoadControls, so it is the park picture checked at building; LoadControls
    // replaces it unless the stored kind is the own picture, which keeps hgbaDfltBild as the
    // fallback.
    FHiGruBildOldMode = ReadHiGruBildMode();
    // The controls are filled once: activating the dialog again (after a
    // question box or the file dialog) keeps what the player changed.
    LoadControls();
}

void TfrmOptionen::LoadControls() {
    const TGlobalParam &gp = GlobalParams;
    // While set, every preview handler returns at once, so filling the controls changes nothing on
    // the main window.
    FLoading = true;
    ChkBxSaveResult->setChecked(gp.bChkSaveAbfrEin);
    ChkBxShowHints->setChecked(gp.bChkHinwAnzEin);
    clrBxOptnFarbeBereichTrenner->SetSelected(gp.clrBereichtrenner);

    // Exactly one of the pair ends up checked, so faces show whenever the stored "never" flag is
    // off.
    if (gp.AnzeigeGesichtOK.AnzgGesichtNie) {
        rbAnzeiGesichtOKNie->setChecked(true);
    } else {
        rbAnzeiGesichtOK->setChecked(true);
    }
    // The finer choice shows the stored value also while it is not in force.
    (gp.AnzeigeGesichtOK.NurBeiOK ? rbAnzeiGesichtOKNurBeiOK : rbAnzeiGesichtOKImmerwoFalsch)->setChecked(true);

    chkBxGrossModeErlauben->setChecked(gp.GroMoParams.FAllowGrossMode);
    chkBxGrossModeDrktEin->setChecked(gp.GroMoParams.FGrossModeBeiStrt);
    clrBxOptnFarbeGrossMode->SetSelected(gp.GroMoParams.FclrGrossModeFarbe);

    // Keeps a check of the own-picture button from applying the path or opening the chooser while
    // loading.
    FHiGruEigBldLadenClickEnable = false;
    ShowHiGruBildMode(gp.GroMoParams.FHiGruBildMode);
    FHiGruEigBldLadenClickEnable = true;
    // The kind to fall back to is the stored one unless that is the own picture.
    if (gp.GroMoParams.FHiGruBildMode != hgbaEigenBild) FHiGruBildOldMode = gp.GroMoParams.FHiGruBildMode;
    edtHiGrundBldEigen->setText(gp.GroMoParams.FHiGruBildEigDatei);

    clrBxFarbVerlfEnfF->SetSelected(gp.FarbVuDeco.clrFarbVerlaufEndFarbe);
    chkBxFarbVerlfAn->setChecked(gp.FarbVuDeco.FarbVerlaufAnzeigen);
    clrBxDeco->SetSelected(gp.FarbVuDeco.clrDeco);
    chkBxDeco->setChecked(gp.FarbVuDeco.DecoAnzeigen);
    clrBxOptnFarbeTstHintergrund->SetSelected(gp.clrTstHintergrdFarbe);

    chkBxOptSndOK->setChecked(gp.SndOpt.SndBeiOK);
    chkBxOptSndFehler->setChecked(gp.SndOpt.SndBeiFehler);
    chkBxOptSndEnde->setChecked(gp.SndOpt.SndBeiEnde);
    // A stored value outside the entries leaves the box with no current item, which ReadControls
    // turns into ag100.
    cmbBxAnzeigeGroesse->setCurrentIndex(gp.AnzeigeGroesse);

    // Whole minutes (150 seconds show as 2); a stored length below one minute
    // or above the field's range shows as the nearest minutes the field takes.
    chkBxOptnTstZt->setChecked(gp.ZeitOpt.ZtCountDownAn);
    edtOptnTstZtMin->setValue(std::clamp(gp.ZeitOpt.ZtCountDownSec / SecondsPerMinute, MinMinutes, MaxMinutes));
    FLoading = false;

    // Run after FLoading is cleared; they only set enabled states and send nothing to the main
    // window.
    UpdateGesichtControls();
    UpdateGrossModeControls();
    UpdateCountDownControls();
}

// ------------------------------------------------------------------ background kind

TVELKOGHiGruBildMode TfrmOptionen::ReadHiGruBildMode() const {
    // Tested in this order, with the park picture as the result when none of the other three is
    // checked.
    if (rbOptAllgemHigrEigen->isChecked()) return hgbaEigenBild;
    if (rbOptAllgemHigrEinfrbg->isChecked()) return hgbaEinfarbig;
    if (rbOptAllgemHigrSteinfld->isChecked()) return hgbaSteinfeld;
    return hgbaDfltBild;
}

void TfrmOptionen::ShowHiGruBildMode(int Mode) {
    // Checking a button fires its toggled handler, which applies that kind unless FLoading is set.
    switch (Mode) {
    case hgbaDfltBild: rbOptAllgemHigrParkFoto->setChecked(true); break;
    case hgbaSteinfeld: rbOptAllgemHigrSteinfld->setChecked(true); break;
    case hgbaEinfarbig: rbOptAllgemHigrEinfrbg->setChecked(true); break;
    case hgbaEigenBild: rbOptAllgemHigrEigen->setChecked(true); break;
    default: throw EKogError(Txt(ErrWrongHintergrund));
    }
}

void TfrmOptionen::rbHiGruStandardClick(bool checked) {
    // Only the newly checked button acts, so each change applies once.
    if (!checked || FLoading) return;
    const TVELKOGHiGruBildMode kind = ReadHiGruBildMode();
    // A standard kind is applied with an empty path and remembered as the fallback for a cancelled
    // own-picture choice.
    FMain.Appearance().SetHiGruBld(kind, QString());
    FHiGruBildOldMode = kind;
}

void TfrmOptionen::rbOptAllgemHigrEigenClick(bool checked) {
    // FHiGruEigBldLadenClickEnable is cleared while the code itself checks this button, so only a
    // check by the player reaches the steps below.
    if (!checked || FLoading || !FHiGruEigBldLadenClickEnable) return;
    const QString path = edtHiGrundBldEigen->text();
    // A path already in the field is applied without a test; whether it can be shown is checked on
    // OK.
    if (!path.trimmed().isEmpty()) {
        FMain.Appearance().SetHiGruBld(hgbaEigenBild, path);
        return;
    }
    // Reset so that only a cancel inside the chooser call below can set it.
    FHIGruBldAbbrchLoadEigen = false;
    btnOptAllgemHigruGroMoeigBldClick();
    if (FHIGruBldAbbrchLoadEigen) {
        ShowMessage(Txt(MsgBildAuswaehlen));
        // Selecting the previous kind applies it again.
        ShowHiGruBildMode(FHiGruBildOldMode);
    }
}

void TfrmOptionen::btnOptAllgemHigruGroMoeigBldClick() {
    // A missing chooser gives an empty path, handled like a cancel.
    const QString path = ChoosePictureFile ? ChoosePictureFile(this, OwnPictureNameFilters()) : QString();
    if (path.trimmed().isEmpty()) {
        // From the Laden button a cancel changes nothing else; from rbOptAllgemHigrEigenClick the
        // flag makes that method fall back to the previous kind.
        FHIGruBldAbbrchLoadEigen = true;
        return;
    }
    edtHiGrundBldEigen->setText(path);
    FMain.Appearance().SetHiGruBld(hgbaEigenBild, path);
    // Checking the radio button here must not run rbOptAllgemHigrEigenClick, which would apply the
    // same path a second time.
    FHiGruEigBldLadenClickEnable = false;
    if (!rbOptAllgemHigrEigen->isChecked()) rbOptAllgemHigrEigen->setChecked(true);
    FHiGruEigBldLadenClickEnable = true;
    FHIGruBldAbbrchLoadEigen = false;
}

// ------------------------------------------------------------------ live preview

void TfrmOptionen::UpdateGrossModeControls() {
    const bool allowed = chkBxGrossModeErlauben->isChecked();
    lblRandfarbeGrossMode->setEnabled(allowed);
    clrBxOptnFarbeGrossMode->setEnabled(allowed);
    // The start option stays usable whether or not Großmodus is allowed; only the border colour
    // follows the permission.
    chkBxGrossModeDrktEin->setEnabled(true);
    lblGrossModeBeiStart->setEnabled(true);
}

void TfrmOptionen::chkBxGrossModeClick() {
    if (FLoading) return;
    UpdateGrossModeControls();
    // The enabled states are updated before the main window hears of the change.
    FMain.Appearance().SetAllowGrossMode(chkBxGrossModeErlauben->isChecked());
}

void TfrmOptionen::UpdateGesichtControls() {
    const bool shown = rbAnzeiGesichtOK->isChecked();
    // The panel and its two buttons are disabled together while "nie" is chosen; their checked
    // state stays, as LoadControls and ReadControls keep the finer choice.
    pnlGesichtsanzeigeOptionen->setEnabled(shown);
    rbAnzeiGesichtOKImmerwoFalsch->setEnabled(shown);
    rbAnzeiGesichtOKNurBeiOK->setEnabled(shown);
}

void TfrmOptionen::UpdateCountDownControls() {
    const bool limited = chkBxOptnTstZt->isChecked();
    edtOptnTstZtMin->setEnabled(limited);
    lblOptnTstZtMin->setEnabled(limited);
}

int TfrmOptionen::MinutesSeconds() const {
    // Multiplied in 64 bits so a large value cannot overflow before the check; 2 minutes give 120
    // seconds.
    const qint64 seconds = qint64(edtOptnTstZtMin->value()) * SecondsPerMinute;
    if (seconds > std::numeric_limits<std::int32_t>::max()) throw EKogError(Txt(ErrCountDownOverflow));
    return static_cast<int>(seconds);
}

void TfrmOptionen::chkBxOptnTstZtClick() {
    if (FLoading) return;
    UpdateCountDownControls();
    // Sends the on/off state together with the minutes currently in the field.
    FMain.SetZeit4CntDwnOO(chkBxOptnTstZt->isChecked(), MinutesSeconds());
}

void TfrmOptionen::SoundClick() {
    if (FLoading) return;
    // The three flags always go together, whichever box changed.
    FMain.Feedback()->SetSoundOO(chkBxOptSndOK->isChecked(), chkBxOptSndFehler->isChecked(),
                                 chkBxOptSndEnde->isChecked());
}

// ------------------------------------------------------------------ leaving

void TfrmOptionen::ReadControls(TGlobalParam &gp) const {
    // Writes into the copy that btnOKClick passes; GlobalParams itself is not touched here.
    gp.bChkSaveAbfrEin = ChkBxSaveResult->isChecked();
    gp.bChkHinwAnzEin = ChkBxShowHints->isChecked();
    gp.clrBereichtrenner = clrBxOptnFarbeBereichTrenner->Selected();

    // "nur bei OK" is kept as it was while the faces are never shown.
    gp.AnzeigeGesichtOK.AnzgGesichtNie = rbAnzeiGesichtOKNie->isChecked();
    if (!gp.AnzeigeGesichtOK.AnzgGesichtNie) gp.AnzeigeGesichtOK.NurBeiOK = rbAnzeiGesichtOKNurBeiOK->isChecked();

    TGroMoParams &gm = gp.GroMoParams;
    // Großmodus values go through setters, unlike the plain fields around them.
    gm.SetAllowGrossMode(chkBxGrossModeErlauben->isChecked());
    gm.SetclrGrossModeFarbe(clrBxOptnFarbeGrossMode->Selected());
    gm.SetGrossModeBeiStrt(chkBxGrossModeDrktEin->isChecked());
    gm.SetHiGruBildMode(ReadHiGruBildMode());
    // With another background the path is kept for later, but only one that
    // names a file; otherwise the stored one stays.
    const QString ownPath = edtHiGrundBldEigen->text();
    if (ownPath.trimmed().isEmpty() || IsRegularFileName(ownPath)) gm.SetHiGruBildEigDatei(ownPath);

    gp.clrTstHintergrdFarbe = clrBxOptnFarbeTstHintergrund->Selected();
    TFarbVuDeco &fd = gp.FarbVuDeco;
    fd.FarbVerlaufAnzeigen = chkBxFarbVerlfAn->isChecked();
    fd.clrFarbVerlaufEndFarbe = clrBxFarbVerlfEnfF->Selected();
    fd.clrDeco = clrBxDeco->Selected();
    fd.DecoAnzeigen = chkBxDeco->isChecked();

    gp.SndOpt.SndBeiOK = chkBxOptSndOK->isChecked();
    gp.SndOpt.SndBeiFehler = chkBxOptSndFehler->isChecked();
    gp.SndOpt.SndBeiEnde = chkBxOptSndEnde->isChecked();

    gp.ZeitOpt.ZtCountDownAn = chkBxOptnTstZt->isChecked();
    // Always a whole number of minutes: a stored 150 seconds shows as 2 and is stored back as 120
    // on OK.
    gp.ZeitOpt.ZtCountDownSec = MinutesSeconds();
    const int groesse = cmbBxAnzeigeGroesse->currentIndex();
    // Any index outside ag100..agBildschirm, such as -1 with no current item, stores ag100.
    gp.AnzeigeGroesse = groesse >= ag100 && groesse <= agBildschirm ? static_cast<TVELKOGAnzeigeGroesse>(groesse) : ag100;
}

void TfrmOptionen::btnOKClick() {
    // The file first: only preferences that were stored become the
    // program's, so memory, screen and file never tell different stories.
    // A failed write is reported and the dialog stays open with the
    // player's choices: "OK" may be tried again, "Abbrechen" goes back to
    // what is stored.
    // An own picture that cannot be shown is never stored: the player hears
    // why, once, and the dialog stays open to choose again.
    if (ReadHiGruBildMode() == hgbaEigenBild) {
        // The picture is loaded as it would be shown; any message means it cannot be, and only the
        // first message is reported.
        const TBackgroundPicture own = LoadBackgroundPicture(hgbaEigenBild, edtHiGrundBldEigen->text());
        if (!own.Messages.isEmpty()) {
            MessageDlg(own.Messages.first() + QStringLiteral("\r\n") + Txt(MsgEigenesBildNichtGespeichert),
                       TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
            return;
        }
    }
    try {
        // A copy, so a failed store leaves GlobalParams as it was and the dialog keeps the
        // player's choices.
        TGlobalParam prefs = GlobalParams;
        ReadControls(prefs);
        StoreStartParams(prefs, GlobalParams);
    } catch (const EKogError &e) {
        // The countdown overflow from MinutesSeconds ends here too, and the dialog stays open.
        MessageDlg(e.Text(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
        return;
    }
    // Applies GlobalParams as it stands after the store.
    FMain.ApplyPreferences(GlobalParams);
    // Set before accept, so a reject that might follow does not reapply the old state over the new
    // one.
    FClosing = true;
    accept();
}

void TfrmOptionen::ReApplyStoredState() {
    // Undoes every preview: the stored preferences go back to the main window, then the Großmodus
    // state from the opening.
    FMain.ApplyPreferences(GlobalParams);
    FMain.Appearance().SetGrossModeEA(FGroMoAktEin);
}

void TfrmOptionen::btnAbbrechenClick() { reject(); }

void TfrmOptionen::reject() {
    // Escape and the window's close come here as well as "Abbrechen": the
    // main window never keeps a preview that is neither stored nor confirmed.
    if (!FClosing) {
        // Set first, so the stored state is reapplied only once even if reject is reached again.
        FClosing = true;
        ReApplyStoredState();
    }
    QDialog::reject();
}

// ------------------------------------------------------------------ results

void TfrmOptionen::btnAlleErgebnisdatenLoeschenClick() {
    // Nothing can bring the data back: Enter means "Abbrechen".
    TDialogRequest ask;
    ask.type = TMsgDlgType::mtWarning;
    ask.text = Txt(MsgWirklichLoeschen);
    ask.buttons = TMsgDlgButtons::mbOKAbort;
    ask.defaultButton = TModalResult::mrAbort;
    // Any answer but OK, closing the box included, leaves the data as it is.
    if (MessageDlg(ask) != TModalResult::mrOK) return;
    // What is deleted can be brought back: a backup of this moment first.
    if (FData && FData->Storing()) {
        // Only a data module that is storing gets a backup; otherwise deletion follows without
        // one.
        try {
            BackupNow(*FData);
        } catch (const EKogError &e) {
            TDialogRequest anyway;
            anyway.type = TMsgDlgType::mtWarning;
            anyway.text = Txt(MsgSicherungFehlgeschlagen).arg(e.Text());
            anyway.buttons = TMsgDlgButtons::mbYesNo;
            anyway.defaultButton = TModalResult::mrNo;
            // After Yes, or when no backup was made, deletion follows; a missing data module is
            // reported like data that was not deleted.
            if (MessageDlg(anyway) != TModalResult::mrYes) return;
        }
    }
    // A file that stays behind would bring its results back at the next
    // start: the player must know.
    if (!FData || !FData->DelCDSFiles())
        MessageDlg(Txt(MsgNichtGeloescht).arg(PathForMessage(TLDM1::Pfd())), TMsgDlgType::mtWarning,
                   TMsgDlgButtons::mbOK);
    else
        MessageDlg(Txt(MsgGeloescht), TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
}

// The restore window gets the data module, and this dialog as its parent.
void TfrmOptionen::btnSicherungWiederherstellenClick() { TfrmSicherungen::Execute(FData, this); }

} // namespace kog
