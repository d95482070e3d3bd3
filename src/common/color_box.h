#pragma once
// TVELColorBox: a combo box of colours, each with a swatch and a readable
// German name: the standard colours, the extended colours and the system
// colours. A colour outside that list (one stored by the colour changer, for
// example) is shown as an extra first entry "Eigene Farbe".
#include "colors.h"

#include <QComboBox>

namespace kog {

// A colour the box offers, with the name it shows.
struct TVELColorBoxEntry {
    TColor Value;
    const char *Name; // UTF-8
};

// The colours every box offers, in the order shown.
const QList<TVELColorBoxEntry> &ColorBoxEntries();

class TVELColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit TVELColorBox(QWidget *parent = nullptr);

    // Selects the colour; one outside the list gets the extra entry.
    void SetSelected(TColor color);
    TColor Selected() const;
    // The row of the colour, -1 when the box does not hold it.
    int RowOf(TColor color) const;

private:
    bool FHasOwnColor = false;
};

} // namespace kog
