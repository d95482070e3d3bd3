// The desktop entry and the AppStream metainfo describe the running game: the
// names a desktop uses to find the game's window and the screen size a
// software centre promises must agree with what the game really does.
#include "main_window.h"
#include "main_window_fixture.h"
#include "program_folder.h"
#include "scripted_dialogs.h"
#include "startup.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

using namespace kog;

namespace {

// The keys of the group "Desktop Entry" (without localised variants).
QMap<QString, QString> ReadDesktopEntry(const QString &fileName) {
    QMap<QString, QString> keys;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inEntry || eq <= 0 || line.startsWith(QLatin1Char('#'))) continue;
        keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

struct TMetainfo {
    QString id;
    QString launchable;
    QMap<QString, int> displayLength; // by side
};

TMetainfo ReadMetainfo(const QString &fileName) {
    TMetainfo m;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return m;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("id")) {
            m.id = xml.readElementText();
        } else if (name == QLatin1String("launchable")) {
            m.launchable = xml.readElementText();
        } else if (name == QLatin1String("display_length")) {
            QString side = xml.attributes().value(QLatin1String("side")).toString();
            if (side.isEmpty()) side = QStringLiteral("shortest");
            const QString compare = xml.attributes().value(QLatin1String("compare")).toString();
            const int value = xml.readElementText().toInt();
            if (compare == QLatin1String("ge")) m.displayLength.insert(side, value);
        }
    }
    return m;
}

// Room for a window manager's title bar and borders above the window itself.
constexpr int FrameAllowance = 30;
// A required screen may be bigger than the window needs by less than this;
// a larger margin would turn away players on whose screen the game fits.
constexpr int LargestMargin = 64;

} // namespace

class TstDesktopFiles : public QObject {
    Q_OBJECT

    const QMap<QString, QString> FEntry = ReadDesktopEntry(QStringLiteral(KOG_DESKTOP_FILE));
    const TMetainfo FMeta = ReadMetainfo(QStringLiteral(KOG_METAINFO_FILE));

private slots:
    void initTestCase() {
        QVERIFY2(!FEntry.isEmpty(), KOG_DESKTOP_FILE);
        QVERIFY2(!FMeta.id.isEmpty(), KOG_METAINFO_FILE);
        InitProgramUserFolder();
    }

    // On X11 the toolkit gives each window the class of the application
    // name; a desktop entry with another StartupWMClass shows the running
    // game as a second, unknown program in the dock.
    void desktopEntryNamesTheWindowClass() {
        QCOMPARE(FEntry.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
    }

    // On Wayland the window is known by the desktop file name; software
    // centres find the entry through the metainfo's id and launchable.
    void desktopFileNameAgreesWithTheMetainfo() {
        const QString desktopFile = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
        QCOMPARE(QFileInfo(QStringLiteral(KOG_DESKTOP_FILE)).fileName(), desktopFile);
        QCOMPARE(FMeta.id, QGuiApplication::desktopFileName());
        QCOMPARE(FMeta.launchable, desktopFile);
    }

    // The screen size the metainfo asks for holds the main window at its
    // smallest, with a title bar, and asks for little more.
    void metainfoScreenFitsTheSmallestMainWindow() {
        test::TScriptedDialogs dialogs;
        test::TMainWindowFixture f;
        QVERIFY(f.Start());
        const QSize smallest = f.Window()->minimumSize();
        QVERIFY(!smallest.isEmpty());
        const int shortest = std::min(smallest.width(), smallest.height() + FrameAllowance);
        const int longest = std::max(smallest.width(), smallest.height() + FrameAllowance);
        QVERIFY2(FMeta.displayLength.contains(QStringLiteral("shortest")), "no display_length for the shortest side");
        QVERIFY2(FMeta.displayLength.contains(QStringLiteral("longest")), "no display_length for the longest side");
        const int wantShortest = FMeta.displayLength.value(QStringLiteral("shortest"));
        const int wantLongest = FMeta.displayLength.value(QStringLiteral("longest"));
        QVERIFY2(wantShortest >= shortest && wantShortest < shortest + LargestMargin,
                 qPrintable(QStringLiteral("shortest side %1 for a window of %2 x %3")
                                .arg(wantShortest)
                                .arg(smallest.width())
                                .arg(smallest.height())));
        QVERIFY2(wantLongest >= longest && wantLongest < longest + LargestMargin,
                 qPrintable(QStringLiteral("longest side %1 for a window of %2 x %3")
                                .arg(wantLongest)
                                .arg(smallest.width())
                                .arg(smallest.height())));
    }
};

int main(int argc, char **argv) {
    TKogApplication app(argc, argv);
    TstDesktopFiles tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_desktop_files.moc"
