#pragma once
// Colours in the settings file: by name when the colour-name table has one
// ("clBlue", "clSkyBlue", "clBtnFace" ...), otherwise "$" and eight upper-case
// hexadecimal digits of the 32-bit value.
#include "colors.h"

#include <QString>

namespace kog {

class TVELIni;

// The name of the colour, or "$" + eight upper-case hex digits.
QString ColorToString(TColor color);
// A name of the table (any case) to its colour; false when it is none.
bool IdentToColor(const QString &ident, TColor &color);
// A name of the table, or a number: "$hex", "0xhex" or decimal (system colours
// are negative in decimal, -16777201 is clBtnFace). False when it is neither.
bool StringToColor(const QString &text, TColor &color);

// Reads a colour key; `def` when the key is missing or holds neither a colour
// name nor a number.
TColor ReadColor(const TVELIni &ini, const QString &section, const QString &ident, TColor def);
void WriteColor(TVELIni &ini, const QString &section, const QString &ident, TColor color);

} // namespace kog
