// Each exercise's own options are kept in the settings file, in a section
// of their own, and come back at the next start; what the section holds
// beyond what a control can show is left aside.
#include "arithmetic_page.h"
#include "bubble_count_page.h"
#include "card_field_page.h"
#include "exercise_registry.h"
#include "faces_page.h"
#include "graphic_page.h"
#include "ini_file.h"
#include "main_window_fixture.h"
#include "memorise_text_page.h"
#include "name_texts_page.h"
#include "page_decorations.h"
#include "scripted_dialogs.h"
#include "settings_file.h"
#include "word_list_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace kog;

namespace {

const QString Section = QStringLiteral("UEBUNGSOPTIONEN");

// Every exercise's options as its page shows them, key by key.
QMap<QString, QString> OptionsShown(const TfrmMain &w) {
    QMap<QString, QString> shown;
    for (int i = 0; i < NtbkPageCount; ++i)
        for (const TOwnOption &o : w.Page(i)->OwnOptions()) shown.insert(o.Key, o.Value);
    return shown;
}

// The options of pages fresh from their design.
QMap<QString, QString> DesignOptions() {
    QMap<QString, QString> shown;
    for (int i = 0; i < NtbkPageCount; ++i) {
        const std::unique_ptr<TExercisePage> page(CreateNtbkPage(i, nullptr));
        for (const TOwnOption &o : page->OwnOptions()) shown.insert(o.Key, o.Value);
    }
    return shown;
}

} // namespace

class TstExerciseOptions : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    // The window of the next start, with the settings file as it stands.
    TfrmMain *Restart() {
        fx.Destroy();
        fx.Create(4711, false);
        GlobalParams.bChkHinwAnzEin = false;
        if (!fx.Show()) qFatal("main window not shown");
        return fx.Window();
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        QVERIFY(fx.Start());
    }
    void cleanup() {
        fx.Destroy();
        const QStringList pending = dialogs->Pending();
        dialogs.reset();
        QVERIFY2(pending.isEmpty(), qPrintable(pending.join(QLatin1Char('|'))));
    }

    // Options set on every exercise are there again after the window was
    // closed and the program started anew.
    void optionsComeBackAtTheNextStart() {
        TfrmMain *w = fx.Window();
        auto *re = fx.PageOf<TArithmeticPage>(ttRe);
        re->cbkT5ADEinkauf->setChecked(true);
        re->edtTst5AnzStelln->setValue(4);
        auto *mm = fx.PageOf<TCardFieldPage>(ttMM);
        mm->edtMMryGroesse->setValue(5);
        mm->chkMMryAbstrakt->setChecked(true);
        auto *wo = fx.PageOf<TWordListPage>(ttWO);
        wo->RGrpTst7->SetItemIndex(2);
        wo->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(2);
        wo->ChkZwTstTst7->setChecked(true);
        fx.PageOf<TMemoriseTextPage>(ttMT)->rbTst0OptnZahlen->setChecked(true);
        fx.PageOf<TFacesPage>(ttGE)->chkLevelTst1->setChecked(true);
        fx.PageOf<TGraphicPage>(ttWE)->ChkLvlTst6->setChecked(true);
        fx.PageOf<TBubblePage>(ttSF)->edtKzzt2Zeichn->setText(QStringLiteral("#"));
        fx.PageOf<TNameTextsPage>(ttNT)->EdtTxtNrTst3->setText(QStringLiteral("3"));
        const QMap<QString, QString> set = OptionsShown(*w);
        QCOMPARE(set.size(), 12);
        QVERIFY(set != DesignOptions());
        w->close();

        w = Restart();
        QCOMPARE(OptionsShown(*w), set);
        QVERIFY(fx.PageOf<TArithmeticPage>(ttRe)->cbkT5ADEinkauf->isChecked());
        QCOMPARE(fx.PageOf<TArithmeticPage>(ttRe)->edtTst5AnzStelln->value(), 4);
        QCOMPARE(fx.PageOf<TCardFieldPage>(ttMM)->edtMMryGroesse->value(), 5);
        QCOMPARE(fx.PageOf<TWordListPage>(ttWO)->RGrpTst7->ItemIndex(), 2);
        QVERIFY(fx.PageOf<TMemoriseTextPage>(ttMT)->rbTst0OptnZahlen->isChecked());
        QCOMPARE(fx.PageOf<TBubblePage>(ttSF)->edtKzzt2Zeichn->text(), QStringLiteral("#"));
        QCOMPARE(fx.PageOf<TNameTextsPage>(ttNT)->EdtTxtNrTst3->text(), QStringLiteral("3"));
        // The restored options are those a run is played with.
        auto *cards = fx.Enter<TCardFieldPage>(ttMM);
        QVERIFY(cards);
        QCOMPARE(cards->Engine().BoardSize(), 5);
        auto *sums = fx.Enter<TArithmeticPage>(ttRe);
        QVERIFY(sums);
        QCOMPARE(sums->RunEinstellDta().Stellen(), 3);
        QVERIFY(sums->RunEinstellDta().EinkaufsModus());
    }

    // An option the player changes is in the file at once, before any
    // close (a crash or a killed program keeps it).
    void changedOptionIsKeptAtOnce() {
        fx.Enter<TFacesPage>(ttGE);
        QVERIFY(!SharedIni().ValueExists(Section, QStringLiteral("GesichterStufe2")));
        fx.PageOf<TFacesPage>(ttGE)->chkLevelTst1->click();
        QCOMPARE(TVELIniEx().ReadString(Section, QStringLiteral("GesichterStufe2"), QString()), QStringLiteral("1"));
        QVERIFY(test::SettingsFileBytes().contains("[UEBUNGSOPTIONEN]"));
    }

    // Values a control cannot show are left aside: the control keeps its
    // design value, the start goes on without a word, and the exercise plays.
    void oddValuesKeepTheDesignValue_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("digits 9") << QByteArray("RechnenStellen=9");
        QTest::newRow("digits 0") << QByteArray("RechnenStellen=0");
        QTest::newRow("digits text") << QByteArray("RechnenStellen=drei");
        QTest::newRow("digits beyond 32 bits") << QByteArray("RechnenStellen=99999999999");
        QTest::newRow("shopping 2") << QByteArray("RechnenEinkauf=2");
        QTest::newRow("shopping ja") << QByteArray("RechnenEinkauf=ja");
        QTest::newRow("card field 2") << QByteArray("KartenfeldGroesse=2");
        QTest::newRow("card field 7") << QByteArray("KartenfeldGroesse=7");
        QTest::newRow("card field -1") << QByteArray("KartenfeldGroesse=-1");
        QTest::newRow("Graphik empty") << QByteArray("KartenfeldGraphik=");
        QTest::newRow("word list kind 3") << QByteArray("WortlisteArt=3");
        QTest::newRow("word list kind -1") << QByteArray("WortlisteArt=-1");
        QTest::newRow("word list size 3") << QByteArray("WortlisteGroesse=3");
        QTest::newRow("intermediate test 11") << QByteArray("WortlisteZwischentest=11");
        QTest::newRow("memorise kind without a button") << QByteArray("MerktextArt=3");
        QTest::newRow("memorise kind none") << QByteArray("MerktextArt=5");
        QTest::newRow("memorise kind 99") << QByteArray("MerktextArt=99");
        QTest::newRow("Stufe 2 hex") << QByteArray("GesichterStufe2=0x1\nWiedererkennungStufe2=-1");
        QTest::newRow("bubble of two characters") << QByteArray("BlasenZeichen=ab");
        QTest::newRow("bubble empty") << QByteArray("BlasenZeichen=");
        QTest::newRow("bubble half a surrogate pair") << QByteArray("BlasenZeichen=\xed\xa0\x80");
        QTest::newRow("story 4") << QByteArray("NamenstextNr=4");
        QTest::newRow("story 0") << QByteArray("NamenstextNr=0");
        QTest::newRow("lines that are no keys") << QByteArray("=1\nNamenstextNr\n;RechnenStellen=3\n[");
    }
    void oddValuesKeepTheDesignValue() {
        QFETCH(QByteArray, lines);
        test::WriteSettings("[UEBUNGSOPTIONEN]\n" + lines + "\n");
        TfrmMain *w = Restart();
        QCOMPARE(OptionsShown(*w), DesignOptions());
        for (const TExerciseRow &row : ExerciseRegistry())
            if (row.Reach() == erTab || row.Reach() == erMoreMenu) QVERIFY2(fx.Enter(row.Kind), row.HelpPage);
    }
};

QTEST_MAIN(TstExerciseOptions)
#include "tst_exercise_options.moc"
