#include "result_store.h"

#include "dialog_service.h"
#include "kog_error.h"
#include "program_folder.h"
#include "string_utils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cmath>
#include <limits>

namespace kog {

namespace {

const char *const MsgTableSetAside =
    "Die Datei \"%1\" konnte nicht gelesen werden (beschädigt oder fremdes Format).\r\n"
    "Sie wurde unverändert als \"%2\" beiseitegelegt;\r\n"
    "die Tabelle beginnt leer.";
const char *const MsgTableNotReadable =
    "Die Datei \"%1\" kann nicht gelesen werden:\r\n%2\r\n"
    "Die Tabelle beginnt leer; was in dieser Sitzung hinzukommt, kann nicht in\r\n"
    "diese Datei geschrieben werden. Die Datei selbst bleibt unverändert.";
const char *const MsgErgNotStored = "Das Ergebnis konnte nicht gespeichert werden:\r\n%1";
const char *const MsgErgNoFile =
    "Die Datei \"%1\" konnte beim Start nicht gelesen werden; damit ihr Inhalt erhalten bleibt,\r\n"
    "schreibt das Spiel in dieser Sitzung nicht hinein.";
const char *const MsgCopyKept =
    "Die Datei \"%1\" enthielt Werte, die das Spiel nicht unverändert übernehmen konnte\r\n"
    "(Werte falscher Art oder zu lange Texte). Vor dem ersten Schreiben wurde sie\r\n"
    "unverändert als \"%2\" kopiert.";
const char *const MsgTablesNotWritten =
    "Die Ergebnisdaten konnten nicht im Ordner \"%1\" gespeichert werden:\r\n%2\r\n"
    "Beheben Sie die Ursache (zum Beispiel Platz schaffen oder das andere Programm beenden)\r\n"
    "und wählen Sie \"Ja\", um es nochmals zu versuchen. Bei \"Nein\" gehen die noch nicht\r\n"
    "gespeicherten Ergebnisse dieser Sitzung verloren.\r\n\r\nNochmals versuchen?";

const char *const MsgErgNotWritten =
    "Das Ergebnis wurde nicht gespeichert.\r\n"
    "Grund: %1\r\n"
    "Datei: \"%2\"\r\n"
    "Das Spiel behält das Ergebnis und versucht es beim nächsten Speichern und beim Beenden erneut.";
const char *const MsgDelNotWritten =
    "Die Löschung wurde nicht in der Datei gespeichert; die Ergebnisse fehlen nur in dieser Sitzung.\r\n"
    "Grund: %1\r\n"
    "Datei: \"%2\"\r\n"
    "Das Spiel versucht es beim nächsten Speichern und beim Beenden erneut.";
const char *const MsgJournalApplied =
    "Neben der Datei \"%1\" lag der Rest eines unterbrochenen Schreibvorgangs (Journal).\r\n"
    "Er wurde beim Öffnen angewendet; bitte prüfen Sie die gespeicherten Ergebnisse.\r\n";
const char *const MsgJournalCopy = "Der Stand davor wurde unverändert als \"%1\" kopiert.";
const char *const MsgJournalNoCopy = "Eine Kopie des Stands davor konnte nicht angelegt werden.";
const char *const ErrNoTstFilter = "Kein Test- Filter gefunden!";

const char *const InstallationFileName = "Ntzr.id";
constexpr qint64 MaxInstallationFileSize = 64;

void ShowWarning(const QString &text) { MessageDlg(text, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK); }

// Why a write failed, as a German sentence for the player.
QString WriteFailureReason(const EKogError &e) {
    if (const auto *w = dynamic_cast<const EKogTableWriteError *>(&e)) return TableWriteFaultText(w->Fault, w->Code);
    return e.Text();
}

} // namespace

TLDM1::TLDM1(QObject *parent) : QObject(parent) {
    setObjectName(QStringLiteral("LDM1"));
    cdsErgeb = new TVELClientDataSet(this);
    cdsErgeb->setObjectName(QStringLiteral("cdsErgeb"));
    cdsBerch = new TVELClientDataSet(this);
    cdsBerch->setObjectName(QStringLiteral("cdsBerch"));
    cdsSprche = new TVELClientDataSet(this);
    cdsSprche->setObjectName(QStringLiteral("cdsSprche"));
    cdsWos = new TVELClientDataSet(this);
    cdsWos->setObjectName(QStringLiteral("cdsWos"));
    for (auto *cds : {cdsErgeb, cdsBerch, cdsSprche, cdsWos}) cds->IDFieldName = QStringLiteral("FID");
    DefineErgeb();
    FFldDtm = &cdsErgeb->FieldByName(QStringLiteral("FDtm"));
    FFldKZWert = &cdsErgeb->FieldByName(QStringLiteral("FKZWert"));
    DefineBerch();
    DefineSprche();
    DefineWos();
    VELTimeFilter1 = new TVELTimeFilter(this);
    VELcdsHlpr1 = new TVELcdsHlpr(this);
}

TLDM1::~TLDM1() = default;

void TLDM1::DefineErgeb() {
    auto &t = *cdsErgeb;
    t.AddField(QStringLiteral("FID"), ftInteger).SetDisplayLabel(QStringLiteral("No"));
    t.AddField(QStringLiteral("FDtm"), ftDateTime).SetDisplayLabel(QStringLiteral("Datum"));
    t.AddField(QStringLiteral("FTstNr"), ftInteger).SetDisplayLabel(QStringLiteral("TstNr"));
    t.AddField(QStringLiteral("FSubTstNr"), ftInteger).SetDisplayLabel(QStringLiteral("SubTstNr"));
    t.AddField(QStringLiteral("FTstName"), ftString, 10).SetDisplayLabel(QStringLiteral("Name"));
    // A score lies between 0 and 10; any other value in the file is damaged
    // data and never reaches the statistics.
    t.AddField(QStringLiteral("FKZWert"), ftFloat).SetDisplayLabel(QStringLiteral("Wert")).SetRange(0, 10);
    t.AddCalcField(QStringLiteral("FKZWert2"), ftFloat).SetDisplayLabel(QStringLiteral("KZWert2"));
    t.AddField(QStringLiteral("FNtzr"), ftInteger).SetDisplayLabel(QStringLiteral("Ntzr"));
    t.AddField(QStringLiteral("FDSPD"), ftInteger).SetDisplayLabel(QStringLiteral("DSPD"));
    t.AddField(QStringLiteral("FBestt"), ftString, 20).SetDisplayLabel(QStringLiteral("Bestt"));
    t.AddField(QStringLiteral("FBestt2"), ftString, 20).SetDisplayLabel(QStringLiteral("Bestt2"));
    t.AddField(QStringLiteral("FLstgstMd"), ftBoolean).SetDisplayLabel(QStringLiteral("LstgsMd")).SetVisible(false);
    t.AddCalcField(QStringLiteral("FDurchschnAnz"), ftInteger).SetDisplayLabel(QStringLiteral("DurchschnAnz"));
    t.AddCalcField(QStringLiteral("FMaxAnz"), ftInteger).SetDisplayLabel(QStringLiteral("MaxAnz"));
    t.AddCalcField(QStringLiteral("FGesTagesZeit"), ftInteger).SetDisplayLabel(QStringLiteral("GesTagesZeit"));
    t.AddCalcField(QStringLiteral("FAnzVersuch"), ftInteger).SetDisplayLabel(QStringLiteral("AnzVersuch"));
    t.AddCalcField(QStringLiteral("FAnzVersOK"), ftInteger).SetDisplayLabel(QStringLiteral("AnzVersOK"));
    for (int i = 1; i <= 7; ++i) t.AddField(QStringLiteral("FTP%1").arg(i), ftInteger);
    for (int i = 1; i <= 7; ++i) t.AddField(QStringLiteral("FTPSchalt%1").arg(i), ftBoolean);
    t.AddField(QStringLiteral("FTZtU"), ftInteger).SetDisplayLabel(QStringLiteral("TZtU"));
    t.AddField(QStringLiteral("FALG"), ftString, 10);
    t.AddField(QStringLiteral("FFSF"), ftString, 30);
    t.AddField(QStringLiteral("FTZt"), ftInteger).SetDisplayLabel(QStringLiteral("TZt"));
    t.AddField(QStringLiteral("FTOffs01"), ftInteger).SetDisplayLabel(QStringLiteral("TOffs01")).SetVisible(false);
    t.AddField(QStringLiteral("FTOffs02"), ftInteger).SetDisplayLabel(QStringLiteral("TOffs02")).SetVisible(false);
    t.AddField(QStringLiteral("FBem"), ftMemo).SetDisplayLabel(QStringLiteral("Bemerkung")).SetVisible(false);
    t.SetIndexFieldNames(QStringLiteral("FDTM"));
}

void TLDM1::DefineWos() {
    auto &t = *cdsWos;
    t.AddField(QStringLiteral("FID"), ftInteger).SetDisplayLabel(QStringLiteral("ID"));
    t.AddField(QStringLiteral("FWrt"), ftString, 40).SetDisplayLabel(QStringLiteral("Wrt"));
    t.AddField(QStringLiteral("FKBerchID"), ftInteger).SetDisplayLabel(QStringLiteral("Bereich"));
    t.AddLookupField(QStringLiteral("FLkUpBerch"), ftString, 11, cdsBerch, QStringLiteral("FKBerchID"),
                     QStringLiteral("FID"), QStringLiteral("FBerchIDStr"));
    t.AddField(QStringLiteral("FWrtArtTler"), ftInteger);
    t.AddField(QStringLiteral("FBedtgAkt"), ftMemo).SetDisplayLabel(QStringLiteral("BedtgAkt"));
    t.AddField(QStringLiteral("FKaptlBez"), ftInteger).SetDisplayLabel(QStringLiteral("KaptlBez"));
    t.AddField(QStringLiteral("FKIDWrtTyp"), ftInteger);
    t.AddField(QStringLiteral("FWrtTyp"), ftString, 7).SetDisplayLabel(QStringLiteral("WrtTyp"));
    t.AddField(QStringLiteral("FKIDSprche"), ftInteger).SetDisplayLabel(QStringLiteral("IDSprche"));
    t.AddField(QStringLiteral("FLvlSpezlsrg"), ftInteger);
    t.AddLookupField(QStringLiteral("FLkUpSprchKrz"), ftString, 7, cdsSprche, QStringLiteral("FKIDSprche"),
                     QStringLiteral("FID"), QStringLiteral("FSprchIDStr"));
    t.AddField(QStringLiteral("FBem"), ftMemo).SetDisplayLabel(QStringLiteral("Bem"));
}

void TLDM1::DefineSprche() {
    auto &t = *cdsSprche;
    t.AddField(QStringLiteral("FID"), ftInteger).SetDisplayLabel(QStringLiteral("ID"));
    t.AddField(QStringLiteral("FSprchIDStr"), ftString, 7).SetDisplayLabel(QStringLiteral("SprchIDStr"));
    t.AddField(QStringLiteral("FSprchBez"), ftString, 50).SetDisplayLabel(QStringLiteral("SprchBez"));
    t.AddField(QStringLiteral("FSubTyp"), ftString, 20).SetDisplayLabel(QStringLiteral("SubTyp"));
    t.AddField(QStringLiteral("FAddDta"), ftMemo).SetDisplayLabel(QStringLiteral("AddDta"));
    t.AddField(QStringLiteral("FFrGG"), ftBoolean).SetDisplayLabel(QStringLiteral("FrGG")).SetVisible(false);
    t.AddField(QStringLiteral("FImprtQlle"), ftString, 17);
    t.AddField(QStringLiteral("FLoeschB"), ftBoolean);
    t.AddField(QStringLiteral("FBem"), ftMemo).SetDisplayLabel(QStringLiteral("Bem"));
}

void TLDM1::DefineBerch() {
    auto &t = *cdsBerch;
    t.AddField(QStringLiteral("FID"), ftInteger).SetDisplayLabel(QStringLiteral("ID"));
    t.AddField(QStringLiteral("FBerchIDStr"), ftString, 33).SetDisplayLabel(QStringLiteral("BerchIDStr"));
    t.AddField(QStringLiteral("FSubBer"), ftString, 22);
    t.AddField(QStringLiteral("FKSprchID"), ftInteger).SetDisplayLabel(QStringLiteral("SprchID"));
    t.AddField(QStringLiteral("FBerchBezchng"), ftString, 30).SetDisplayLabel(QStringLiteral("BerchBezchng"));
    t.AddField(QStringLiteral("FBrchBrch"), ftString, 15).SetDisplayLabel(QStringLiteral("Bereichs-Bereich"));
    t.AddField(QStringLiteral("FSupBrchBezInt"), ftString, 15)
        .SetDisplayLabel(QStringLiteral("SupBrchBezInt"))
        .SetVisible(false);
    t.AddField(QStringLiteral("FImprtQlle"), ftString, 17);
    t.AddField(QStringLiteral("FLoeschB"), ftBoolean);
    t.AddField(QStringLiteral("FBem"), ftMemo).SetDisplayLabel(QStringLiteral("Bem"));
}

QString TLDM1::Pfd() {
    ForceDir(ProgramUserFolder(), true);
    const QString data = ProgramDataFolder();
    // A read-only player folder: the game plays without storing, nothing is made.
    if (!ProgramUserFolderWritable()) return data;
    ForceDir(data, true);
    return data;
}

bool TLDM1::Storing() const { return ProgramUserFolderWritable(); }

bool TLDM1::IsOpen() const { return cdsErgeb->Active(); }

void TLDM1::OpenTable(TVELClientDataSet *cds, QString &pathMember, const char *fileName) {
    if (cds->Active()) return;
    pathMember = FDtnPfad + QString::fromLatin1(fileName);
    if (!Storing()) {
        // Nothing is written in this session (the player was told at start):
        // show what the file holds, never set it aside, never write it.
        try {
            cds->SetFileName(pathMember);
            if (QFileInfo(pathMember).isFile()) cds->Open();
        } catch (const EKogError &) {
        }
        cds->SetFileName(QString());
        if (!cds->Active()) cds->CreateDataSet();
        return;
    }
    try {
        QString keptAs;
        try {
            keptAs = cds->CreateOpenOnFileEx(pathMember);
        } catch (const EKogError &) {
            ReportJournal(cds, pathMember);
            throw;
        }
        ReportJournal(cds, pathMember);
        if (!keptAs.isEmpty())
            ShowWarning(QString::fromUtf8(MsgTableSetAside).arg(PathForMessage(pathMember),
                                                                 QFileInfo(keptAs).fileName()));
    } catch (const EKogError &e) {
        // The file cannot be read nor set aside (a folder in its place, no
        // permission): keep the table in memory and leave the file alone.
        // The file name stays empty, so the unread file is never overwritten.
        if (!cds->Active()) cds->CreateDataSet();
        cds->SetFileName(QString());
        ShowWarning(QString::fromUtf8(MsgTableNotReadable).arg(PathForMessage(pathMember), e.Text()));
    }
}

void TLDM1::ReportJournal(TVELClientDataSet *cds, const QString &path) {
    QString copy;
    if (!cds->TakeJournalFound(copy)) return;
    ShowWarning(QString::fromUtf8(MsgJournalApplied).arg(PathForMessage(path)) +
                (copy.isEmpty() ? QString::fromUtf8(MsgJournalNoCopy)
                                : QString::fromUtf8(MsgJournalCopy).arg(QFileInfo(copy).fileName())));
}

void TLDM1::Open() {
    FDtnPfad = Pfd();
    OpenTable(cdsErgeb, FcdsPfdNameErg, FileNameErg);
    OpenTable(cdsBerch, FcdsPfdNameBerch, FileNameBerch);
    OpenTable(cdsSprche, FcdsPfdNameSprche, FileNameSprche);
    OpenTable(cdsWos, FcdsPfdNameWos, FileNameWos);
    WoStdrdFuellSprch();
    WoStdrdFuellBrch();
}

void TLDM1::EnsureStdRow(TVELClientDataSet *cds, const QString &keyField, const QString &keyValue,
                         const QString &nameField, const QString &name, const TVELFillStrProc &fill) {
    if (cds->Locate(keyField, keyValue)) return;
    cds->AppendMax(true);
    cds->Set2Edit();
    cds->FieldByName(keyField).SetAsString(keyValue);
    if (IsNotBlank(nameField)) cds->FieldByName(nameField).SetAsString(name);
    if (fill) fill();
    cds->Post();
}

void TLDM1::WoStdrdFuellSprch() {
    cdsSprche->AppendMaxLock = false;
    const auto fill = [this] { cdsSprche->FieldByName(QStringLiteral("FLoeschB")).SetAsBoolean(false); };
    // Spanish has a code of its own: the code "E" belongs to English.
    const std::pair<const char *, const char *> rows[] = {
        {"Dt", "Deutsch"}, {"E", "Englisch"}, {"F", "Französisch"}, {"NL", "Niederländisch"}, {"ES", "Spanisch"},
    };
    for (const auto &[code, name] : rows)
        EnsureStdRow(cdsSprche, QStringLiteral("FSprchIDStr"), QString::fromUtf8(code), QStringLiteral("FSprchBez"),
                     QString::fromUtf8(name), fill);
    cdsSprche->AppendMaxLock = true;
}

void TLDM1::WoStdrdFuellBrch() {
    cdsBerch->AppendMaxLock = false;
    const auto fill = [this] {
        cdsBerch->FieldByName(QStringLiteral("FBrchBrch")).SetAsString(QStringLiteral("STDRD"));
        cdsBerch->FieldByName(QStringLiteral("FLoeschB")).SetAsBoolean(false);
    };
    const char *const rows[] = {"Medizin",    "Geschichte",   "Physik",   "Bio",        "Informatik",
                                "Technik",    "Sprache/Langg", "Architektur", "Astronomie", "Politik",
                                "Soziologie", "Paedagogik",   "ErnaerungsWiss", "Wein",   "Literatur",
                                "Film",       "Medien",       "Sport",    "Fussball"};
    for (const char *key : rows)
        EnsureStdRow(cdsBerch, QStringLiteral("FBerchIDStr"), QString::fromUtf8(key), QString(), QString(), fill);
    cdsBerch->AppendMaxLock = true;
}

QString TLDM1::TstAuswahlFilter(const TVELPTstEinstellDta &TstFltrAuswahl, bool NoModusFilter) {
    const TVELTstArt kind = GetEinstellTstArt(TstFltrAuswahl);
    QString text = QStringLiteral("(FTstNr = ") + QString::number(static_cast<int>(kind)) + QStringLiteral(")");
    if (NoModusFilter) return text;
    std::int32_t int1 = 0, int2 = 0, tmSec = 0;
    bool bool1 = false, bool2 = false;
    GetEinstellWerte(TstFltrAuswahl, int1, int2, tmSec, bool1, bool2);
    // The parameters that belong to the setting of the kind: FTP1, FTP2, FTPSchalt1.
    TVELEinstellFeldInfo info;
    GetEinstellFeldInfo(TstFltrAuswahl, info);
    const auto part = [](const char *column, qint64 value) {
        return QStringLiteral(" and ( ") + QString::fromLatin1(column) + QStringLiteral(" = ") +
               QString::number(value) + QStringLiteral(" ) ");
    };
    if (info.bInt1) text += part("FTP1", int1);
    if (info.bInt2) text += part("FTP2", int2);
    if (info.bBool1) text += part("FTPSchalt1", bool1 ? -1 : 0);
    if (tmSec > 0) text += part("FTZt", tmSec);
    return text;
}

quint32 TLDM1::SetTstAuswahl(const TVELPTstEinstellDta &TstFltrAuswahl, bool NoModusFilter) {
    cdsErgeb->SetFiltered(false);
    cdsErgeb->SetFilter(TstAuswahlFilter(TstFltrAuswahl, NoModusFilter));
    cdsErgeb->SetFiltered(true);
    return static_cast<quint32>(cdsErgeb->FilterRecordCount());
}

void TLDM1::InitErgDurchlauf() {
    cdsErgeb->First();
    FChartValAnzeigeValNo = 0;
}

bool TLDM1::GetErgDtaNxt(QDateTime &aTime, int &aNo, double &aErg) {
    if (cdsErgeb->Eof()) return false;
    // The moment as UTC: the same instant, without a local-time lookup per row.
    aTime = QDateTime::fromMSecsSinceEpoch(FFldDtm->AsMSecsSinceEpoch(), Qt::UTC);
    // A score left empty at loading (damaged data) is no number: NaN, never 0.
    const QVariant score = FFldKZWert->Value();
    aErg = score.isValid() ? score.toDouble() : std::numeric_limits<double>::quiet_NaN();
    cdsErgeb->Next();
    ++FChartValAnzeigeValNo;
    aNo = FChartValAnzeigeValNo;
    return true;
}

void TLDM1::Absp() {
    // What could not be written is lost when the game ends: the player may
    // mend the cause and try again as often as needed.
    for (;;) {
        const QStringList failures = WriteChangedTables();
        if (failures.isEmpty()) return;
        TDialogRequest request;
        request.text = QString::fromUtf8(MsgTablesNotWritten).arg(PathForMessage(FDtnPfad), failures.join(QStringLiteral("\r\n")));
        request.type = TMsgDlgType::mtWarning;
        request.buttons = TMsgDlgButtons::mbYesNo;
        request.defaultButton = TModalResult::mrYes;
        if (MessageDlg(request) != TModalResult::mrYes) return;
    }
}

QStringList TLDM1::WriteChangedTables() {
    QStringList failures;
    for (auto *cds : {cdsWos, cdsSprche, cdsBerch, cdsErgeb}) {
        // A table without a file (its file could not be read at start, or
        // nothing is stored in this session) was reported when it opened.
        if (!cds->Active() || IsBlank(cds->FileName())) continue;
        try {
            // Only what changed since the last durable write goes into the
            // file: an unchanged table leaves its file untouched.
            cds->SaveChangesToFile();
        } catch (const EKogError &e) {
            failures << QFileInfo(cds->FileName()).fileName() + QStringLiteral(": ") + WriteFailureReason(e);
        }
        ReportKeptCopy(cds);
    }
    return failures;
}

QStringList TLDM1::WritePendingChanges() { return WriteChangedTables(); }

void TLDM1::Reload() {
    for (auto *cds : {cdsErgeb, cdsBerch, cdsSprche, cdsWos}) {
        if (!cds->Active()) continue;
        cds->Cancel();
        // Without a file name closing writes nothing: the file is the newer state.
        cds->SetFileName(QString());
        cds->Close();
    }
    Open();
}

bool TLDM1::DelCDSFiles() {
    // Each table is emptied in its own file in place, together with its
    // standard rows, in one transaction: a crash or a kill leaves every file
    // either as it was or empty, never half emptied, and no file is missing
    // for a moment.
    const std::pair<TVELClientDataSet *, QString *> tables[] = {
        {cdsErgeb, &FcdsPfdNameErg}, {cdsWos, &FcdsPfdNameWos}, {cdsSprche, &FcdsPfdNameSprche}, {cdsBerch, &FcdsPfdNameBerch}};
    Open(); // every table is open, so every one is emptied
    // Without a writable folder nothing reaches a file.
    bool result = Storing();
    for (const auto &[cds, path] : tables) {
        cds->EmptyDataSet();
        // A file that could not be read at start was left alone so far; the
        // player now asks for it to go, and the empty table takes its place.
        if (Storing() && IsBlank(cds->FileName()) && IsNotBlank(*path) && QFileInfo::exists(*path)) {
            if (QFile::remove(*path)) cds->SetFileName(*path);
            else result = false;
        }
    }
    WoStdrdFuellSprch();
    WoStdrdFuellBrch();
    for (const auto &[cds, path] : tables) {
        if (!cds->Active() || IsBlank(cds->FileName())) continue;
        try {
            cds->SaveChangesToFile();
        } catch (const EKogError &) {
            // Said through the result; the emptying stays pending for the
            // next save or the quit.
            result = false;
        }
    }
    return result;
}

void TLDM1::ReportKeptCopy(TVELClientDataSet *cds) {
    const QString copy = cds->TakeKeptCopy();
    if (!copy.isEmpty())
        ShowWarning(QString::fromUtf8(MsgCopyKept).arg(PathForMessage(cds->FileName()),
                                                       QFileInfo(copy).fileName()));
}

void TLDM1::WriteErgeb(const char *failureText) {
    // A stored or deleted result reaches the file at once, not only at shutdown,
    // so a crash later in the session loses nothing. Only the rows that changed
    // are written, in one transaction, so storing a result costs the same
    // however many results the file holds.
    if (IsBlank(cdsErgeb->FileName())) return;
    try {
        cdsErgeb->SaveChangesToFile();
    } catch (const EKogError &e) {
        ShowWarning(QString::fromUtf8(failureText).arg(WriteFailureReason(e), PathForMessage(cdsErgeb->FileName())));
    }
    ReportKeptCopy(cdsErgeb);
}

void TLDM1::SaveErgStatParm(const TVELPTstEinstellDta &TstEinstellDta, const TStatParam &StatParam) {
    const QDateTime moment = QDateTime::currentDateTime();
    auto &t = *cdsErgeb;
    if (t.Active() && IsBlank(t.FileName()) && Storing()) {
        // The result would only live until the end of the session: say so now.
        ShowWarning(QString::fromUtf8(MsgErgNotStored)
                        .arg(QString::fromUtf8(MsgErgNoFile).arg(PathForMessage(FcdsPfdNameErg))));
        return;
    }
    t.AppendMaxLock = false;
    try {
        t.AppendMax(QStringLiteral("FID"), true);
    } catch (const EKogTableFullError &e) {
        t.AppendMaxLock = true;
        ShowWarning(QString::fromUtf8(MsgErgNotStored).arg(e.Text()));
        return;
    }
    t.AppendMaxLock = true;
    t.Set2Edit();

    std::int32_t int1 = 0, int2 = 0, tmSec = 0;
    bool bool1 = false, bool2 = false;
    GetEinstellWerte(TstEinstellDta, int1, int2, tmSec, bool1, bool2);
    const qint32 ntzr = InstallationNumber();
    const double score = RoundKennzahl(StatParam.rKennzahl);
    t.FieldByName(QStringLiteral("FTstNr")).SetAsInteger(static_cast<int>(GetEinstellTstArt(TstEinstellDta)));
    t.FieldByName(QStringLiteral("FDtm")).SetAsDateTime(moment);
    t.FieldByName(QStringLiteral("FNtzr")).SetAsInteger(ntzr);
    t.FieldByName(QStringLiteral("FKZWert")).SetAsFloat(score);
    t.FieldByName(QStringLiteral("FTP1")).SetAsInteger(int1);
    t.FieldByName(QStringLiteral("FTP2")).SetAsInteger(int2);
    t.FieldByName(QStringLiteral("FTPSchalt1")).SetAsBoolean(bool1);
    t.FieldByName(QStringLiteral("FTPSchalt2")).SetAsBoolean(bool2);
    t.FieldByName(QStringLiteral("FTZt")).SetAsInteger(tmSec);
    t.FieldByName(QStringLiteral("FSubTstNr")).SetAsInteger(StatParam.iTabTstSubNr);
    t.FieldByName(QStringLiteral("FBestt")).SetAsString(MakeBestt(ntzr, moment, score));
    // Calculated columns: they hold these values only while the record is edited.
    t.FieldByName(QStringLiteral("FGesTagesZeit")).SetAsInteger(StatParam.iMeanTime);
    t.FieldByName(QStringLiteral("FAnzVersuch")).SetAsInteger(StatParam.iAnzVers);
    t.FieldByName(QStringLiteral("FAnzVersOK")).SetAsInteger(StatParam.iAnzVersOK);
    t.FieldByName(QStringLiteral("FDurchschnAnz")).SetAsInteger(StatParam.iAvrgAnz);
    t.FieldByName(QStringLiteral("FMaxAnz")).SetAsInteger(StatParam.iMaxAnz);
    t.Post();
    WriteErgeb(MsgErgNotWritten);
}

void TLDM1::DelErgRcd4Zeit(TVELKOGErgRcdDelMethode DelMethode) {
    auto &t = *cdsErgeb;
    if (!t.Active() || t.IsEmpty()) return;
    if (!t.Filtered() || IsBlank(t.Filter())) throw EKogError(QString::fromUtf8(ErrNoTstFilter));
    const QString oldIndex = t.IndexFieldNames();
    t.SetIndexFieldNames(QStringLiteral("FDtm"));
    switch (DelMethode) {
    case dmErste10:
    case dmErste20: {
        const int n = DelMethode == dmErste10 ? 10 : 20;
        t.First();
        for (int i = 0; i < n; ++i)
            if (!t.Eof()) t.Delete();
        break;
    }
    case dmNeuesten:
        t.Last();
        t.Delete();
        break;
    }
    if (!oldIndex.isEmpty()) t.SetIndexFieldNames(oldIndex);
    // A visible selection always loses at least one row here.
    WriteErgeb(MsgDelNotWritten);
}

int TLDM1::DelErgRcds(const QList<TBookmark> &Bookmarks) {
    auto &t = *cdsErgeb;
    if (!t.Active()) return 0;
    int deleted = 0;
    for (const TBookmark b : Bookmarks) {
        if (!t.BookmarkValid(b)) continue;
        t.GotoBookmark(b);
        t.Delete();
        ++deleted;
    }
    // All rows leave the file together, as a stored result enters it.
    if (deleted > 0) WriteErgeb(MsgDelNotWritten);
    return deleted;
}

qint32 InstallationNumber() {
    // Read or made once per program run (and per settings folder); a number
    // that cannot be written still stays the same for the whole run. It is
    // drawn from the system's source, so it does not shift the exercises' draws.
    static QString cachedPath;
    static qint32 cached = 0;
    const QString path = ProgramUserFolder() + QString::fromLatin1(InstallationFileName);
    if (cached > 0 && cachedPath == path) return cached;
    cachedPath = path;
    // Only a small regular file is read: a device or a pipe under that name
    // would never end.
    const QFileInfo info(path);
    QFile f(path);
    if (info.isFile() && info.size() <= MaxInstallationFileSize && f.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const qint32 n = QString::fromLatin1(f.read(MaxInstallationFileSize)).trimmed().toInt(&ok);
        if (ok && n > 0) return cached = n;
    }
    cached = 1 + static_cast<qint32>(QRandomGenerator::system()->bounded(2147483646u));
    // Anything but a regular file under that name is not replaced.
    if ((info.exists() || info.isSymLink()) && !info.isFile()) return cached;
    if (!ProgramUserFolderWritable()) return cached;
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(QByteArray::number(cached));
        out.commit();
    }
    return cached;
}

QString MakeBestt(qint32 ntzr, const QDateTime &dtm, double score) {
    const QByteArray data = QByteArray::number(ntzr) + '|' + QByteArray::number(dtm.toMSecsSinceEpoch()) + '|' +
                            QByteArray::number(static_cast<qint64>(std::llround(score * 100.0)));
    const QByteArray hash = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    return QStringLiteral("K") + QString::fromLatin1(hash.left(4).toHex().toUpper());
}

} // namespace kog
