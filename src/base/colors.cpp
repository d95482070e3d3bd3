/*
 * Converts between the program's 32-bit TColor values and QColor. A value whose top byte is all
 * ones is a system colour: its low byte picks a role of the application palette, read at the
 * moment of the call, so the result follows palette changes. Any other value is a plain colour
 * with red in the low byte, green in the next and blue in the third, and its top byte is ignored.
 */
#include "colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace kog {

QColor ToQColor(TColor c) {
    const auto u = static_cast<std::uint32_t>(c);
    // A low byte with no case of its own, such as 10 or 11, falls to the default and gives the
    // Window role.
    if ((u & 0xFF000000u) == 0xFF000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (u & 0xFFu) {
        case 1: return pal.color(QPalette::Window);           // clBackground
        case 2: return pal.color(QPalette::Highlight);        // clActiveCaption
        case 3: return pal.color(QPalette::Mid);              // clInactiveCaption
        case 4: return pal.color(QPalette::Window);           // clMenu
        case 5: return pal.color(QPalette::Base);             // clWindow
        case 6: return pal.color(QPalette::Shadow);           // clWindowFrame
        case 7: return pal.color(QPalette::WindowText);       // clMenuText
        case 8: return pal.color(QPalette::Text);             // clWindowText
        case 9: return pal.color(QPalette::HighlightedText);  // clCaptionText
        case 12: return pal.color(QPalette::Dark);            // clAppWorkSpace
        case 13: return pal.color(QPalette::Highlight);       // clHighlight
        case 14: return pal.color(QPalette::HighlightedText); // clHighlightText
        case 15: return pal.color(QPalette::Button);          // clBtnFace
        case 16: return pal.color(QPalette::Dark);            // clBtnShadow
        case 17: return pal.color(QPalette::Disabled, QPalette::Text); // clGrayText
        case 18: return pal.color(QPalette::ButtonText);      // clBtnText
        case 20: return pal.color(QPalette::Light);           // clBtnHighlight
        case 21: return pal.color(QPalette::Shadow);          // cl3DDkShadow
        case 22: return pal.color(QPalette::Midlight);        // cl3DLight
        case 23: return pal.color(QPalette::ToolTipText);     // clInfoText
        case 24: return pal.color(QPalette::ToolTipBase);     // clInfoBk
        case 26: return pal.color(QPalette::Link);            // clHotLight
        case 29: return pal.color(QPalette::Highlight);       // clMenuHighlight
        case 30: return pal.color(QPalette::Window);          // clMenuBar
        default: return pal.color(QPalette::Window);
        }
    }
    if (c == cl::clNone || c == cl::clDefault) return QColor(Qt::transparent);
    // For example 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

// Only red, green and blue are passed on, so the alpha of the QColor is dropped.
TColor FromQColor(const QColor &c) { return RGB2Color(c.red(), c.green(), c.blue()); }

} // namespace kog
