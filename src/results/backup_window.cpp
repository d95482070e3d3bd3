/*
 * Shows the backups found below the data folder, newest first, and puts the one the player picks
 * back in place of the live result tables. FillList rebuilds FEntries from ListBackups and adds
 * one list row per entry in the same order, so a row's index is its entry's index. A restore runs
 * in a fixed order: the writability test, then CheckBackup, the player's confirmation, a BackupNow
 * of the current state, RestoreBackup, the report, and a refill that keeps the same backup
 * selected. The static OnShown hook is called once the dialog's own event loop runs.
 */
#include "backup_window.h"

#include "dialog_service.h"
#include "program_folder.h"
#include "result_store.h"
#include "string_utils.h"
#include "ui_helpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kog {

namespace {

const char *const TxtCaption = "Sicherung wiederherstellen";
const char *const TxtSicherungen = "&Sicherungen der Ergebnisdaten (die neueste zuerst):";
const char *const TxtSpalteDatum = "Datum";
const char *const TxtSpalteArt = "Art";
const char *const TxtSpalteDurchlaeufe = "Gespeicherte Durchläufe";
const char *const TxtTagessicherung = "Tagessicherung";
const char *const TxtZwischensicherung = "Zwischensicherung";
const char *const TxtNichtLesbar = "nicht lesbar";
const char *const TxtKeineSicherung =
    "Es gibt noch keine Sicherung. Das Spiel sichert die Ergebnisdaten jeden Tag beim ersten Start.";
const char *const TxtOrdner = "Ordner: %1";
const char *const TxtWiederherstellen = "&Wiederherstellen...";
const char *const TxtSchliessen = "S&chließen";

const char *const MsgNichtSpeichernd =
    "Der Datenordner kann nicht beschrieben werden; eine Sicherung kann nicht wiederhergestellt werden.";
const char *const MsgBeschaedigt =
    "Die Sicherung vom %1 kann nicht wiederhergestellt werden:\r\n%2\r\n"
    "Es wurde nichts verändert.";
// %1 appears twice and QString::arg fills both places with the date; %2 takes the RunsText of the
// backup.
const char *const MsgFrage =
    "Die gespeicherten Ergebnisdaten werden durch die Sicherung vom %1 ersetzt (%2).\r\n"
    "Der jetzige Stand wird vorher gesichert.\r\n\r\n"
    "Sicherung vom %1 wiederherstellen?";
const char *const MsgVorherNichtGesichert =
    "Der jetzige Stand der Ergebnisdaten konnte nicht gesichert werden:\r\n%1\r\n\r\n"
    "Trotzdem die Sicherung vom %2 wiederherstellen? Der jetzige Stand geht dabei verloren.";
const char *const MsgWiederhergestellt = "Die Sicherung vom %1 wurde wiederhergestellt.";
const char *const MsgNichtVollstaendig =
    "Die Sicherung vom %1 konnte nicht vollständig wiederhergestellt werden:\r\n%2";
// Appended to the partial-failure report only when the backup of the state before the restore was
// actually made.
const char *const MsgVorherGesichert = "\r\nDer Stand davor liegt in der Sicherung vom %1.";

QString Txt(const char *utf8) { return QString::fromUtf8(utf8); }

// "1 gespeicherter Durchlauf", "1.234 gespeicherte Durchläufe".
QString RunsText(qint64 runs) {
    // German grouping puts a dot between thousands, so 1234 becomes "1.234"; only exactly 1 takes
    // the singular, and 0 reads "0 gespeicherte Durchläufe".
    const QString n = QLocale(QLocale::German, QLocale::Germany).toString(runs);
    return runs == 1 ? QStringLiteral("1 gespeicherter Durchlauf") : n + QStringLiteral(" gespeicherte Durchläufe");
}

// A count of -1, which ListBackups gives when the results table of the copy cannot be read, shows
// as "nicht lesbar" instead of a number.
QString RunsCell(qint64 runs) {
    return runs < 0 ? Txt(TxtNichtLesbar) : QLocale(QLocale::German, QLocale::Germany).toString(runs);
}

// The date of the backup made in `folder`, as the player reads it.
QString DateOfFolder(const QString &folder) {
    TBackupEntry e;
    // Trailing slashes are stripped so the last path segment is the folder name; a name that
    // ParseBackupName rejects comes back unchanged instead of as a date.
    QString name = folder;
    while (name.endsWith(QLatin1Char('/'))) name.chop(1);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (!ParseBackupName(name, &e.Day, &e.Time)) return name;
    return BackupDateText(e);
}

} // namespace

// Left empty unless set; Execute calls it with the open dialog once it is on screen.
std::function<void(TfrmSicherungen *)> TfrmSicherungen::OnShown;

// The window flags leave only the title bar, the system menu and the close button.
TfrmSicherungen::TfrmSicherungen(TLDM1 *Data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      FData(Data) {
    setObjectName(QStringLiteral("frmSicherungen"));
    setWindowTitle(Txt(TxtCaption));
    setProperty("helpContext", HelpContext);
    setModal(true);

    lstSicherungen = new QTreeWidget(this);
    lstSicherungen->setObjectName(QStringLiteral("lstSicherungen"));
    lstSicherungen->setAccessibleName(QStringLiteral("Sicherungen der Ergebnisdaten"));
    lstSicherungen->setAccessibleDescription(QStringLiteral("die neueste zuerst"));
    lstSicherungen->setRootIsDecorated(false);
    lstSicherungen->setUniformRowHeights(true);
    lstSicherungen->setAllColumnsShowFocus(true);
    lstSicherungen->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSicherungen->setColumnCount(3);
    lstSicherungen->setHeaderLabels({Txt(TxtSpalteDatum), Txt(TxtSpalteArt), Txt(TxtSpalteDurchlaeufe)});
    // Column 0 takes the spare width and the other two fit their text.
    lstSicherungen->header()->setStretchLastSection(false);
    lstSicherungen->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstSicherungen->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lstSicherungen->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // With headers not clickable, the rows keep the newest-first order of FEntries that
    // btnWiederherstellenClick relies on.
    lstSicherungen->header()->setSectionsClickable(false);
    lstSicherungen->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);

    lblSicherungen = new QLabel(Txt(TxtSicherungen), this);
    lblSicherungen->setObjectName(QStringLiteral("lblSicherungen"));
    lblSicherungen->setBuddy(lstSicherungen);

    lblKeineSicherung = new QLabel(Txt(TxtKeineSicherung), this);
    lblKeineSicherung->setObjectName(QStringLiteral("lblKeineSicherung"));
    lblKeineSicherung->setWordWrap(true);

    lblOrdner = new QLabel(this);
    lblOrdner->setObjectName(QStringLiteral("lblOrdner"));
    lblOrdner->setTextInteractionFlags(Qt::TextSelectableByMouse);

    btnWiederherstellen = new QPushButton(Txt(TxtWiederherstellen), this);
    btnWiederherstellen->setObjectName(QStringLiteral("btnWiederherstellen"));
    NameByCaption(btnWiederherstellen, btnWiederherstellen->text());
    // Enter in the list triggers a restore through this default button.
    btnWiederherstellen->setDefault(true);
    btnSchliessen = new QPushButton(Txt(TxtSchliessen), this);
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    NameByCaption(btnSchliessen, btnSchliessen->text());
    // Without this, a focused Schließen would take Enter from the default button.
    btnSchliessen->setAutoDefault(false);
    connect(btnWiederherstellen, &QPushButton::clicked, this, &TfrmSicherungen::btnWiederherstellenClick);
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    // A double click on a backup asks to put it back, as Enter does through
    // the default button.
    connect(lstSicherungen, &QTreeWidget::itemDoubleClicked, this, [this] { btnWiederherstellenClick(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnWiederherstellen);
    buttons->addStretch(1);
    buttons->addWidget(btnSchliessen);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(lblSicherungen);
    layout->addWidget(lstSicherungen, 1);
    layout->addWidget(lblKeineSicherung);
    layout->addWidget(lblOrdner);
    layout->addLayout(buttons);
    setTabOrder(lstSicherungen, btnWiederherstellen);
    setTabOrder(btnWiederherstellen, btnSchliessen);

    // A player on the keyboard starts in the list.
    lstSicherungen->setFocus();
    resize(560, 360);
    ShrinkToScreen(this);
    // Runs last, because it fills widgets that must already exist.
    FillList();
}

void TfrmSicherungen::Execute(TLDM1 *Data, QWidget *parent) {
    // The dialog lives on the stack, so it is gone when exec returns.
    TfrmSicherungen frm(Data, parent);
    if (OnShown) {
        // A zero-delay timer fires only inside exec's event loop, so OnShown sees the shown
        // dialog; the timer dies with frm, and OnShown is checked again because it may have been
        // cleared in the meantime.
        QTimer::singleShot(0, &frm, [&frm] {
            if (OnShown) OnShown(&frm);
        });
    }
    frm.exec();
}

QString TfrmSicherungen::DataFolder() const {
    // Same choice of folder as the backup code's live folder, so the list shows the backups of the
    // tables a restore replaces; a null FData falls back to the program's data folder.
    return FData && !FData->FDtnPfad.isEmpty() ? FData->FDtnPfad : ProgramDataFolder();
}

// Select is a backup folder name to select again after a rebuild; when no row has that name, the
// newest row is selected.
void TfrmSicherungen::FillList(const QString &Select) {
    FEntries = ListBackups(DataFolder());
    lstSicherungen->clear();
    QTreeWidgetItem *selected = nullptr;
    for (const TBackupEntry &e : FEntries) {
        auto *item = new QTreeWidgetItem(lstSicherungen);
        item->setText(0, BackupDateText(e));
        item->setText(1, Txt(e.Time.isValid() ? TxtZwischensicherung : TxtTagessicherung));
        item->setText(2, RunsCell(e.Runs));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (e.Name == Select) selected = item;
    }
    // The chosen backup, else the newest.
    if (!selected) selected = lstSicherungen->topLevelItem(0);
    if (selected) lstSicherungen->setCurrentItem(selected);
    const bool any = !FEntries.isEmpty();
    lblKeineSicherung->setVisible(!any);
    // With an empty list the button stays disabled and the hint takes its place.
    btnWiederherstellen->setEnabled(any);
    const QString shown = PathForMessage(BackupRootFolder(DataFolder()));
    lblOrdner->setText(Txt(TxtOrdner).arg(shown));
    lblOrdner->setToolTip(shown);
}

void TfrmSicherungen::btnWiederherstellenClick() {
    // A missing current item gives -1, which the bounds test turns into doing nothing.
    const int row = lstSicherungen->indexOfTopLevelItem(lstSicherungen->currentItem());
    if (row < 0 || row >= FEntries.size()) return;
    // Copied, because FillList replaces FEntries before this method ends.
    const TBackupEntry entry = FEntries[row];
    const QString date = BackupDateText(entry);
    // Nothing is checked or asked when the session stores nothing.
    if (!FData || !FData->Storing()) {
        MessageDlg(Txt(MsgNichtSpeichernd), TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
        return;
    }
    // A copy that cannot be read as the tables is refused before anything changes.
    try {
        CheckBackup(*FData, entry.Folder);
    } catch (const EKogError &e) {
        MessageDlg(Txt(MsgBeschaedigt).arg(date, e.Text()), TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
        // The list is read again so it shows the folders as they stand now, with the refused
        // backup still selected.
        FillList(entry.Name);
        return;
    }
    TDialogRequest ask;
    ask.type = TMsgDlgType::mtConfirmation;
    // An unreadable count of -1 is shown as 0 runs in the question.
    ask.text = Txt(MsgFrage).arg(date, RunsText(std::max<qint64>(entry.Runs, 0)));
    ask.buttons = TMsgDlgButtons::mbYesNo;
    // No is the default, so a hurried Enter changes nothing.
    ask.defaultButton = TModalResult::mrNo;
    if (MessageDlg(ask) != TModalResult::mrYes) return;

    QString before;
    try {
        // An empty result means no table file existed to save; before then stays empty and the
        // report names no earlier backup.
        before = BackupNow(*FData);
    } catch (const EKogError &e) {
        TDialogRequest anyway;
        anyway.type = TMsgDlgType::mtWarning;
        anyway.text = Txt(MsgVorherNichtGesichert).arg(e.Text(), date);
        anyway.buttons = TMsgDlgButtons::mbYesNo;
        anyway.defaultButton = TModalResult::mrNo;
        // Going on without the safety copy needs a second yes, again with No as the default.
        if (MessageDlg(anyway) != TModalResult::mrYes) return;
    }
    // RestoreBackup reloads the tables even when some of them failed, so memory matches the files
    // in either case.
    const QStringList failures = RestoreBackup(*FData, entry.Folder);
    if (failures.isEmpty()) {
        MessageDlg(Txt(MsgWiederhergestellt).arg(date), TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
    } else {
        QString text = Txt(MsgNichtVollstaendig).arg(date, failures.join(QStringLiteral("\r\n")));
        if (!before.isEmpty()) text += Txt(MsgVorherGesichert).arg(DateOfFolder(before));
        MessageDlg(text, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
    }
    // The new backup of the previous state now heads the list, but the restored backup stays
    // selected.
    FillList(entry.Name);
}

} // namespace kog
