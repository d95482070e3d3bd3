/*
 * Converts colours to and from the text of the settings file by way of one table of name and value
 * pairs. ColorToString looks a value up in the table and otherwise falls back to "$" and hex
 * digits. IdentToColor matches a name without regard to case. StringToColor tries a name before a
 * number. ReadColor and WriteColor apply these to the ini file's string keys.
 */
#include "color_names.h"

#include "ini_file.h"

#include <array>
#include <cstdint>

namespace kog {

namespace {

struct TColorName {
    TColor Value;
    const char *Name;
};

// The macro turns its argument into text, so each entry's name is exactly the constant's
// identifier and can never drift from it.
#define KOG_COLOR(c) TColorName{cl::c, #c}
constexpr std::array ColorNames = {
    // Standard colours.
    KOG_COLOR(clBlack), KOG_COLOR(clMaroon), KOG_COLOR(clGreen), KOG_COLOR(clOlive),
    KOG_COLOR(clNavy), KOG_COLOR(clPurple), KOG_COLOR(clTeal), KOG_COLOR(clGray),
    KOG_COLOR(clSilver), KOG_COLOR(clRed), KOG_COLOR(clLime), KOG_COLOR(clYellow),
    KOG_COLOR(clBlue), KOG_COLOR(clFuchsia), KOG_COLOR(clAqua), KOG_COLOR(clWhite),
    // Extended colours.
    KOG_COLOR(clMoneyGreen), KOG_COLOR(clSkyBlue), KOG_COLOR(clCream), KOG_COLOR(clMedGray),
    // System colours.
    KOG_COLOR(clActiveBorder), KOG_COLOR(clActiveCaption), KOG_COLOR(clAppWorkSpace),
    KOG_COLOR(clBackground), KOG_COLOR(clBtnFace), KOG_COLOR(clBtnHighlight), KOG_COLOR(clBtnShadow),
    KOG_COLOR(clBtnText), KOG_COLOR(clCaptionText), KOG_COLOR(clGradientActiveCaption),
    KOG_COLOR(clGradientInactiveCaption), KOG_COLOR(clGrayText), KOG_COLOR(clHighlight),
    KOG_COLOR(clHighlightText), KOG_COLOR(clHotLight), KOG_COLOR(clInactiveBorder),
    KOG_COLOR(clInactiveCaption), KOG_COLOR(clInactiveCaptionText), KOG_COLOR(clInfoBk),
    KOG_COLOR(clInfoText), KOG_COLOR(clMenu), KOG_COLOR(clMenuBar), KOG_COLOR(clMenuHighlight),
    KOG_COLOR(clMenuText), KOG_COLOR(clScrollBar), KOG_COLOR(cl3DDkShadow), KOG_COLOR(cl3DLight),
    KOG_COLOR(clWindow), KOG_COLOR(clWindowFrame), KOG_COLOR(clWindowText),
    // Special values.
    KOG_COLOR(clNone), KOG_COLOR(clDefault),
};
#undef KOG_COLOR

} // namespace

QString ColorToString(TColor color) {
    // A linear scan in table order: if two entries share a value, the first one's name is written.
    for (const TColorName &n : ColorNames)
        if (n.Value == color) return QString::fromLatin1(n.Name);
    // The cast to uint32 makes a negative value print as its 32-bit pattern rather than with a
    // minus sign; a value missing from the table, such as 0x123456, becomes "$00123456".
    return QStringLiteral("$%1").arg(static_cast<std::uint32_t>(color), 8, 16, QLatin1Char('0')).toUpper();
}

bool IdentToColor(const QString &ident, TColor &color) {
    // Trimmed first, so " clRed " from a hand-edited file still matches; color is written only on
    // a match.
    const QString name = ident.trimmed();
    for (const TColorName &n : ColorNames)
        if (QString::compare(name, QLatin1String(n.Name), Qt::CaseInsensitive) == 0) {
            color = n.Value;
            return true;
        }
    return false;
}

bool StringToColor(const QString &text, TColor &color) {
    // Names are tried before numbers, so a table name never reaches the integer parser.
    if (IdentToColor(text, color)) return true;
    std::int32_t v = 0;
    if (!TryParseIniInteger(text, v)) return false;
    color = v;
    return true;
}

TColor ReadColor(const TVELIni &ini, const QString &section, const QString &ident, TColor def) {
    // A value that is neither a colour name nor a number (a hand-edited or
    // damaged file) counts as missing: the key's default is used, as for the
    // integer and Boolean keys.
    TColor c = def;
    // Neither helper writes c on failure; the ternary still returns def explicitly in that case.
    return StringToColor(ini.ReadString(section, ident, QString()), c) ? c : def;
}

void WriteColor(TVELIni &ini, const QString &section, const QString &ident, TColor color) {
    ini.WriteString(section, ident, ColorToString(color));
}

} // namespace kog
