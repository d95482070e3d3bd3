// The main window's appearance: colours with contrasting text, gradients and
// decoration found by name on any page, the big mode entered by maximising,
// its background and the colour changer, and the stored settings behind them.
#include "appearance.h"
#include "background_pictures.h"
#include "bottom_strip.h"
#include "client_area.h"
#include "exercise_page.h"
#include "main_window_fixture.h"
#include "memorise_text_page.h"
#include "message_panel.h"
#include "page_decorations.h"
#include "picture_files.h"
#include "program_folder.h"
#include "scripted_dialogs.h"
#include "selection_panel.h"
#include "settings_file.h"
#include "start_params.h"
#include "tab_bar.h"
#include "tile_painter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace kog;

namespace {

const QColor DarkText(44, 44, 44);
const QColor LightText(244, 244, 244);
const QString ParkFallback = QStringLiteral("Vorgabe-Hintergrundbild wird gesetzt!");

using test::StoredSettings;
using test::WriteSettings;

// Shown when its page is shown (the control itself is not hidden).
bool Shown(const QWidget *w) { return !w->isHidden(); }

QColor TextOf(const QWidget *w) { return w->palette().color(QPalette::WindowText); }
QColor BackOf(const QWidget *w) { return w->palette().color(QPalette::Window); }

// Relative luminance of a colour (sRGB), as contrast ratios are measured.
double Luminance(const QColor &c) {
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double ContrastRatio(const QColor &a, const QColor &b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground of a text box in a picture (its most frequent colour) and the
// contrast of the text's strongest pixel against it.
struct TTextContrast {
    QColor Ground;
    double Ratio = 1;
};
TTextContrast MeasureText(const QImage &img, const QRect &box) {
    QHash<QRgb, int> count;
    const QRect r = box.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++count[img.pixel(x, y)];
    TTextContrast m;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            m.Ground = QColor::fromRgb(it.key());
        }
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        m.Ratio = std::max(m.Ratio, ContrastRatio(m.Ground, QColor::fromRgb(it.key())));
    return m;
}

// Where a control writes its text, in its own coordinates; an empty box for
// a control that writes none.
QRect TextBox(QWidget *w) {
    if (auto *l = qobject_cast<QLabel *>(w)) return l->pixmap().isNull() && !l->text().isEmpty() ? l->contentsRect() : QRect();
    if (auto *b = qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        return b->text().isEmpty() ? QRect() : b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    }
    if (auto *b = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        return b->text().isEmpty() ? QRect() : b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    }
    if (auto *g = qobject_cast<QGroupBox *>(w)) {
        if (g->title().trimmed().isEmpty()) return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        opt.lineWidth = 1;
        opt.textAlignment = g->alignment();
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    }
    return {};
}

// Gives every control that can write a text and writes none a sample, so
// the texts a task fills in later are measured too.
void FillEmptyTexts(QWidget *page) {
    const QString sample = QStringLiteral("Probe 12");
    for (QLabel *l : page->findChildren<QLabel *>())
        if (l->text().isEmpty() && l->pixmap().isNull() && !l->inherits("QTabBar")) l->setText(sample);
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        if ((qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) && b->text().isEmpty()) b->setText(sample);
}

// Counts the times a widget is shown.
class TShowCounter : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Show) ++Count;
        return false;
    }
};

} // namespace

class TstAppearance : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    std::unique_ptr<test::TScriptedDialogs> dialogs;
    QTemporaryDir dir;

    TfrmMain *Create() {
        fx.Create(4711, false);
        return fx.Window();
    }
    template <class W = QWidget> W *Control(TfrmMain *w, const char *name) {
        return w->Notebook()->findChild<W *>(QString::fromLatin1(name));
    }
    QString WriteFile(const QString &name, const QByteArray &bytes) { return test::WriteFile(dir.filePath(name), bytes); }
    QString OwnPictureFile() { return WriteFile(QStringLiteral("eigen.png"), test::Encoded(test::OwnPicture())); }
    // Shows the window and waits until the selection panel is up.
    void ShowWithPanelUp(TfrmMain *w) {
        QVERIFY(fx.Show());
        QTRY_VERIFY(w->SelectionPanel()->IsUp() && !w->SelectionPanel()->SlideRunning());
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void init() {
        InitProgramUserFolder();
        QFile::remove(SettingsFileName());
        dialogs.reset();
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
    }
    void cleanup() {
        fx.Destroy();
        const QStringList pending = dialogs->Pending();
        dialogs.reset();
        QVERIFY2(pending.isEmpty(), qPrintable(pending.join(QLatin1Char('|'))));
    }

    // A first start without a settings file shows the default look.
    void firstStartShowsTheDefaultLook() {
        TfrmMain *w = Create();
        auto *mt = fx.PageOf<TMemoriseTextPage>(ttMT);
        QVERIFY(mt);
        QCOMPARE(BackOf(w->Notebook()), QColor(Qt::blue));
        QCOMPARE(TextOf(mt->GrpBxTst0MerkTxtArt), LightText);
        QCOMPARE(TextOf(mt->rbTst0OptnBuchst), LightText);
        // The mark in the white box of a radio button stays visible.
        const QPalette radio = mt->rbTst0OptnBuchst->palette();
        QVERIFY(radio.color(QPalette::Text) != radio.color(QPalette::Base));
        QCOMPARE(BackOf(mt->chkVisuellTst0), QColor(Qt::blue));
        auto *caption = w->TabPanel()->findChild<QLabel *>(QStringLiteral("pnlTSLCap"));
        QCOMPARE(BackOf(caption), QColor(Qt::blue));
        QCOMPARE(TextOf(caption), LightText);
        QVERIFY(mt->grdT1L->isVisibleTo(w) && mt->grdT1R->isVisibleTo(w));
        QCOMPARE(mt->grdT1L->StartColor(), QColor(Qt::black));
        QCOMPARE(mt->grdT1L->EndColor(), QColor(Qt::blue));
        QCOMPARE(mt->grdT1R->StartColor(), QColor(Qt::blue));
        QCOMPARE(mt->grdT1R->EndColor(), QColor(Qt::black));
        QVERIFY(mt->ShpT1Dco1->isVisibleTo(w) && mt->imtT1MTBustDeco->isVisibleTo(w));
        QCOMPARE(mt->ShpT1Dco1->BrushColor(), QColor(Qt::yellow));
        QCOMPARE(w->Appearance().WindowColor(), cl::clBlue);
        QVERIFY(!w->Appearance().IsGroMoEin());
        QVERIFY(w->Appearance().BackgroundPicture()->isVisibleTo(w));
        QCOMPARE(w->Appearance().BackgroundPicture()->ImageSource().cacheKey(), ParkPicture().cacheKey());
        QVERIFY(!w->Appearance().StoneField()->isVisibleTo(w));

        QVERIFY(fx.Show());
        // What the player sees: a blue page and a blue tab strip.
        const QImage page = w->Notebook()->grab().toImage();
        QCOMPARE(page.pixelColor(350, 250), QColor(Qt::blue));
        const QImage strip = w->TabBar()->grab().toImage();
        QCOMPARE(strip.pixelColor(strip.width() - 3, strip.height() / 2), QColor(Qt::blue));
    }

    // Every appearance key of the settings file changes what the window shows.
    void settingsKeysChangeTheLook() {
        WriteSettings([](TGlobalParam &gp) {
            gp.clrTstHintergrdFarbe = cl::clYellow;
            gp.clrBereichtrenner = RGB2Color(124, 124, 0);
            gp.FarbVuDeco.FarbVerlaufAnzeigen = false;
            gp.FarbVuDeco.clrFarbVerlaufEndFarbe = cl::clRed;
            gp.FarbVuDeco.DecoAnzeigen = true;
            gp.FarbVuDeco.clrDeco = cl::clLime;
            gp.GroMoParams.SetclrGrossModeFarbe(cl::clNavy);
            gp.GroMoParams.SetHiGruBildMode(hgbaSteinfeld);
            gp.bchkRiFalschAnzEin = false;
        });
        TfrmMain *w = Create();
        auto *mt = fx.PageOf<TMemoriseTextPage>(ttMT);
        QCOMPARE(BackOf(w->Notebook()), QColor(Qt::yellow));
        QCOMPARE(TextOf(mt->rbTst0OptnPseudowo), DarkText);
        auto *caption = w->TabPanel()->findChild<QLabel *>(QStringLiteral("pnlTSLCap"));
        QCOMPARE(BackOf(caption), QColor(124, 124, 0));
        QCOMPARE(TextOf(caption), DarkText);
        QVERIFY(!mt->grdT1L->isVisibleTo(w) && !mt->grdT1R->isVisibleTo(w));
        QCOMPARE(mt->grdT1L->EndColor(), QColor(Qt::red));
        QCOMPARE(mt->ShpT1Dco1->BrushColor(), QColor(Qt::green));
        QCOMPARE(w->Appearance().WindowColor(), cl::clNavy);
        QVERIFY(w->Appearance().StoneField()->isVisibleTo(w));
        QVERIFY(!w->Appearance().BackgroundPicture()->isVisibleTo(w));
        QVERIFY(!w->BottomStrip()->PnlBigMsg1->isVisibleTo(w));

        // Gradients off, decoration on: ellipse and bust on the plain page colour.
        QVERIFY(fx.Show());
        const QImage page = w->Notebook()->grab().toImage();
        QCOMPARE(page.pixelColor(5, 100), QColor(Qt::yellow));           // where the left gradient was
        QCOMPARE(page.pixelColor(600, 100), QColor(Qt::yellow));         // and the right one
        QCOMPARE(page.pixelColor(470, 243), QColor(Qt::green));          // the ellipse's rim inside
        const QColor bust = page.pixelColor(537, 250);                   // the bust's chest
        QVERIFY2(bust != QColor(Qt::green) && bust != QColor(Qt::yellow), qPrintable(bust.name()));
    }

    void contrastingTextOnTheListedControls_data() {
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<QColor>("text");
        QTest::newRow("yellow: dark grey text") << cl::clYellow << DarkText;
        QTest::newRow("blue: light grey text") << cl::clBlue << LightText;
        QTest::newRow("123,123,0: light text") << RGB2Color(123, 123, 0) << LightText;
        QTest::newRow("124,124,0: dark text") << RGB2Color(124, 124, 0) << DarkText;
    }
    // The exercise background reaches the controls every page marks for it;
    // the text of each marked control contrasts with it; controls not marked
    // keep their colours.
    void contrastingTextOnTheListedControls() {
        QFETCH(TColor, colour);
        QFETCH(QColor, text);
        TfrmMain *w = Create();
        // The real pages mark their controls; one the look leaves alone keeps its colour.
        QWidget *notListed = Control(w, "lblZwTst0TxtFalseZeil");
        QVERIFY(notListed);
        const QColor ownText = TextOf(notListed);

        w->Appearance().SetFarbeTestHintergrund(colour);
        const QColor back = ToQColor(colour);
        QCOMPARE(BackOf(w->Notebook()), back);
        for (const char *name : {"lblZwTst0UberschrGr", "lblZwTst0AL1", "lblZwTst0AR5", "lblZwTst0NrBez3",
                                 "lblZwTst0Plus2", "lblZwTst0Gleich4", "lblZwTstBitteAusrech", "lblKzzt2GesehnMsg",
                                 "GrpBxTst0MerkTxtArt", "rbTst0OptnZahlen", "chkVisuellTst0", "chkLevelTst1",
                                 "lblMmryGrTst4", "cbkT5ADEinkauf", "RGrpTst7", "cmbBxT7AbfragListnLaengLvl"})
            QVERIFY2(TextOf(Control(w, name)) == text, name);
        for (const char *name : {"pnlVisuellTst0", "chkVisuellTst0", "grpBxTst1", "grpBx1Tst7", "ChkZwTstTst7"})
            QVERIFY2(BackOf(Control(w, name)) == back && Control(w, name)->autoFillBackground(), name);
        // A combo box shows the colour on its face.
        QCOMPARE(Control(w, "cmbBxT7AbfragListnLaengLvl")->palette().color(QPalette::Button), back);
        QCOMPARE(TextOf(notListed), ownText);
        QCOMPARE(TextOf(fx.PageOf<TMemoriseTextPage>(ttMT)->lblMsg), TextOf(w->Notebook()));
    }

    void everyTextOnAPageStandsOutFromItsGround_data() {
        QTest::addColumn<TColor>("colour");
        QTest::newRow("default blue") << cl::clBlue;
        QTest::newRow("Marineblau") << cl::clNavy;
        QTest::newRow("yellow") << cl::clYellow;
        QTest::newRow("white") << cl::clWhite;
    }
    // Every text on every exercise page stands out from what lies behind it
    // (at least 4.5:1, large text 3:1), whatever colour the player gives the pages: texts on
    // the page take the contrasting colour, texts on a ground of their own
    // keep theirs. Each page, and each page of a notebook inside it, is
    // looked at as it is shown.
    void everyTextOnAPageStandsOutFromItsGround() {
        QFETCH(TColor, colour);
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        w->Appearance().SetFarbeTestHintergrund(colour);
        QStackedWidget *notebook = w->Notebook();
        QStringList faults;
        int measured = 0;
        for (int i = 0; i < notebook->count(); ++i) {
            QWidget *page = notebook->widget(i);
            notebook->setCurrentIndex(i);
            FillEmptyTexts(page);
            // Every combination of the notebooks inside the page, one after the other.
            QList<QStackedWidget *> inner = page->findChildren<QStackedWidget *>();
            int rounds = 1;
            for (QStackedWidget *s : inner) rounds = std::max(rounds, s->count());
            for (int round = 0; round < rounds; ++round) {
                for (QStackedWidget *s : inner) s->setCurrentIndex(std::min(round, s->count() - 1));
                const QImage img = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
                for (QWidget *c : page->findChildren<QWidget *>()) {
                    if (!c->isVisible()) continue;
                    const QRect box = TextBox(c);
                    if (box.isEmpty()) continue;
                    const QRect onPage(c->mapTo(page, box.topLeft()), box.size());
                    const TTextContrast m = MeasureText(img, onPage);
                    ++measured;
                    // Large text (24 px, or bold from 19 px) needs 3:1, other text 4.5:1.
                    const QFont f = c->font();
                    const int px = f.pixelSize() > 0 ? f.pixelSize() : qRound(f.pointSizeF() * 96 / 72);
                    const bool large = px >= 24 || (f.bold() && px >= 19);
                    if (m.Ratio < (large ? 3.0 : 4.5))
                        faults << QStringLiteral("%1/%2 %3:1 on %4")
                                      .arg(page->objectName(), c->objectName())
                                      .arg(m.Ratio, 0, 'f', 1)
                                      .arg(m.Ground.name());
                }
            }
        }
        QVERIFY(measured > 60);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }

    // A chosen radio button stays visible on a dark page: its mark stands
    // out from the empty circle.
    void chosenRadioButtonStaysVisible() {
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        w->Appearance().SetFarbeTestHintergrund(cl::clBlue);
        auto *mt = fx.PageOf<TMemoriseTextPage>(ttMT);
        w->Notebook()->setCurrentWidget(mt);
        QRadioButton *rb = mt->rbTst0OptnZahlen;
        QStyleOptionButton opt;
        opt.initFrom(rb);
        const QRect mark = rb->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, rb);
        rb->setChecked(false);
        const QImage off = rb->grab().toImage().convertToFormat(QImage::Format_RGB32);
        rb->setChecked(true);
        const QImage on = rb->grab().toImage().convertToFormat(QImage::Format_RGB32);
        double strongest = 1;
        for (int y = mark.top(); y <= mark.bottom(); ++y)
            for (int x = mark.left(); x <= mark.right(); ++x)
                strongest = std::max(strongest, ContrastRatio(on.pixelColor(x, y), off.pixelColor(x, y)));
        QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest)));
    }

    // The tab strip and its caption take the colour; the caption's text contrasts.
    void tabStripTakesItsColour_data() {
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<QColor>("text");
        QTest::newRow("123,123,0: light caption text") << RGB2Color(123, 123, 0) << LightText;
        QTest::newRow("124,124,0: dark caption text") << RGB2Color(124, 124, 0) << DarkText;
    }
    void tabStripTakesItsColour() {
        QFETCH(TColor, colour);
        QFETCH(QColor, text);
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        w->Appearance().BereichtrennerFarbesetzn(colour);
        auto *caption = w->TabPanel()->findChild<QLabel *>(QStringLiteral("pnlTSLCap"));
        QCOMPARE(BackOf(caption), ToQColor(colour));
        QCOMPARE(TextOf(caption), text);
        const QImage strip = w->TabBar()->grab().toImage();
        QCOMPARE(strip.pixelColor(strip.width() - 3, strip.height() / 2), ToQColor(colour));
        // The caption of an unselected tab is written in the contrasting colour.
        const QRect tab = w->TabBar()->tabRect(2);
        bool textFound = false;
        for (int y = tab.top(); y <= tab.bottom() && !textFound; ++y)
            for (int x = tab.left() + 2; x < tab.right() - 2 && !textFound; ++x)
                textFound = strip.pixelColor(x, y) == text;
        QVERIFY(textFound);
    }

    // Gradients and decoration are switched and coloured on every page that
    // carries them, whatever the page.
    void gradientsAndDecorationOnEveryPage() {
        TfrmMain *w = Create();
        const QList<const char *> left{"grdT1L", "grdT2L", "grdT3L", "grdT6L"};
        const QList<const char *> right{"grdT1R", "grdT3R", "grdT6R"};
        const QList<const char *> deco{"ShpT1Dco1", "ShpT2Dco1", "ShpT3Dco1", "ShpT6Dco1",
                                       "imtT1MTBustDeco", "imgT3GrTeich", "imgT3GrFrsch", "imgReAbfrAnzgHiGru"};

        w->Appearance().SetFarbVerlaufFarbe(cl::clRed);
        for (const char *name : left) {
            auto *g = Control<TVELGradientPanel>(w, name);
            QVERIFY2(g && g->StartColor() == QColor(Qt::black) && g->EndColor() == QColor(Qt::red), name);
        }
        for (const char *name : right) {
            auto *g = Control<TVELGradientPanel>(w, name);
            QVERIFY2(g && g->StartColor() == QColor(Qt::red) && g->EndColor() == QColor(Qt::black), name);
        }
        w->Appearance().SetDecoFarbe(cl::clAqua);
        for (const char *name : {"ShpT1Dco1", "ShpT2Dco1", "ShpT3Dco1", "ShpT6Dco1"})
            QVERIFY2(Control<TVELShape>(w, name)->BrushColor() == QColor(Qt::cyan), name);

        for (const bool on : {false, true}) {
            w->Appearance().SetFarbVerlaufEA(on);
            w->Appearance().SetDecoEA(!on);
            for (const char *name : left + right) QVERIFY2(Shown(Control(w, name)) == on, name);
            for (const char *name : deco) QVERIFY2(Shown(Control(w, name)) == !on, name);
        }
    }

    void eachBackgroundKindShowsItsBackground_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("stones");
        QTest::newRow("park") << int(hgbaDfltBild) << true << false;
        QTest::newRow("stone field") << int(hgbaSteinfeld) << false << true;
        QTest::newRow("plain colour") << int(hgbaEinfarbig) << false << false;
        QTest::newRow("own picture") << int(hgbaEigenBild) << true << false;
    }
    // In big mode the area around the exercise area shows the park, the
    // stone tiles from the client area's corner, the window colour or the
    // player's picture, stretched.
    void eachBackgroundKindShowsItsBackground() {
        QFETCH(int, mode);
        QFETCH(bool, picture);
        QFETCH(bool, stones);
        const QString own = OwnPictureFile();
        WriteSettings([&](TGlobalParam &gp) {
            gp.GroMoParams.SetHiGruBildMode(static_cast<TVELKOGHiGruBildMode>(mode));
            gp.GroMoParams.SetHiGruBildEigDatei(own);
            gp.GroMoParams.SetclrGrossModeFarbe(RGB2Color(10, 120, 90));
            gp.GroMoParams.SetGrossModeBeiStrt(true);
        });
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        QVERIFY(w->Appearance().IsGroMoEin());
        QCOMPARE(w->Appearance().BackgroundPicture()->isVisibleTo(w), picture);
        QCOMPARE(w->Appearance().StoneField()->isVisibleTo(w), stones);
        QTRY_VERIFY(w->ClientArea()->width() > 700);
        const QImage area = w->ClientArea()->grab().toImage();
        const QPoint at(3, 5); // outside the centred exercise area
        QVERIFY(!w->ClientPanel()->geometry().contains(at));
        const QColor seen = area.pixelColor(at);
        if (stones) {
            QCOMPARE(seen, StoneTile().pixelColor(at));
            QCOMPARE(area.pixelColor(83, 165), StoneTile().pixelColor(3, 5));
        } else if (mode == hgbaEigenBild) {
            QVERIFY2(std::abs(seen.red() - 200) < 12 && std::abs(seen.green() - 60) < 12, qPrintable(seen.name()));
        } else if (mode == hgbaEinfarbig) {
            QCOMPARE(seen, QColor(10, 120, 90));
        } else {
            QCOMPARE(w->Appearance().BackgroundPicture()->ImageSource().cacheKey(), ParkPicture().cacheKey());
            QVERIFY(seen != QColor(10, 120, 90));
        }
    }

    // A picture larger than the screen is scaled to the screen's size once,
    // when it is chosen, so entering big mode never scales the full picture.
    void backgroundPictureScaledToTheScreenWhenChosen_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("park") << int(hgbaDfltBild);
        QTest::newRow("own picture of 2400 x 1800") << int(hgbaEigenBild);
    }
    void backgroundPictureScaledToTheScreenWhenChosen() {
        QFETCH(int, mode);
        QImage big(2400, 1800, QImage::Format_RGB32);
        big.fill(QColor(200, 60, 30));
        const QString own = WriteFile(QStringLiteral("gross.jpg"), test::Encoded(big, "JPEG"));
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        w->Appearance().SetHiGruBld(static_cast<TVELKOGHiGruBildMode>(mode), own);
        const QScreen *screen = w->screen();
        const QSize screenPixels = (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
        QVERIFY(screenPixels.width() < 2400);
        QCOMPARE(w->Appearance().BackgroundPicture()->PreparedSource().size(), screenPixels);
        QCOMPARE(w->Appearance().BackgroundPicture()->ImageSource().size(),
                 mode == hgbaDfltBild ? ParkPicture().size() : big.size());
    }

    void unusableOwnPictureGivesTheParkAndTheProgramGoesOn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged") << "kaputt.png" << QByteArray("\x89PNG\r\n\x1a\nnichts als Unsinn", 24)
                                 << "Eigenes Hintergrund-Bild kann nicht gelesen werden";
        QTest::newRow("huge: 20000 x 20000 in its header")
            << "riesig.png" << test::PngHeaderOnly(20000, 20000) << "Eigenes Hintergrund-Bild ist zu groß";
        QTest::newRow("zero bytes") << "leer.png" << QByteArray() << "Eigenes Hintergrund-Bild kann nicht gelesen werden";
        QTest::newRow("missing") << "" << QByteArray() << "Eigenes Hintergrund-Bild nicht gefunden!: ";
    }
    // A picture that cannot be shown at start is reported, the park is
    // shown, the stored choice stays, and the program starts as usual.
    void unusableOwnPictureGivesTheParkAndTheProgramGoesOn() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = name.isEmpty() ? dir.filePath(QStringLiteral("fehlt.png")) : WriteFile(name, bytes);
        WriteSettings([&](TGlobalParam &gp) {
            gp.GroMoParams.SetHiGruBildMode(hgbaEigenBild);
            gp.GroMoParams.SetHiGruBildEigDatei(path);
        });
        // One message says what went wrong and what is shown instead.
        dialogs->ExpectStartingWith(message);
        TfrmMain *w = Create();
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(dialogs->Asked().size(), 1);
        QVERIFY(dialogs->Asked().first().contains(path));
        QVERIFY(dialogs->Asked().first().endsWith(QStringLiteral("\r\n") + ParkFallback));
        QVERIFY(w->Appearance().BackgroundPicture()->isVisibleTo(w));
        QCOMPARE(w->Appearance().BackgroundPicture()->ImageSource().cacheKey(), ParkPicture().cacheKey());
        QVERIFY(fx.Show());
        QVERIFY(w->FirstShowDone());
        w->Appearance().GrossModeEin();
        QVERIFY(w->Appearance().IsGroMoEin());
        QCOMPARE(StoredSettings().GroMoParams.FHiGruBildMode, hgbaEigenBild);
        QCOMPARE(StoredSettings().GroMoParams.FHiGruBildEigDatei, path);
    }

    // The player maximises the window: big mode comes on exactly once; the
    // exercise area is centred on the screen with a bevel, the minimise
    // button goes, the help topic is 0, the selection panel is centred again
    // without sliding. Restoring the window undoes all of it and stops the
    // colour changer.
    void maximisingEntersBigModeOnceAndRestoringLeavesIt() {
        TfrmMain *w = Create();
        ShowWithPanelUp(w);
        TShowCounter panelShown;
        w->SelectionPanel()->installEventFilter(&panelShown);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

        w->showMaximized();
        QTRY_VERIFY(w->Appearance().IsGroMoEin());
        QTRY_VERIFY(w->ClientArea()->width() > 700);
        QTest::qWait(50);
        QCOMPARE(panelShown.Count, 1);
        QVERIFY(!w->SelectionPanel()->SlideRunning());
        QCOMPARE(w->SelectionPanel()->x(), (w->width() - w->SelectionPanel()->width()) / 2);
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        const QSize screen = w->screen()->geometry().size();
        QCOMPARE(w->ClientPanel()->pos(), QPoint((screen.width() - 623) / 2, (screen.height() - 431) / 2));
        QVERIFY(w->Appearance().ClientPanelBevel()->isVisible());
        QCOMPARE(w->Appearance().ClientPanelBevel()->geometry(), w->ClientPanel()->geometry().adjusted(-1, -1, 1, 1));
        QCOMPARE(w->HelpContext(), 0);

        QTest::mouseDClick(w->BottomStrip()->PnlBigMsg1, Qt::LeftButton);
        QVERIFY(w->Timers().tmrFarbWechler->isActive());

        w->showNormal();
        QTRY_VERIFY(!w->Appearance().IsGroMoEin());
        QVERIFY(!w->Timers().tmrFarbWechler->isActive());
        QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(w->ClientPanel()->pos(), QPoint(0, 0));
        QVERIFY(!w->Appearance().ClientPanelBevel()->isVisible());
        QCOMPARE(w->HelpContext(), GetHelpCtx4TstArt(ttMT));
        QTest::qWait(50);
        QCOMPARE(panelShown.Count, 2);
        QVERIFY(!w->Appearance().IsGroMoEin());
    }

    // Leaving big mode puts the window back where the player had it, not in
    // the corner the maximised window had.
    void leavingBigModeReturnsTheWindowToItsPlace() {
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        const QPoint place(137, 91);
        w->move(place);
        QTRY_COMPARE(w->pos(), place);
        w->showMaximized();
        QTRY_VERIFY(w->Appearance().IsGroMoEin());
        QTRY_VERIFY(w->ClientArea()->width() > 700);
        w->showNormal();
        QTRY_VERIFY(!w->Appearance().IsGroMoEin());
        QTRY_COMPARE(w->pos(), place);
        QCOMPARE(w->size(), w->minimumSize());
    }

    // A window the player drags larger in normal mode keeps the exercise
    // area in its middle; at its designed size the area fills it.
    void largerNormalWindowKeepsTheExerciseAreaCentred() {
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        QCOMPARE(w->ClientPanel()->pos(), QPoint(0, 0));
        w->resize(w->minimumSize() + QSize(200, 100));
        QTRY_COMPARE(w->ClientArea()->size(), QSize(623 + 200, 431 + 100));
        QVERIFY(!w->Appearance().IsGroMoEin());
        QCOMPARE(w->ClientPanel()->pos(), QPoint(100, 50));
        w->resize(w->minimumSize());
        QTRY_COMPARE(w->ClientPanel()->pos(), QPoint(0, 0));
    }

    // The double click enters big mode and starts the changer, which paints
    // random colours all around the exercise area; the second double click
    // stops it and stores the colour with a plain background.
    void colourChangerStartsAndStopsByDoubleClick() {
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        QVERIFY(!w->Timers().tmrFarbWechler->isActive());
        QTest::mouseDClick(w->BottomStrip()->PnlBigMsg1, Qt::LeftButton);
        QVERIFY(w->Appearance().IsGroMoEin());
        QVERIFY(w->Timers().tmrFarbWechler->isActive());
        QCOMPARE(w->Timers().tmrFarbWechler->interval(), 2000);
        QVERIFY(w->Appearance().BackgroundPicture()->ImageSource().isNull());
        QVERIFY(!w->Appearance().StoneField()->isVisibleTo(w));
        QSet<TColor> seen;
        for (int i = 0; i < 20; ++i) {
            w->Appearance().tmrFarbWechlerTimer();
            QVERIFY(w->Appearance().WindowColor() >= 0 && w->Appearance().WindowColor() <= 9'999'998);
            seen.insert(w->Appearance().WindowColor());
        }
        QVERIFY(seen.size() > 15);
        QTRY_VERIFY(w->ClientArea()->width() > 700);
        QCOMPARE(w->ClientArea()->grab().toImage().pixelColor(3, 5), ToQColor(w->Appearance().WindowColor()));

        QTest::mouseDClick(w->BottomStrip()->PnlBigMsg1, Qt::LeftButton);
        QVERIFY(!w->Timers().tmrFarbWechler->isActive());
        QVERIFY(w->Appearance().IsGroMoEin());
        const TGlobalParam stored = StoredSettings();
        QCOMPARE(stored.GroMoParams.FclrGrossModeFarbe, w->Appearance().WindowColor());
        QCOMPARE(stored.GroMoParams.FHiGruBildMode, hgbaEinfarbig);
        QCOMPARE(GlobalParams.GroMoParams.FclrGrossModeFarbe, w->Appearance().WindowColor());
    }

    // Setting a background stops the changer as well.
    void settingTheBackgroundStopsTheChanger() {
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        QTest::mouseDClick(w->BottomStrip()->PnlBigMsg1, Qt::LeftButton);
        QVERIFY(w->Timers().tmrFarbWechler->isActive());
        w->Appearance().SetHiGruBld(hgbaSteinfeld, QString());
        QVERIFY(!w->Timers().tmrFarbWechler->isActive());
        QVERIFY(w->Appearance().StoneField()->isVisibleTo(w));
        QVERIFY(!w->Appearance().BackgroundPicture()->isVisibleTo(w));
    }

    // Regression: starting the changer left the stored background kind at the
    // plain colour, so any write of the settings meanwhile lost the player's
    // own picture. The kind changes only when the changer's colour is stored.
    void settingsWrittenWhileTheChangerRunsKeepThePlayersKind() {
        const QString own = OwnPictureFile();
        WriteSettings([&](TGlobalParam &gp) {
            gp.GroMoParams.SetHiGruBildMode(hgbaEigenBild);
            gp.GroMoParams.SetHiGruBildEigDatei(own);
        });
        TfrmMain *w = Create();
        QVERIFY(fx.Show());
        QTest::mouseDClick(w->BottomStrip()->PnlBigMsg1, Qt::LeftButton);
        QVERIFY(w->Timers().tmrFarbWechler->isActive());
        WriteStartParams(GlobalParams); // as the options dialog or the hint window do
        QCOMPARE(StoredSettings().GroMoParams.FHiGruBildMode, hgbaEigenBild);
        w->showNormal();
        QTRY_VERIFY(!w->Timers().tmrFarbWechler->isActive());
        WriteStartParams(GlobalParams);
        QCOMPARE(StoredSettings().GroMoParams.FHiGruBildMode, hgbaEigenBild);
        QCOMPARE(StoredSettings().GroMoParams.FHiGruBildEigDatei, own);
    }

    // "Big mode at start": the window opens maximised in big mode and stays
    // in it through its first showing.
    void bigModeAtStart() {
        WriteSettings([](TGlobalParam &gp) { gp.GroMoParams.SetGrossModeBeiStrt(true); });
        TfrmMain *w = Create();
        QVERIFY(w->Appearance().IsGroMoEin());
        QVERIFY(w->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(w->HelpContext(), 1001);
        QVERIFY(fx.Show());
        QTRY_VERIFY(w->ClientArea()->width() > 700);
        QVERIFY(w->Appearance().IsGroMoEin());
        QCOMPARE(w->HelpContext(), 0);
        const QSize screen = w->screen()->geometry().size();
        QCOMPARE(w->ClientPanel()->pos(), QPoint((screen.width() - 623) / 2, (screen.height() - 431) / 2));
        // Switched off by the program: the window is normal again.
        w->Appearance().SetGrossModeEA(false);
        QVERIFY(!w->Appearance().IsGroMoEin());
        QVERIFY(!w->isMaximized());
        QCOMPARE(w->HelpContext(), GetHelpCtx4TstArt(ttMT));
    }
};

QTEST_MAIN(TstAppearance)
#include "tst_appearance.moc"
