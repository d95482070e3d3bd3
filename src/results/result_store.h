#pragma once
// The result data module: owns the results table and the three vocabulary
// tables, keeps them as files in the data folder, selects and walks stored
// results for the statistics.
#include "declarations.h"
#include "run_stats.h"
#include "result_dataset.h"

#include <QDateTime>
#include <QStringList>
#include <QObject>
#include <functional>

namespace kog {

// A parameterless fill step of a standard row.
using TVELFillStrProc = std::function<void()>;

// TLDM1: the result store: the four tables, their files and the operations on results.
class TLDM1 : public QObject {
    Q_OBJECT
public:
    explicit TLDM1(QObject *parent = nullptr);
    ~TLDM1() override;

    TVELClientDataSet *cdsErgeb = nullptr;  // results, "c1sys.dat"
    TVELClientDataSet *cdsBerch = nullptr;  // subject areas, "c2sys.dat"
    TVELClientDataSet *cdsSprche = nullptr; // languages, "c3sys.dat"
    TVELClientDataSet *cdsWos = nullptr;    // words, "c4sys.dat"
    TVELTimeFilter *VELTimeFilter1 = nullptr;
    TVELcdsHlpr *VELcdsHlpr1 = nullptr;

    QString FDtnPfad;
    QString FcdsPfdNameErg;
    QString FcdsPfdNameBerch;
    QString FcdsPfdNameSprche;
    QString FcdsPfdNameWos;
    int FChartValAnzeigeValNo = 0;

    // The data folder (created with its parents when missing).
    static QString Pfd();

    void Open();
    // Writes what changed in each table since its last write into its file;
    // a table without changes leaves its file untouched. When a table cannot
    // be written the player is asked whether to try again (after mending the
    // cause); "Nein" leaves what is not written unsaved.
    void Absp();
    quint32 SetTstAuswahl(const TVELPTstEinstellDta &TstFltrAuswahl, bool NoModusFilter);
    void InitErgDurchlauf();
    // aTime is the saving moment as a UTC date-time (the same instant; convert
    // with toLocalTime() before showing it as text). aErg is NaN for a row
    // whose score is empty (a damaged value the loading left empty).
    bool GetErgDtaNxt(QDateTime &aTime, int &aNo, double &aErg);
    // Empties every table and its file in place (one transaction per file,
    // with the standard rows added again). True when every file was emptied;
    // a file that could not be written is tried again at the next save or at
    // quit.
    bool DelCDSFiles();
    // Appends the result record of a run to the results table and writes the
    // new row to the table's file at once. When the result cannot be kept
    // (the results file could not be read at start, the table is full) the
    // player is told at once and no row is added.
    void SaveErgStatParm(const TVELPTstEinstellDta &TstEinstellDta, const TStatParam &StatParam);
    // Deletes the oldest 10 or 20, or the newest result of the current
    // selection and removes those rows from the table's file at once.
    void DelErgRcd4Zeit(TVELKOGErgRcdDelMethode DelMethode);
    // Deletes the results at these positions of the results table (bookmarks;
    // one that is gone or not in the selection is skipped) and removes their
    // rows from the table's file at once, in one transaction. A file that
    // cannot be written is reported; the rows stay in it until the next write.
    // Returns how many results were deleted.
    int DelErgRcds(const QList<TBookmark> &Bookmarks);
    void WoStdrdFuellSprch();
    void WoStdrdFuellBrch();
    // Writes what changed in each table since its last write, without a
    // question; returns "file: reason" for each table that could not be
    // written (its changes stay pending for the next save or the quit).
    QStringList WritePendingChanges();
    // Drops what the tables hold in memory, without writing it, and loads
    // them afresh from their files (after the files were replaced by a
    // backup), as Open does.
    void Reload();

    bool IsOpen() const;
    // False when the player folder cannot be written: the session plays
    // without storing (the start-up said so once).
    bool Storing() const;

    // The filter text SetTstAuswahl uses for a settings record.
    static QString TstAuswahlFilter(const TVELPTstEinstellDta &TstFltrAuswahl, bool NoModusFilter);

    static constexpr const char *FileNameErg = "c1sys.dat";
    static constexpr const char *FileNameBerch = "c2sys.dat";
    static constexpr const char *FileNameSprche = "c3sys.dat";
    static constexpr const char *FileNameWos = "c4sys.dat";

private:
    // Writes the changed tables; returns "file: reason" for each that failed.
    QStringList WriteChangedTables();
    void DefineErgeb();
    // The two columns the walk over the selection reads, looked up once.
    TField *FFldDtm = nullptr;
    TField *FFldKZWert = nullptr;
    void DefineBerch();
    void DefineSprche();
    void DefineWos();
    void WriteErgeb(const char *failureText);
    // Tells the player once about the copy a table kept before writing over
    // values it could not take unchanged.
    void ReportKeptCopy(TVELClientDataSet *cds);
    // Tells the player once that opening a table applied a leftover journal.
    void ReportJournal(TVELClientDataSet *cds, const QString &path);
    void OpenTable(TVELClientDataSet *cds, QString &pathMember, const char *fileName);
    void EnsureStdRow(TVELClientDataSet *cds, const QString &keyField, const QString &keyValue,
                      const QString &nameField, const QString &name, const TVELFillStrProc &fill);
};

// The installation number written with every stored result: a random number
// made at the first save and kept in the settings folder ("Ntzr.id").
qint32 InstallationNumber();
// A short check text of a stored result: "K" followed by eight hexadecimal
// digits of a checksum over the installation number, the saving moment (ms)
// and the score in hundredths. At most 20 characters.
QString MakeBestt(qint32 ntzr, const QDateTime &dtm, double score);

} // namespace kog
