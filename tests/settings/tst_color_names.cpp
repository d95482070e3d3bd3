// Colours in the settings file: names, "$" hex, numbers.
#include "color_names.h"
#include "ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kog;

// Checks the conversion between colours and their text in the settings file, in both directions,
// and reading a colour key through the INI class with a default.
class TstColorNames : public QObject {
    Q_OBJECT

private slots:
    // Every colour of the table is written by its name and read back from it
    // in any case; the names must match those other programs wrote.
    void namedColoursWrittenAndReadByName_data() {
        // The colour goes in an int column; row 44 converts each table entry to int to match it.
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("name");
        const std::pair<TColor, const char *> table[] = {
            {cl::clBlack, "clBlack"}, {cl::clMaroon, "clMaroon"}, {cl::clGreen, "clGreen"},
            {cl::clOlive, "clOlive"}, {cl::clNavy, "clNavy"}, {cl::clPurple, "clPurple"},
            {cl::clTeal, "clTeal"}, {cl::clGray, "clGray"}, {cl::clSilver, "clSilver"},
            {cl::clRed, "clRed"}, {cl::clLime, "clLime"}, {cl::clYellow, "clYellow"},
            {cl::clBlue, "clBlue"}, {cl::clFuchsia, "clFuchsia"}, {cl::clAqua, "clAqua"},
            {cl::clWhite, "clWhite"}, {cl::clMoneyGreen, "clMoneyGreen"}, {cl::clSkyBlue, "clSkyBlue"},
            {cl::clCream, "clCream"}, {cl::clMedGray, "clMedGray"}, {cl::clNone, "clNone"},
            {cl::clDefault, "clDefault"}, {cl::clScrollBar, "clScrollBar"}, {cl::clBackground, "clBackground"},
            {cl::clActiveCaption, "clActiveCaption"}, {cl::clInactiveCaption, "clInactiveCaption"},
            {cl::clMenu, "clMenu"}, {cl::clWindow, "clWindow"}, {cl::clWindowFrame, "clWindowFrame"},
            {cl::clMenuText, "clMenuText"}, {cl::clWindowText, "clWindowText"},
            {cl::clCaptionText, "clCaptionText"}, {cl::clActiveBorder, "clActiveBorder"},
            {cl::clInactiveBorder, "clInactiveBorder"}, {cl::clAppWorkSpace, "clAppWorkSpace"},
            {cl::clHighlight, "clHighlight"}, {cl::clHighlightText, "clHighlightText"},
            {cl::clBtnFace, "clBtnFace"}, {cl::clBtnShadow, "clBtnShadow"}, {cl::clGrayText, "clGrayText"},
            {cl::clBtnText, "clBtnText"}, {cl::clInactiveCaptionText, "clInactiveCaptionText"},
            {cl::clBtnHighlight, "clBtnHighlight"}, {cl::cl3DDkShadow, "cl3DDkShadow"},
            {cl::cl3DLight, "cl3DLight"}, {cl::clInfoText, "clInfoText"}, {cl::clInfoBk, "clInfoBk"},
            {cl::clHotLight, "clHotLight"}, {cl::clGradientActiveCaption, "clGradientActiveCaption"},
            {cl::clGradientInactiveCaption, "clGradientInactiveCaption"},
            {cl::clMenuHighlight, "clMenuHighlight"}, {cl::clMenuBar, "clMenuBar"},
        };
        // Each colour's name is also its row tag, so a failing row names the colour at fault.
        for (const auto &[color, name] : table) QTest::newRow(name) << int(color) << QString::fromLatin1(name);
    }
    // Writing must give the table's exact spelling, while reading must accept the name in its own,
    // upper and lower case.
    void namedColoursWrittenAndReadByName() {
        QFETCH(int, color);
        QFETCH(QString, name);
        QCOMPARE(ColorToString(color), name);
        for (const QString &spelling : {name, name.toUpper(), name.toLower()}) {
            // A start value that matches no colour in the table, so the check below fails if
            // IdentToColor reports success without storing the colour.
            TColor c = 0x12345;
            QVERIFY(IdentToColor(spelling, c));
            QCOMPARE(c, color);
        }
    }

    // A value with no name is written as "$" and eight upper-case hex digits, and must read back
    // to the same value.
    void unnamedColourWrittenAsDollarHex_data() {
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("text");
        // The RGB bytes 0x40, 0x80 and 0xFF land low to high, giving $00FF8040: blue in the high
        // byte, red in the low one.
        QTest::newRow("rgb") << int(RGB2Color(0x40, 0x80, 0xFF)) << "$00FF8040";
        QTest::newRow("small") << 0x0A << "$0000000A";
        // The system-colour flag fills the top byte and index 25 gives the low byte 0x19; an index
        // with no name is written as hex like any other value.
        QTest::newRow("unknown system index") << int(cl::clSystemColor | 25) << "$FF000019";
    }
    // Checks both directions: ColorToString gives the text, and StringToColor turns that text back
    // into the same value.
    void unnamedColourWrittenAsDollarHex() {
        QFETCH(int, color);
        QFETCH(QString, text);
        QCOMPARE(ColorToString(color), text);
        TColor back = 0;
        QVERIFY(StringToColor(text, back));
        QCOMPARE(back, color);
    }

    // StringToColor accepts a name, "$" hex, "0x" hex or decimal; rows marked false must be
    // refused.
    void stringToColourAcceptsNamesAndNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("color");
        QTest::newRow("name") << "clSkyBlue" << true << int(cl::clSkyBlue);
        QTest::newRow("name upper") << "CLBTNFACE" << true << int(cl::clBtnFace);
        QTest::newRow("dollar hex") << "$00FF8040" << true << 0x00FF8040;
        QTest::newRow("0x hex") << "0x00ff8040" << true << 0x00FF8040;
        // 16744512 is 0x00FF8040 written in decimal, so all three number forms give the same
        // colour.
        QTest::newRow("decimal") << "16744512" << true << 0x00FF8040;
        // A negative decimal is read as a signed 32-bit value; this row maps it to clBtnFace.
        QTest::newRow("negative system colour") << "-16777201" << true << int(cl::clBtnFace);
        QTest::newRow("bananas") << "Bananas" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        // A name counts only when the whole text matches; a leading part of a name is refused.
        QTest::newRow("name prefix only") << "clBlu" << false << 0;
    }
    void stringToColourAcceptsNamesAndNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, color);
        TColor c = 0;
        QCOMPARE(StringToColor(text, c), ok);
        // On a refused text the value of c is not checked.
        if (ok) QCOMPARE(c, color);
    }

    // ReadColor gives the default both for a key that cannot be read as a colour (A) and for a key
    // that is missing (C), and reads a valid name (B) as usual.
    void unreadableColourKeyGivesDefault() {
        // The temporary folder and the file in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("c.ini"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[S]\nA=Bananas\nB=clRed\n");
        f.close();
        TVELIni ini(name);
        QCOMPARE(ReadColor(ini, QStringLiteral("S"), QStringLiteral("A"), cl::clYellow), cl::clYellow);
        QCOMPARE(ReadColor(ini, QStringLiteral("S"), QStringLiteral("B"), cl::clYellow), cl::clRed);
        QCOMPARE(ReadColor(ini, QStringLiteral("S"), QStringLiteral("C"), cl::clBlue), cl::clBlue);
    }
};

QTEST_GUILESS_MAIN(TstColorNames)
#include "tst_color_names.moc"
