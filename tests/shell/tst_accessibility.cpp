// Screen-reader names: every control a player can reach with the keyboard
// tells a screen reader what it is. The walk goes through the program's
// windows as start-up creates them, every window a menu entry opens (modal
// or not) and the windows that open on their own during play; a focusable
// widget without an accessible name fails the test with its path.
#include "about_window.h"
#include "backup_window.h"
#include "daily_training_next.h"
#include "daily_training_summary.h"
#include "help_window.h"
#include "hint_window.h"
#include "main_window.h"
#include "notice_dialog.h"
#include "program_folder.h"
#include "scripted_dialogs.h"
#include "splash.h"
#include "startup.h"
#include "statistics_windows.h"
#include "test_end_dialog.h"
#include "vocabulary_window.h"
#include "ini_file.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest>

using namespace kog;

namespace {

QString PathOf(const QWidget *w) {
    QStringList parts;
    for (const QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return parts.join(QLatin1Char('/')) + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
           QLatin1Char(')');
}

// The widget a screen reader speaks for `w`: a widget that only lends the
// focus to a part of another (the edit inside a spin box or combo box) is
// spoken through that other widget.
const QWidget *Spoken(const QWidget *w) {
    const QWidget *p = w->parentWidget();
    if (p && (p->focusProxy() == w || qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)))
        return p;
    return w;
}

// A name as a screen reader should say it: no blanks around it, no dots
// leading to a field ("Minuten ....", "Exportieren..."), no line break.
bool CleanName(const QString &name) {
    static const QRegularExpression leader(QStringLiteral("(\\.\\s*){2,}$|…$"));
    return name == name.trimmed() && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r')) &&
           !leader.match(name).hasMatch();
}

} // namespace

class TstAccessibility : public QObject {
    Q_OBJECT

    QStringList FMissing;
    QStringList FUnclean;
    QSet<const QWidget *> FWalked;

    // Every focusable control of the window, shown or hidden at the moment
    // (a control that appears during play must have its name already).
    void Walk(QWidget *window) {
        if (!window || FWalked.contains(window)) return;
        FWalked.insert(window);
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *w : widgets) {
            if (!(w->focusPolicy() & Qt::TabFocus)) continue;
            if (qobject_cast<QMenu *>(w) || qobject_cast<QMenuBar *>(w)) continue;
            if (w != window && w->window() != window) continue; // a window of its own is walked by itself
            if (w->window()->windowType() == Qt::Popup) continue;  // a combo box's list speaks through the box
            const QWidget *spoken = Spoken(w);
            QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(spoken));
            const QString name = ai ? ai->text(QAccessible::Name) : QString();
            if (name.trimmed().isEmpty() && !FMissing.contains(PathOf(spoken))) {
                FMissing << PathOf(spoken);
                qWarning("without an accessible name: %s", qPrintable(PathOf(spoken)));
            } else if (!CleanName(name) && !FUnclean.contains(PathOf(spoken))) {
                FUnclean << PathOf(spoken);
                qWarning("name with blanks, dot leaders or line breaks: %s '%s'", qPrintable(PathOf(spoken)),
                         qPrintable(name));
            }
            // Parts a control speaks for itself (the tabs of a tab bar) are
            // focusable objects of their own for a screen reader.
            for (int i = 0; ai && i < ai->childCount(); ++i) {
                QAccessibleInterface *part = ai->child(i);
                if (!part || part->object() || !part->state().focusable) continue;
                const QString partName = part->text(QAccessible::Name);
                const QString where = PathOf(spoken) + QStringLiteral(" part ") + QString::number(i);
                if (partName.trimmed().isEmpty() && !FMissing.contains(where)) {
                    FMissing << where;
                    qWarning("without an accessible name: %s", qPrintable(where));
                } else if (!CleanName(partName) && !FUnclean.contains(where)) {
                    FUnclean << where;
                    qWarning("name with blanks, dot leaders or line breaks: %s '%s'", qPrintable(where),
                             qPrintable(partName));
                }
            }
        }
    }
    void WalkVisibleWindows() {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && !qobject_cast<QMenu *>(top)) Walk(top);
    }

private slots:
    void everyFocusableControlHasAName() {
        test::TScriptedDialogs dialogs;
        dialogs.Allow(QStringLiteral("Sound-Fehler"));
        InitUnits();
        TProgramWindows pw = CreateProgramWindows();
        pw.frmMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(pw.frmMain));
        QTest::qWait(300);

        // The windows start-up creates, shown or not.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (!qobject_cast<QMenu *>(top)) Walk(top);

        // Every menu entry that opens a window; a modal one is walked and closed
        // from inside its own loop. Leaving and resetting open nothing.
        const QSet<QString> skip{QStringLiteral("mnuBeenden"), QStringLiteral("mnuSpeichernURuecksetzen"),
                                 QStringLiteral("mnuRuecksetzen")};
        QTimer modal;
        modal.setInterval(20);
        connect(&modal, &QTimer::timeout, this, [this] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                Walk(m);
                m->close();
            }
        });
        for (QAction *menu : pw.frmMain->menuBar()->actions()) {
            if (!menu->menu()) continue;
            for (QAction *a : menu->menu()->actions()) {
                if (a->isSeparator() || a->menu() || skip.contains(a->objectName())) continue;
                if (!a->isEnabled()) continue;
                modal.start();
                a->trigger();
                QTest::qWait(50);
                modal.stop();
                WalkVisibleWindows();
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (top != pw.frmMain && top->isVisible() && !qobject_cast<QMenu *>(top)) top->hide();
            }
        }

        {
            // Windows that open during play, not from a menu.
            TfmTstEnde testEnd;
            Walk(&testEnd);
            TfmVokDsp vocabulary;
            Walk(&vocabulary);
            TfrmDialg1 notice;
            Walk(&notice);
            TfrmTagestrainingWeiter next(QStringLiteral("Gesichter"));
            Walk(&next);
            TfrmTagestrainingErgebnis summary({{ttMT, 5.0, 4.0, TTrainingTrend::Steigend}}, 3);
            Walk(&summary);
            TfrmSplashScreen splash;
            Walk(&splash);
            Walk(TfrmHinweis1::Instance());
            // Opened from the options' page "Daten".
            TfrmSicherungen backups(nullptr);
            Walk(&backups);
            Walk(TfrmHilfe::Instance());
        }

        DestroyProgramWindows(pw);
        ReleaseSharedIni();
        FMissing.removeDuplicates();
        QVERIFY2(FMissing.isEmpty(), qPrintable(QStringLiteral("%1 controls without an accessible name (listed above)")
                                                    .arg(FMissing.size())));
        FUnclean.removeDuplicates();
        QVERIFY2(FUnclean.isEmpty(),
                 qPrintable(QStringLiteral("%1 names with blanks, dot leaders or line breaks (listed above)")
                                .arg(FUnclean.size())));
    }
};

int main(int argc, char **argv) {
    TKogApplication app(argc, argv);
    TstAccessibility tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_accessibility.moc"
