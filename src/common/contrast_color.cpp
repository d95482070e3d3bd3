#include "contrast_color.h"

namespace kog {

bool IsBrightColor(TColor color) {
    const QColor c = ToQColor(color);
    // 2.2 x as 22 / 10 in integers: exact, no rounding surprises at the threshold.
    const int v = (c.red() * 22 / 10 + c.green() * 22 / 10 + c.blue() / 5) / 3;
    return v > 180;
}

TColor ContrastTextColor(TColor color) {
    return IsBrightColor(color) ? RGB2Color(44, 44, 44) : RGB2Color(244, 244, 244);
}

} // namespace kog
