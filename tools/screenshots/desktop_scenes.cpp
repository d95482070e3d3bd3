// Scenes of the game as a desktop program: the keyboard mark on the face grid
// and the card boards, every page, and Qt's own file dialog in German. Run
// the tool with QT_SCALE_FACTOR=1.5 or 2 to look at them on a HiDPI screen.
#include "desktop_scenes.h"

#include "bottom_strip.h"
#include "card_field_page.h"
#include "faces_page.h"
#include "glyph_button.h"
#include "grid_keyboard.h"
#include "main_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

namespace kog {

void DesktopScenes(TfrmMain *w, const QStringList &scenes, const std::function<void(QWidget *, const QString &)> &shot) {
    const auto wanted = [&scenes](const char *name) { return scenes.contains(QString::fromLatin1(name)); };
    // Without a window manager the window may not be active: its own focus widget takes the key.
    const auto key = [w](int k) {
        QWidget *f = QApplication::focusWidget() ? QApplication::focusWidget() : w->focusWidget();
        if (f) QTest::keyClick(f, Qt::Key(k));
    };
    if (wanted("desk-main")) shot(w, QStringLiteral("desk-main"));
    if (wanted("desk-pages")) {
        for (int i = 0; i < w->Notebook()->count(); ++i) {
            w->Notebook()->setCurrentIndex(i);
            QTest::qWait(150);
            shot(w, QStringLiteral("desk-page%1").arg(i));
        }
        w->Go2HptTst4TstStart(ttMT, false, true);
    }
    if (wanted("desk-faces")) {
        GlobalParams.bChkHinwAnzEin = false;
        w->Go2HptTst4TstStart(ttGE, false, true);
        QTest::qWait(300);
        auto *fp = dynamic_cast<TFacesPage *>(w->Page(GetPageIdx4TstArt(ttGE)));
        fp->Engine().SetLevel(20);
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        w->tmrShowTimeTimer();
        QTest::qWait(200);
        for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) key(k);
        QTest::qWait(200);
        shot(w, QStringLiteral("desk-faces"));
    }
    if (wanted("desk-cards")) {
        w->Go2HptTst4TstStart(ttMM, false, true);
        QTest::qWait(300);
        auto *cp = dynamic_cast<TCardFieldPage *>(w->Page(GetPageIdx4TstArt(ttMM)));
        cp->edtMMryGroesse->setValue(4);
        QTest::qWait(300);
        cp->LeftKeys->FocusFirst();
        for (int k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space}) key(k);
        for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) key(k);
        QTest::qWait(200);
        shot(w, QStringLiteral("desk-cards"));
    }
    if (wanted("desk-filedialog")) {
        QFileDialog dlg(w, QStringLiteral("Datei öffnen"), QDir::homePath());
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.show();
        QTest::qWait(400);
        shot(&dlg, QStringLiteral("desk-filedialog"));
        dlg.close();
    }
}

} // namespace kog
