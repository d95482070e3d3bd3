/*
 * Holds the enlarged-display flag in one file-local variable, false until SetEnlargedDisplay
 * changes it.
 */
#include "enlarged_display.h"

namespace kog {

namespace {
bool sEnlargedDisplay = false;
}

void SetEnlargedDisplay(bool Value) { sEnlargedDisplay = Value; }
bool EnlargedDisplay() { return sEnlargedDisplay; }

} // namespace kog
