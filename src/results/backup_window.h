#pragma once
// TfrmSicherungen: the window "Sicherung wiederherstellen". It lists the
// backups of the result tables, newest first, with their date and the number
// of runs each holds, and puts the chosen one back: after a check of the
// copy, a question naming its date and a backup of the current state.
#include "backup.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kog {

class TLDM1;

class TfrmSicherungen : public QDialog {
    Q_OBJECT
public:
    // `Data` is the result store whose tables a restore replaces and reloads.
    explicit TfrmSicherungen(TLDM1 *Data, QWidget *parent = nullptr);

    // Creates the window, shows it modally and frees it.
    static void Execute(TLDM1 *Data, QWidget *parent);
    // Called once the modal window shows (tests drive it from here).
    static std::function<void(TfrmSicherungen *)> OnShown;

    static constexpr int HelpContext = 1030;

    // Reads the backup folder again and fills the list; `Select` names the
    // backup to select (the newest when empty or gone).
    void FillList(const QString &Select = QString());
    // The backups as listed, row by row.
    const QList<TBackupEntry> &Entries() const { return FEntries; }

    QLabel *lblSicherungen = nullptr;
    QTreeWidget *lstSicherungen = nullptr;
    QLabel *lblKeineSicherung = nullptr;
    QLabel *lblOrdner = nullptr;
    QPushButton *btnWiederherstellen = nullptr;
    QPushButton *btnSchliessen = nullptr;

public slots:
    // Puts the selected backup back (see the class comment).
    void btnWiederherstellenClick();

private:
    QString DataFolder() const;
    TLDM1 *FData;
    QList<TBackupEntry> FEntries;
};

} // namespace kog
