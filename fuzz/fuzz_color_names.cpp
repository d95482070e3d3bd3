// The colour name reader: any text is read without a crash, and every colour
// it yields is written as a name or number that reads back to the same colour.
#include "color_names.h"
#include "fuzz_support.h"

using namespace kog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TColor color{};
    if (IdentToColor(text, color)) {
        TColor again{};
        if (!StringToColor(text, again) || again != color) fuzz::Broken("name read two ways", text);
    }
    if (StringToColor(text, color)) {
        const QString written = ColorToString(color);
        TColor back{};
        if (!StringToColor(written, back) || back != color) fuzz::Broken("colour round trip", text + QStringLiteral(" -> ") + written);
    }
    return 0;
}
