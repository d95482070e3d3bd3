/*
 * Fills a combo box with a fixed, ordered list of colours. Each row carries a painted swatch icon,
 * its UTF-8 name and the colour value as qint32 item data. RowOf searches that data. SetSelected
 * selects a matching row, or puts a single extra row at index 0 for a colour it cannot find,
 * replacing any earlier extra row. Selected reads the current row's data back. Once the extra row
 * exists, every list row sits one index lower, so row numbers only hold for the box's current
 * contents.
 */
#include "color_box.h"

#include <QPainter>
#include <QPixmap>

namespace kog {

namespace {

const char *const OwnColorName = "Eigene Farbe";
constexpr int SwatchWidth = 24;
constexpr int SwatchHeight = 12;

// Fills a SwatchWidth x SwatchHeight pixmap with the colour and outlines it in black. The
// rectangle ends at width-1 and height-1 so the one-pixel border stays inside the 24 x 12 pixmap.
QIcon Swatch(TColor color) {
    QPixmap pm(SwatchWidth, SwatchHeight);
    pm.fill(ToQColor(color));
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, SwatchWidth - 1, SwatchHeight - 1);
    return QIcon(pm);
}

} // namespace

const QList<TVELColorBoxEntry> &ColorBoxEntries() {
    // A function-local static, built on the first call and returned by reference, so every box
    // shares one list and the reference stays valid. Its order is the order the rows appear in.
    static const QList<TVELColorBoxEntry> entries = {
        // Standard colours.
        {cl::clBlack, "Schwarz"},
        {cl::clMaroon, "Kastanienbraun"},
        {cl::clGreen, "Grün"},
        {cl::clOlive, "Olivgrün"},
        {cl::clNavy, "Marineblau"},
        {cl::clPurple, "Purpur"},
        {cl::clTeal, "Blaugrün"},
        {cl::clGray, "Grau"},
        {cl::clSilver, "Silber"},
        {cl::clRed, "Rot"},
        {cl::clLime, "Hellgrün"},
        {cl::clYellow, "Gelb"},
        {cl::clBlue, "Blau"},
        {cl::clFuchsia, "Fuchsie"},
        {cl::clAqua, "Türkis"},
        {cl::clWhite, "Weiß"},
        // Extended colours.
        {cl::clMoneyGreen, "Mintgrün"},
        {cl::clSkyBlue, "Himmelblau"},
        {cl::clCream, "Creme"},
        {cl::clMedGray, "Mittelgrau"},
        // System colours.
        {cl::clActiveBorder, "Aktiver Rahmen"},
        {cl::clActiveCaption, "Aktive Titelleiste"},
        {cl::clAppWorkSpace, "Arbeitsbereich"},
        {cl::clBackground, "Desktop"},
        {cl::clBtnFace, "Schaltfläche"},
        {cl::clBtnHighlight, "Schaltflächen-Glanz"},
        {cl::clBtnShadow, "Schaltflächen-Schatten"},
        {cl::clBtnText, "Schaltflächentext"},
        {cl::clCaptionText, "Titelleistentext"},
        {cl::clGradientActiveCaption, "Verlauf aktive Titelleiste"},
        {cl::clGradientInactiveCaption, "Verlauf inaktive Titelleiste"},
        {cl::clGrayText, "Deaktivierter Text"},
        {cl::clHighlight, "Markierung"},
        {cl::clHighlightText, "Markierter Text"},
        {cl::clHotLight, "Verweis"},
        {cl::clInactiveBorder, "Inaktiver Rahmen"},
        {cl::clInactiveCaption, "Inaktive Titelleiste"},
        {cl::clInactiveCaptionText, "Text inaktive Titelleiste"},
        {cl::clInfoBk, "Kurzinfo-Hintergrund"},
        {cl::clInfoText, "Kurzinfo-Text"},
        {cl::clMenu, "Menü"},
        {cl::clMenuBar, "Menüleiste"},
        {cl::clMenuHighlight, "Menü-Markierung"},
        {cl::clMenuText, "Menütext"},
        {cl::clScrollBar, "Bildlaufleiste"},
        {cl::cl3DDkShadow, "3D-Schatten dunkel"},
        {cl::cl3DLight, "3D-Licht"},
        {cl::clWindow, "Fenster"},
        {cl::clWindowFrame, "Fensterrahmen"},
        {cl::clWindowText, "Fenstertext"},
    };
    return entries;
}

TVELColorBox::TVELColorBox(QWidget *parent) : QComboBox(parent) {
    setIconSize(QSize(SwatchWidth, SwatchHeight));
    // The open list shows 16 rows before it scrolls, as many as the standard colours at the top.
    setMaxVisibleItems(16);
    for (const TVELColorBoxEntry &e : ColorBoxEntries())
        addItem(Swatch(e.Value), QString::fromUtf8(e.Name), QVariant::fromValue<qint32>(e.Value));
}

int TVELColorBox::RowOf(TColor color) const {
    // Linear search of the item data, returning the first match. Once the extra row exists, its
    // colour is found at row 0.
    for (int i = 0; i < count(); ++i)
        if (itemData(i).value<qint32>() == color) return i;
    return -1;
}

void TVELColorBox::SetSelected(TColor color) {
    int row = RowOf(color);
    if (row < 0) {
        // One extra entry at most: it takes the new colour.
        if (FHasOwnColor) removeItem(0);
        insertItem(0, Swatch(color), QString::fromUtf8(OwnColorName), QVariant::fromValue<qint32>(color));
        FHasOwnColor = true;
        row = 0;
    }
    setCurrentIndex(row);
}

TColor TVELColorBox::Selected() const {
    const int row = currentIndex();
    // currentIndex is -1 when nothing is selected, and black is returned then.
    return row < 0 ? cl::clBlack : itemData(row).value<qint32>();
}

} // namespace kog
