// The options dialog: every change shows at once on the main window, "OK"
// keeps it in the global parameters and the settings file, "Abbrechen",
// Escape and closing the window undo it; the controls are filled once per
// opening; deleting all results; the warning while a test runs.
#include "appearance.h"
#include "backup.h"
#include "bottom_strip.h"
#include "color_box.h"
#include "countdown.h"
#include "feedback.h"
#include "ini_file.h"
#include "main_window_fixture.h"
#include "message_panel.h"
#include "options_window.h"
#include "page_decorations.h"
#include "picture_files.h"
#include "program_folder.h"
#include "scripted_dialogs.h"
#include "settings_file.h"
#include "start_params.h"
#include "tab_bar.h"
#include "tile_painter.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace kog;

namespace {

const QString MsgBildAuswaehlen = QStringLiteral("Bug Bitte Bild auswählen!");
const QString MsgWirklichLoeschen = QStringLiteral("Wirklich alle Daten direkt löschen?");
const QString MsgNichtGeloescht = QStringLiteral("Die Ergebnisdaten konnten nicht alle gelöscht werden.");
const QString MsgTestAbbrechen = QStringLiteral("Test abbrechen zum Optionen ändern?");

using test::StoredSettings;
using test::WriteSettings;

void Pick(TVELColorBox *box, TColor color) {
    const int row = box->RowOf(color);
    QVERIFY(row >= 0);
    box->setCurrentIndex(row);
}

QColor BackOf(const QWidget *w) { return w->palette().color(QPalette::Window); }

// What the window shows of the preferences: colours and their text, the
// tab strip, gradients, decoration, big-mode colour and background, the
// message panel, the sounds and the count-down.
QStringList Look(TfrmMain *w) {
    const auto *page = w->Notebook()->findChild<QWidget *>(QStringLiteral("rbTst0OptnPseudowo"));
    const auto *caption = w->TabPanel()->findChild<QLabel *>(QStringLiteral("pnlTSLCap"));
    const auto *left = w->Notebook()->findChild<TVELGradientPanel *>(QStringLiteral("grdT1L"));
    const auto *right = w->Notebook()->findChild<TVELGradientPanel *>(QStringLiteral("grdT1R"));
    const auto *shape = w->Notebook()->findChild<TVELShape *>(QStringLiteral("ShpT1Dco1"));
    const TMainAppearance &look = w->Appearance();
    const auto name = [](const QColor &c) { return c.name(); };
    const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    return {name(BackOf(w->Notebook())),
            name(page->palette().color(QPalette::WindowText)),
            name(BackOf(caption)),
            name(caption->palette().color(QPalette::WindowText)),
            w->TabBar()->styleSheet(),
            flag(left->isVisibleTo(w)) + flag(right->isVisibleTo(w)),
            name(left->StartColor()) + name(left->EndColor()) + name(right->StartColor()) + name(right->EndColor()),
            flag(shape->isVisibleTo(w)) + name(shape->BrushColor()),
            QString::number(look.WindowColor()),
            flag(look.BackgroundPicture()->isVisibleTo(w)) + flag(look.StoneField()->isVisibleTo(w)),
            flag(w->BottomStrip()->PnlBigMsg1->isVisibleTo(w)),
            flag(w->Feedback()->SndShallPlaySnd4OK()) + flag(w->Feedback()->SndShallPlaySnd4Fehler()) +
                flag(w->Feedback()->SndShallPlaySnd4Ende()),
            flag(w->CountDown()->CntDwnBenutzt()) + QString::number(w->CountDown()->CntDwnZtSec())};
}

// Preferences unlike the defaults in every part of the look.
void OtherPreferences(TGlobalParam &gp) {
    gp.clrTstHintergrdFarbe = cl::clYellow;
    gp.clrBereichtrenner = cl::clRed;
    gp.FarbVuDeco.FarbVerlaufAnzeigen = false;
    gp.FarbVuDeco.clrFarbVerlaufEndFarbe = cl::clLime;
    gp.FarbVuDeco.DecoAnzeigen = false;
    gp.FarbVuDeco.clrDeco = cl::clRed;
    gp.GroMoParams.SetclrGrossModeFarbe(cl::clGreen);
    gp.GroMoParams.SetHiGruBildMode(hgbaSteinfeld);
    gp.bchkRiFalschAnzEin = false;
    gp.SndOpt = {false, true, false};
    gp.ZeitOpt = {true, 300};
}

// Sends the activation a window gets when a question box or the file dialog closes.
void Reactivate(QWidget *w) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(w, &change);
}

} // namespace

class TstOptionsWindow : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    std::unique_ptr<test::TScriptedDialogs> dialogs;
    QTemporaryDir dir;

    // The main window, shown, with the settings file as it stands.
    TfrmMain *Start() {
        fx.Create(4711, false);
        if (!fx.Show()) qFatal("main window not shown");
        return fx.Window();
    }
    std::unique_ptr<TfrmOptionen> Open() {
        auto dlg = std::make_unique<TfrmOptionen>(*fx.Window(), fx.Data());
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get())) qFatal("options not shown");
        return dlg;
    }
    QWidget *MainControl(const char *name) const { return fx.Window()->findChild<QWidget *>(QString::fromLatin1(name)); }
    QString OwnPictureFile() {
        return test::WriteFile(dir.filePath(QStringLiteral("eigen.png")), test::Encoded(test::OwnPicture()));
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void init() {
        InitProgramUserFolder();
        QFile::remove(SettingsFileName());
        QDir(ProgramDataFolder()).removeRecursively();
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        TfrmOptionen::ChoosePictureFile = [](QWidget *, const QStringList &) -> QString {
            qFatal("unexpected file dialog");
        };
    }
    void cleanup() {
        fx.Destroy();
        const QStringList pending = dialogs->Pending();
        dialogs.reset();
        QVERIFY2(pending.isEmpty(), qPrintable(pending.join(QLatin1Char('|'))));
    }

    // A picked colour shows at once; "Abbrechen" takes it back; "OK" keeps it,
    // stores it and the next start shows it.
    void pickedColourIsPreviewedCancelledAndConfirmed() {
        TfrmMain *w = Start();
        QCOMPARE(BackOf(w->Notebook()), ToQColor(cl::clBlue));
        {
            auto dlg = Open();
            QCOMPARE(dlg->clrBxOptnFarbeTstHintergrund->Selected(), cl::clBlue);
            Pick(dlg->clrBxOptnFarbeTstHintergrund, cl::clRed);
            QCOMPARE(BackOf(w->Notebook()), ToQColor(cl::clRed));
            dlg->btnAbbrechen->click();
            QVERIFY(!dlg->isVisible());
        }
        QCOMPARE(BackOf(w->Notebook()), ToQColor(cl::clBlue));
        QCOMPARE(GlobalParams.clrTstHintergrdFarbe, cl::clBlue);
        {
            auto dlg = Open();
            Pick(dlg->clrBxOptnFarbeTstHintergrund, cl::clRed);
            Pick(dlg->clrBxDeco, cl::clLime);
            dlg->chkBxFarbVerlfAn->click();
            dlg->btnOK->click();
            QCOMPARE(dlg->result(), int(QDialog::Accepted));
        }
        QCOMPARE(BackOf(w->Notebook()), ToQColor(cl::clRed));
        QCOMPARE(GlobalParams.clrTstHintergrdFarbe, cl::clRed);
        const TGlobalParam stored = StoredSettings();
        QCOMPARE(stored.clrTstHintergrdFarbe, cl::clRed);
        QCOMPARE(stored.FarbVuDeco.clrDeco, cl::clLime);
        QVERIFY(!stored.FarbVuDeco.FarbVerlaufAnzeigen);

        // A new start of the game shows what was confirmed.
        w = Start();
        QCOMPARE(BackOf(w->Notebook()), ToQColor(cl::clRed));
        QVERIFY(MainControl("grdT1L")->isHidden());
    }

    // Every way of leaving without "OK" puts the stored state back on the main
    // window and leaves the global parameters and the file alone (Escape used
    // to close the dialog and keep the preview).
    void leavingWithoutOkRestoresTheStoredState_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Abbrechen") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window closed") << 2;
    }
    void leavingWithoutOkRestoresTheStoredState() {
        QFETCH(int, how);
        WriteSettings([](TGlobalParam &gp) { gp.ZeitOpt.ZtCountDownSec = 180; });
        TfrmMain *w = Start();
        const QByteArray fileBefore = test::SettingsFileBytes();
        auto dlg = Open();
        Pick(dlg->clrBxOptnFarbeBereichTrenner, cl::clYellow);
        Pick(dlg->clrBxOptnFarbeGrossMode, cl::clRed);
        dlg->chkBxDeco->click();
        dlg->chkBxOptSndOK->click();
        dlg->edtOptnTstZtMin->setValue(7);
        dlg->chkBxOptnTstZt->click();
        dlg->rbOptAllgemHigrSteinfld->click();
        QCOMPARE(BackOf(MainControl("pnlTSLCap")), ToQColor(cl::clYellow));
        QVERIFY(MainControl("ShpT1Dco1")->isHidden());
        QVERIFY(!w->Feedback()->SndShallPlaySnd4OK());
        QVERIFY(!w->CountDown()->CntDwnBenutzt());
        QCOMPARE(w->CountDown()->CntDwnZtSec(), 420);
        QVERIFY(!w->Appearance().StoneField()->isHidden());

        if (how == 0) dlg->btnAbbrechen->click();
        else if (how == 1) QTest::keyClick(dlg->edtOptnTstZtMin, Qt::Key_Escape);
        else dlg->close();
        QVERIFY(!dlg->isVisible());

        QCOMPARE(BackOf(MainControl("pnlTSLCap")), ToQColor(cl::clBlue));
        QCOMPARE(w->Appearance().WindowColor(), cl::clBlue);
        QVERIFY(!MainControl("ShpT1Dco1")->isHidden());
        QVERIFY(w->Feedback()->SndShallPlaySnd4OK());
        QVERIFY(w->CountDown()->CntDwnBenutzt());
        QCOMPARE(w->CountDown()->CntDwnZtSec(), 180);
        QVERIFY(w->Appearance().StoneField()->isHidden());
        QCOMPARE(GlobalParams.clrBereichtrenner, cl::clBlue);
        QFile f(SettingsFileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), fileBefore);
    }

    // The start-up, "OK" and "Abbrechen" put the same preferences onto the
    // window in the same way: one mapping, not three.
    void startUpOkAndAbbrechenShowTheSameLook() {
        WriteSettings(OtherPreferences);
        TfrmMain *w = Start();
        const QStringList started = Look(w);

        // "OK" on controls that show the preferences while the window shows
        // the defaults.
        WriteSettings([](TGlobalParam &) {});
        w = Start();
        QVERIFY(Look(w) != started);
        TGlobalParam prefs = GlobalParams;
        OtherPreferences(prefs);
        CopyStartParams(prefs, GlobalParams);
        {
            auto dlg = Open();
            QVERIFY(Look(w) != started);
            dlg->btnOK->click();
            QCOMPARE(dlg->result(), int(QDialog::Accepted));
        }
        QCOMPARE(Look(w), started);

        // "Abbrechen" after a preview of other colours.
        WriteSettings(OtherPreferences);
        w = Start();
        {
            auto dlg = Open();
            Pick(dlg->clrBxOptnFarbeTstHintergrund, cl::clNavy);
            Pick(dlg->clrBxOptnFarbeBereichTrenner, cl::clLime);
            dlg->chkBxDeco->click();
            dlg->rbOptAllgemHigrParkFoto->click();
            dlg->chkBxOptnTstZt->click();
            QVERIFY(Look(w) != started);
            dlg->btnAbbrechen->click();
        }
        QCOMPARE(Look(w), started);
    }

    // Mended: "OK" put the preferences into memory and onto the window
    // before it wrote the settings file; when the write failed the window
    // showed a look the file did not have, and "Abbrechen" then applied the
    // new values as if they were stored. The file comes first now: a failed
    // write changes nothing in memory, in the file or on the window, says
    // why, and leaves the dialog open.
    void failedWriteOnOkChangesNothing() {
        TfrmMain *w = Start();
        const QByteArray fileBefore = test::SettingsFileBytes();
        const QStringList stored = Look(w);
        auto dlg = Open();
        Pick(dlg->clrBxOptnFarbeTstHintergrund, cl::clRed);
        dlg->chkBxOptSndOK->click();
        dlg->chkBxOptnTstZt->click();
        const QStringList preview = Look(w);
        QVERIFY(preview != stored);

        // The player's folder is gone: the settings file cannot be written.
        const QString folder = QDir(ProgramUserFolder()).absolutePath();
        const QString away = folder + QStringLiteral(".away");
        QDir().rmdir(away);
        QVERIFY(QDir().rename(folder, away));
        dialogs->Expect(QStringLiteral("Datei %1 konnte nicht geschrieben werden!").arg(SettingsFileName()));
        dlg->btnOK->click();
        QVERIFY(QDir().rename(away, folder));
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(dialogs->Requests().last().type, TMsgDlgType::mtError);

        QVERIFY(dlg->isVisible());
        QCOMPARE(Look(w), preview);
        QCOMPARE(GlobalParams.clrTstHintergrdFarbe, cl::clBlue);
        QVERIFY(GlobalParams.SndOpt.SndBeiOK);
        QVERIFY(GlobalParams.ZeitOpt.ZtCountDownAn);
        QCOMPARE(test::SettingsFileBytes(), fileBefore);

        // "Abbrechen" now goes back to what is stored, in memory and file alike.
        dlg->btnAbbrechen->click();
        QVERIFY(!dlg->isVisible());
        QCOMPARE(Look(w), stored);
        QCOMPARE(test::SettingsFileBytes(), fileBefore);
    }

    // The minutes take effect with "OK" (Enter) only; a stored length is shown
    // in whole minutes, and one outside the field as the nearest it takes.
    void countDownMinutes_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("storedSec");
        QTest::addColumn<int>("shownMin");
        QTest::newRow("150 s") << true << 150 << 2;
        QTest::newRow("-1 s, off") << false << -1 << 1;
        QTest::newRow("0 s, on") << true << 0 << 1;
        QTest::newRow("too long") << true << 100000 << 999;
    }
    void countDownMinutes() {
        QFETCH(bool, on);
        QFETCH(int, storedSec);
        QFETCH(int, shownMin);
        WriteSettings([&](TGlobalParam &gp) {
            gp.ZeitOpt.ZtCountDownAn = on;
            gp.ZeitOpt.ZtCountDownSec = storedSec;
        });
        TfrmMain *w = Start();
        // The game runs with the length the dialog shows (the nearest whole
        // minutes in range; odd seconds inside the range stay).
        const int readSec = std::clamp(storedSec, CntDwnMinSec, CntDwnMaxSec);
        {
            auto dlg = Open();
            QCOMPARE(dlg->edtOptnTstZtMin->value(), shownMin);
            QCOMPARE(dlg->chkBxOptnTstZt->isChecked(), on);
            QCOMPARE(dlg->edtOptnTstZtMin->isEnabled(), on);
            dlg->edtOptnTstZtMin->setValue(5);
            QCOMPARE(w->CountDown()->CntDwnZtSec(), readSec);
            dlg->btnAbbrechen->click();
        }
        QCOMPARE(w->CountDown()->CntDwnZtSec(), readSec);
        QCOMPARE(w->CountDown()->CntDwnBenutzt(), on);
        {
            auto dlg = Open();
            QCOMPARE(dlg->edtOptnTstZtMin->value(), shownMin);
            // Confirmed unchanged: whole minutes are stored.
            dlg->edtOptnTstZtMin->setFocus();
            QTest::keyClick(dlg->edtOptnTstZtMin, Qt::Key_Return);
            QCOMPARE(dlg->result(), int(QDialog::Accepted));
        }
        QCOMPARE(StoredSettings().ZeitOpt.ZtCountDownSec, shownMin * 60);
        QCOMPARE(StoredSettings().ZeitOpt.ZtCountDownAn, on);
        QCOMPARE(w->CountDown()->CntDwnZtSec(), shownMin * 60);
    }

    // The controls are filled once: a question box or the file dialog that
    // activates the dialog again keeps the player's unconfirmed edits and the
    // picture just chosen.
    void editsSurviveQuestionBoxAndFileDialog() {
        const QString picture = OwnPictureFile();
        TfrmMain *w = Start();
        auto dlg = Open();
        TfrmOptionen *d = dlg.get();
        Pick(d->clrBxDeco, cl::clRed);
        d->chkBxOptSndEnde->click();
        d->rbOptAllgemHigrEinfrbg->click();

        // "Eigenes Bild:" with no path opens the file dialog; cancelling it
        // says so and goes back to the kind chosen before.
        int chooserCalls = 0;
        TfrmOptionen::ChoosePictureFile = [&](QWidget *, const QStringList &filters) {
            ++chooserCalls;
            [&] { QVERIFY(filters.first().contains(QStringLiteral("*.png"))); }();
            Reactivate(d);
            return QString();
        };
        dialogs->Expect(MsgBildAuswaehlen);
        dialogs->OnAsked = [d](const TDialogRequest &) { Reactivate(d); };
        d->rbOptAllgemHigrEigen->click();
        QCOMPARE(chooserCalls, 1);
        QVERIFY(d->rbOptAllgemHigrEinfrbg->isChecked());
        QVERIFY(w->Appearance().StoneField()->isHidden() && w->Appearance().BackgroundPicture()->isHidden());

        // "Laden..." with a file: the path shows, "Eigenes Bild:" is selected.
        TfrmOptionen::ChoosePictureFile = [&](QWidget *, const QStringList &) {
            Reactivate(d);
            return picture;
        };
        d->btnOptAllgemHigruGroMoeigBld->click();
        QCOMPARE(d->edtHiGrundBldEigen->text(), picture);
        QVERIFY(d->rbOptAllgemHigrEigen->isChecked());
        QVERIFY(!w->Appearance().BackgroundPicture()->isHidden());
        QCOMPARE(d->clrBxDeco->Selected(), cl::clRed);
        QVERIFY(!d->chkBxOptSndEnde->isChecked());

        d->btnOK->click();
        const TGlobalParam stored = StoredSettings();
        QCOMPARE(stored.GroMoParams.FHiGruBildMode, hgbaEigenBild);
        QCOMPARE(stored.GroMoParams.FHiGruBildEigDatei, picture);
        QCOMPARE(stored.FarbVuDeco.clrDeco, cl::clRed);
        QVERIFY(!stored.SndOpt.SndBeiEnde);
    }

    // A stored own picture path is applied by "Eigenes Bild:" without the file dialog.
    void storedOwnPictureNeedsNoFileDialog() {
        const QString picture = OwnPictureFile();
        WriteSettings([&](TGlobalParam &gp) { gp.GroMoParams.SetHiGruBildEigDatei(picture); });
        TfrmMain *w = Start();
        auto dlg = Open();
        QVERIFY(dlg->rbOptAllgemHigrParkFoto->isChecked());
        QCOMPARE(dlg->edtHiGrundBldEigen->text(), picture);
        dlg->rbOptAllgemHigrEigen->click();
        QCOMPARE(w->Appearance().BackgroundPicture()->ImageSource().pixelColor(0, 0), QColor(200, 60, 30));
        dlg->btnAbbrechen->click();
        QVERIFY(w->Appearance().BackgroundPicture()->ImageSource().pixelColor(0, 0) != QColor(200, 60, 30));
    }

    // An own picture path that leads to no picture is never stored: the
    // preview and "OK" each say so in one message, "OK" keeps the dialog
    // open, and "Abbrechen" goes back to the stored picture without a word.
    void ownPicturePathThatCannotBeFoundIsNeverStored() {
        const QString picture = OwnPictureFile();
        WriteSettings([&](TGlobalParam &gp) {
            gp.GroMoParams.SetHiGruBildMode(hgbaEigenBild);
            gp.GroMoParams.SetHiGruBildEigDatei(picture);
        });
        TfrmMain *w = Start();
        const QByteArray before = test::SettingsFileBytes();
        auto dlg = Open();
        const QString missing = dir.filePath(QStringLiteral("fehlt.png"));
        dlg->rbOptAllgemHigrParkFoto->click();
        dlg->edtHiGrundBldEigen->setText(missing);

        dialogs->ExpectStartingWith(QStringLiteral("Eigenes Hintergrund-Bild nicht gefunden!: ") + missing);
        dlg->rbOptAllgemHigrEigen->click();
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(dialogs->Asked().size(), 1);

        dialogs->Clear();
        dialogs->ExpectStartingWith(QStringLiteral("Eigenes Hintergrund-Bild nicht gefunden!: ") + missing);
        dlg->btnOK->click();
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(dialogs->Asked().size(), 1);
        QVERIFY(dlg->isVisible());
        QCOMPARE(test::SettingsFileBytes(), before);
        QCOMPARE(GlobalParams.GroMoParams.FHiGruBildEigDatei, picture);

        dialogs->Clear();
        dlg->btnAbbrechen->click();
        QVERIFY(dialogs->Asked().isEmpty());
        QCOMPARE(w->Appearance().BackgroundPicture()->ImageSource().pixelColor(0, 0), QColor(200, 60, 30));
        QCOMPARE(StoredSettings().GroMoParams.FHiGruBildEigDatei, picture);
    }

    // With another background chosen, a path that names no file is not
    // stored either: the stored path stays for later.
    void pathOfNoFileIsNotKeptWithAnotherBackground() {
        const QString picture = OwnPictureFile();
        WriteSettings([&](TGlobalParam &gp) { gp.GroMoParams.SetHiGruBildEigDatei(picture); });
        Start();
        auto dlg = Open();
        dlg->edtHiGrundBldEigen->setText(dir.filePath(QStringLiteral("fehlt.png")));
        dlg->btnOK->click();
        QVERIFY(!dlg->isVisible());
        QCOMPARE(StoredSettings().GroMoParams.FHiGruBildMode, hgbaDfltBild);
        QCOMPARE(StoredSettings().GroMoParams.FHiGruBildEigDatei, picture);
    }

    // A colour the boxes do not list (one the colour changer stored) is
    // shown as such and survives "OK" unchanged.
    void colourOutsideTheListSurvivesOk() {
        const TColor own = RGB2Color(1, 2, 3);
        WriteSettings([&](TGlobalParam &gp) { gp.GroMoParams.SetclrGrossModeFarbe(own); });
        Start();
        auto dlg = Open();
        QCOMPARE(dlg->clrBxOptnFarbeGrossMode->Selected(), own);
        QCOMPARE(dlg->clrBxOptnFarbeGrossMode->currentText(), QStringLiteral("Eigene Farbe"));
        QCOMPARE(dlg->clrBxOptnFarbeGrossMode->count(), int(ColorBoxEntries().size()) + 1);
        dlg->btnOK->click();
        QCOMPARE(StoredSettings().GroMoParams.FclrGrossModeFarbe, own);
    }

    // A background kind outside 0..3 in the file: the dialog opens with the
    // park picture selected.
    void invalidStoredBackgroundKindOpensWithParkPicture() {
        WriteSettings([](TGlobalParam &) {});
        {
            TVELIniEx ini;
            ini.WriteInteger(QString::fromLatin1(SectStartParam), QStringLiteral("GroMoHiGruMode"), 7);
        }
        Start();
        bool shown = false;
        TfrmOptionen::OnShown = [&](TfrmOptionen *d) {
            shown = true;
            QVERIFY(d->rbOptAllgemHigrParkFoto->isChecked());
            QCOMPARE(d->ReadHiGruBildMode(), hgbaDfltBild);
            d->btnAbbrechen->click();
        };
        fx.Window()->Menu().mnuOptionen->trigger();
        QVERIFY(shown);
        QVERIFY_THROWS_EXCEPTION(EKogError, TfrmOptionen(*fx.Window(), nullptr).ShowHiGruBildMode(4));
    }

    // "nie anzeigen" stores AnzgGesichtNie and leaves NurBeiOK as it was.
    void neverShowFacesKeepsNurBeiOK() {
        WriteSettings([](TGlobalParam &gp) { gp.AnzeigeGesichtOK.NurBeiOK = true; });
        Start();
        auto dlg = Open();
        QVERIFY(dlg->rbAnzeiGesichtOKNurBeiOK->isChecked());
        dlg->rbAnzeiGesichtOKNie->click();
        QVERIFY(!dlg->pnlGesichtsanzeigeOptionen->isEnabled());
        dlg->rbAnzeiGesichtOKImmerwoFalsch->setChecked(true);
        dlg->btnOK->click();
        QVERIFY(GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie);
        QVERIFY(GlobalParams.AnzeigeGesichtOK.NurBeiOK);
        QVERIFY(StoredSettings().AnzeigeGesichtOK.AnzgGesichtNie);
        QVERIFY(StoredSettings().AnzeigeGesichtOK.NurBeiOK);
        QCOMPARE(fx.Window()->Feedback()->OKGesichtsVisibState(), isAus);
    }

    // Deleting all results after the question; a file that stays is reported.
    // Keeps the rule: the destructive question defaults to "Abbrechen", and a
    // deletion that went through is confirmed to the player.
    void deletingAllResults_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("confirmed") << true << false;
        QTest::newRow("aborted") << false << false;
        QTest::newRow("file cannot be deleted") << true << true;
    }
    void deletingAllResults() {
        QFETCH(bool, confirm);
        QFETCH(bool, blocked);
        Start();
        TLDM1 *data = fx.Data();
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, ttMT);
        data->SaveErgStatParm(rec, TStatParam{});
        QCOMPARE(test::TMainWindowFixture::StoredRows(), 1);
        const QString results = ProgramDataFolder() + QStringLiteral("c1sys.dat");
        // The results file cannot be emptied: it is read-only.
        if (blocked) QVERIFY(QFile::setPermissions(results, QFileDevice::ReadOwner));
        auto dlg = Open();
        dialogs->Expect(MsgWirklichLoeschen, confirm ? TModalResult::mrOK : TModalResult::mrAbort);
        if (blocked) dialogs->ExpectStartingWith(MsgNichtGeloescht);
        else if (confirm) dialogs->Expect(QStringLiteral("Alle Ergebnisdaten wurden gelöscht."));
        dlg->pgCtrlOptionen->setCurrentIndex(5);
        dlg->btnAlleErgebnisdatenLoeschen->click();
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(dialogs->Requests().first().type, TMsgDlgType::mtWarning);
        QCOMPARE(dialogs->Requests().first().buttons, TMsgDlgButtons::mbOKAbort);
        QCOMPARE(dialogs->Requests().first().defaultButton, TModalResult::mrAbort);
        QCOMPARE(dialogs->Requests().size(), confirm ? 2 : 1);
        if (confirm) QCOMPARE(dialogs->Requests().last().type, blocked ? TMsgDlgType::mtWarning : TMsgDlgType::mtInformation);
        QCOMPARE(data->cdsErgeb->RecordCount(), confirm ? 0 : 1);
        QCOMPARE(test::TMainWindowFixture::StoredRows(), confirm && !blocked ? 0 : 1);
        QCOMPARE(data->cdsSprche->RecordCount(), 5);
        QCOMPARE(data->cdsBerch->RecordCount(), 19);
        QVERIFY(dlg->isVisible());
        // What was deleted lies in a backup of that moment.
        const QList<TBackupEntry> backups = ListBackups(ProgramDataFolder());
        QCOMPARE(backups.size(), confirm ? 1 : 0);
        if (confirm) {
            QVERIFY(backups.first().Time.isValid());
            QCOMPARE(backups.first().Runs, 1);
        }
        QFile::setPermissions(results, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Keeps the rule: when the backup before deleting fails, the player is
    // asked whether to delete anyway ("Nein" is the default and keeps all).
    void deletingAllAsksWhenTheBackupFails_data() {
        QTest::addColumn<bool>("anyway");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void deletingAllAsksWhenTheBackupFails() {
        QFETCH(bool, anyway);
        Start();
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, ttMT);
        fx.Data()->SaveErgStatParm(rec, TStatParam{});
        // A file where the backups' folder belongs.
        QFile blocker(BackupRootFolder(ProgramDataFolder()).chopped(1));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto dlg = Open();
        dialogs->Expect(MsgWirklichLoeschen, TModalResult::mrOK);
        dialogs->ExpectStartingWith(QStringLiteral("Vor dem Löschen konnten die Ergebnisdaten nicht gesichert werden:\r\n"),
                                    anyway ? TModalResult::mrYes : TModalResult::mrNo);
        if (anyway) dialogs->Expect(QStringLiteral("Alle Ergebnisdaten wurden gelöscht."));
        dlg->pgCtrlOptionen->setCurrentIndex(5);
        dlg->btnAlleErgebnisdatenLoeschen->click();
        QVERIFY(dialogs->AllAsked());
        const TDialogRequest &question = dialogs->Requests().at(1);
        QCOMPARE(question.buttons, TMsgDlgButtons::mbYesNo);
        QCOMPARE(question.defaultButton, TModalResult::mrNo);
        QCOMPARE(test::TMainWindowFixture::StoredRows(), anyway ? 0 : 1);
        QVERIFY(QFile::remove(blocker.fileName()));
    }

    // While a test runs the menu entry asks first: OK ends the test and opens
    // the dialog, Abort opens nothing. Without a running test no question.
    void menuEntryWarnsWhileATestRuns_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << true << int(TModalResult::mrOK);
        QTest::newRow("Abort") << true << int(TModalResult::mrAbort);
        QTest::newRow("no test running") << false << int(TModalResult::mrNone);
    }
    void menuEntryWarnsWhileATestRuns() {
        QFETCH(bool, running);
        QFETCH(int, answer);
        TfrmMain *w = Start();
        if (running) {
            w->StartRunClock();
            QVERIFY(w->IsRunRunning());
            dialogs->Expect(MsgTestAbbrechen, TModalResult(answer));
        }
        bool shown = false;
        bool runningWhenShown = true;
        TfrmOptionen::OnShown = [&](TfrmOptionen *d) {
            shown = true;
            runningWhenShown = w->IsRunRunning();
            QVERIFY(d->isModal());
            QCOMPARE(d->size(), QSize(553, 322));
            QCOMPARE(d->windowTitle(), QStringLiteral("Optionen"));
            QCOMPARE(d->property("helpContext").toInt(), 1003);
            QCOMPARE(d->pgCtrlOptionen->currentIndex(), 0);
            d->btnAbbrechen->click();
        };
        w->Menu().mnuOptionen->trigger();
        const bool opens = answer != int(TModalResult::mrAbort);
        QCOMPARE(shown, opens);
        if (opens) QVERIFY(!runningWhenShown);
        QCOMPARE(w->IsRunRunning(), !opens);
        if (running) QCOMPARE(dialogs->Requests().first().buttons, TMsgDlgButtons::mbOKAbort);
    }

    // The display size shows what is stored; "OK" stores the choice (in force
    // from the next start, as the note beside it says), "Abbrechen" does not.
    void displaySizeShownAndStored_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("ok");
        QTest::newRow("100 % to 150 %, OK") << int(ag100) << int(ag150) << true;
        QTest::newRow("150 % to 200 %, OK") << int(ag150) << int(ag200) << true;
        QTest::newRow("200 % to an Bildschirm anpassen, OK") << int(ag200) << int(agBildschirm) << true;
        QTest::newRow("an Bildschirm anpassen to 125 %, OK") << int(agBildschirm) << int(ag125) << true;
        QTest::newRow("125 % to 100 %, OK") << int(ag125) << int(ag100) << true;
        QTest::newRow("125 % to 200 %, Abbrechen") << int(ag125) << int(ag200) << false;
    }
    void displaySizeShownAndStored() {
        QFETCH(int, stored);
        QFETCH(int, chosen);
        QFETCH(bool, ok);
        test::WriteSettings([&](TGlobalParam &gp) { gp.AnzeigeGroesse = static_cast<TVELKOGAnzeigeGroesse>(stored); });
        Start();
        auto dlg = Open();
        QCOMPARE(dlg->cmbBxAnzeigeGroesse->count(), 5);
        QCOMPARE(dlg->cmbBxAnzeigeGroesse->itemText(4), QStringLiteral("an Bildschirm anpassen"));
        QCOMPARE(dlg->cmbBxAnzeigeGroesse->currentIndex(), stored);
        QVERIFY(dlg->lblAnzeigeGroesseHinweis->isVisible());
        QVERIFY(dlg->lblAnzeigeGroesseHinweis->text().contains(QStringLiteral("nächsten Start")));
        dlg->cmbBxAnzeigeGroesse->setCurrentIndex(chosen);
        (ok ? dlg->btnOK : dlg->btnAbbrechen)->click();
        const int expected = ok ? chosen : stored;
        QCOMPARE(int(test::StoredSettings().AnzeigeGroesse), expected);
        QCOMPARE(int(GlobalParams.AnzeigeGroesse), expected);
    }

    // Tab walks each page in reading order to the buttons; every control the
    // player reaches has a German name for screen readers.
    void keyboardReachesEveryControl_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("Allgem.") << 0
                                 << QStringList{"chkBxGrossModeDrktEin", "rbOptAllgemHigrParkFoto",
                                                "edtHiGrundBldEigen", "btnOptAllgemHigruGroMoeigBld",
                                                "cmbBxAnzeigeGroesse"};
        QTest::newRow("Zeit") << 1 << QStringList{"chkBxOptnTstZt", "edtOptnTstZtMin"};
        QTest::newRow("Farben/Deco") << 2
                                     << QStringList{"clrBxOptnFarbeBereichTrenner", "clrBxOptnFarbeTstHintergrund",
                                                    "clrBxOptnFarbeGrossMode", "chkBxFarbVerlfAn",
                                                    "clrBxFarbVerlfEnfF", "chkBxDeco", "clrBxDeco"};
        QTest::newRow("Sound") << 3 << QStringList{"chkBxOptSndOK", "chkBxOptSndFehler", "chkBxOptSndEnde"};
        QTest::newRow("Verhalten") << 4
                                   << QStringList{"ChkBxShowHints", "ChkBxSaveResult", "rbAnzeiGesichtOK",
                                                  "rbAnzeiGesichtOKImmerwoFalsch"};
        QTest::newRow("Daten") << 5 << QStringList{"btnAlleErgebnisdatenLoeschen", "btnSicherungWiederherstellen"};
    }
    void keyboardReachesEveryControl() {
        QFETCH(int, page);
        QFETCH(QStringList, chain);
        Start();
        auto dlg = Open();
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        dlg->pgCtrlOptionen->setCurrentIndex(page);
        dlg->pgCtrlOptionen->tabBar()->setFocus();
        QStringList walked;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *f = QApplication::focusWidget();
            QVERIFY(f);
            QVERIFY2(!f->accessibleName().isEmpty() || f == dlg->pgCtrlOptionen->tabBar(),
                     qPrintable(f->objectName()));
            if (f == dlg->btnOK) break;
            walked << f->objectName();
        }
        QCOMPARE(walked.join(QLatin1Char(' ')), chain.join(QLatin1Char(' ')));
    }
};

QTEST_MAIN(TstOptionsWindow)
#include "tst_options_window.moc"
