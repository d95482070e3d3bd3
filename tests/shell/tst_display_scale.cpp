// The display size at start-up: the stored size becomes the toolkit's scale
// factor before the application object exists, "an Bildschirm anpassen"
// takes the largest step whose window fits the screen, and the screen is
// learnt without a second application object in the process.
//
// The program's own main() sets the factor before the application object, as
// the game's main() does, so the tests below run at the size that was stored.
#include "display_scale.h"
#include "display_size.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

using namespace kog;

namespace {

// What main() found and did before the application object existed.
int GAppliedPercent = -1;
QByteArray GFactorSet;
QSize GProbedScreen;

} // namespace

class TstDisplayScale : public QObject {
    Q_OBJECT

private slots:
    // The stored 150 % made every window of the process one and a half times as large.
    void storedSizeIsTheScaleFactorOfTheWindows() {
        QCOMPARE(GAppliedPercent, 150);
        QCOMPARE(GFactorSet, QByteArray("1.5"));
        QWidget w;
        w.resize(100, 80);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.devicePixelRatioF(), 1.5);
        QCOMPARE(w.grab().size(), QSize(150, 120));
    }

    // The child process sees the screen the game gets, at the toolkit's own
    // scale (the game's pixels are 1.5 of them here).
    void probedScreenIsTheGamesScreenUnscaled() {
        QVERIFY(GProbedScreen.isValid());
        const QSize game = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(qAbs(game.width() * 1.5 - GProbedScreen.width()) <= 1.5 &&
                     qAbs(game.height() * 1.5 - GProbedScreen.height()) <= 1.5,
                 qPrintable(QStringLiteral("%1x%2 / %3x%4")
                                .arg(game.width()).arg(game.height())
                                .arg(GProbedScreen.width()).arg(GProbedScreen.height())));
    }

    // A factor the player set in the environment is not overridden.
    void factorFromTheEnvironmentWins() {
        qputenv("QT_SCALE_FACTOR", "1.75");
        char arg0[] = "kog";
        char *argv[] = {arg0, nullptr};
        QCOMPARE(ApplyDisplaySize(1, argv), 0);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.75"));
        qunsetenv("QT_SCALE_FACTOR");
    }

    // The fit is worked out from the main window's real smallest size.
    void minimumWindowIsTheMainWindowsOwn() {
        test::TMainWindowFixture fx;
        fx.Create();
        const QSize real = fx.Window()->minimumSize();
        fx.Destroy();
        QCOMPARE(real.width(), MainWindowMinimumSize().width());
        QVERIFY2(real.height() <= MainWindowMinimumSize().height() &&
                     real.height() + 12 >= MainWindowMinimumSize().height(),
                 qPrintable(QString::number(real.height())));
    }

    // "an Bildschirm anpassen": the largest step whose window (623 x 461 at
    // 100 %) and frame (16 x 40) fit the free area of the screen.
    void fitChoosesTheLargestStepThatFits_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("percent");
        QTest::newRow("1920x1080 less a panel") << QSize(1920, 1040) << 200;
        QTest::newRow("2560x1440") << QSize(2560, 1400) << 200;
        QTest::newRow("3840x2160: no step above 200") << QSize(3840, 2120) << 200;
        QTest::newRow("1280x1024") << QSize(1280, 984) << 200;
        QTest::newRow("exactly the 200 % window") << QSize(1262, 962) << 200;
        QTest::newRow("one pixel too narrow for 200") << QSize(1261, 962) << 150;
        QTest::newRow("one pixel too low for 200") << QSize(1262, 961) << 150;
        QTest::newRow("1280x800") << QSize(1280, 770) << 150;
        QTest::newRow("1024x768") << QSize(1024, 740) << 150;
        QTest::newRow("1366x768 less a high panel") << QSize(1366, 720) << 125;
        QTest::newRow("portrait 1080x1920") << QSize(1080, 1880) << 150;
        QTest::newRow("wide but low") << QSize(3440, 700) << 125;
        QTest::newRow("1024x600") << QSize(1024, 576) << 100;
        QTest::newRow("800x600") << QSize(800, 560) << 100;
        QTest::newRow("smaller than the window") << QSize(640, 480) << 100;
        QTest::newRow("screen unknown") << QSize() << 100;
        QTest::newRow("empty screen") << QSize(0, 0) << 100;
    }
    void fitChoosesTheLargestStepThatFits() {
        QFETCH(QSize, available);
        QFETCH(int, percent);
        QCOMPARE(FitScreenPercent(available), percent);
        QCOMPARE(ScalePercentFor(agBildschirm, available), percent);
    }

    // A fixed step does not depend on the screen, not even on a small one.
    void fixedStepsIgnoreTheScreen_data() {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << int(ag100) << 100;
        QTest::newRow("125 %") << int(ag125) << 125;
        QTest::newRow("150 %") << int(ag150) << 150;
        QTest::newRow("200 %") << int(ag200) << 200;
    }
    void fixedStepsIgnoreTheScreen() {
        QFETCH(int, groesse);
        QFETCH(int, percent);
        for (const QSize &screen : {QSize(), QSize(800, 560), QSize(3840, 2120)})
            QCOMPARE(ScalePercentFor(static_cast<TVELKOGAnzeigeGroesse>(groesse), screen), percent);
    }
};

int main(int argc, char **argv) {
    // The settings file as a player left it, with 150 %; the test runs in a
    // data folder of its own.
    qunsetenv("QT_SCALE_FACTOR");
    const QString settings = SettingsFileNameBeforeStart(argv[0]);
    QDir().mkpath(QFileInfo(settings).path());
    QFile f(settings);
    if (!f.open(QIODevice::WriteOnly) || f.write("[STARTPARAM]\nHinwOn=0\nAnzeigeGroesse=150\n") < 0) return 2;
    f.close();
    GProbedScreen = ProbeAvailableScreenSize(argc, argv);
    GAppliedPercent = ApplyDisplaySize(argc, argv);
    GFactorSet = qgetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    TstDisplayScale t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_display_scale.moc"
