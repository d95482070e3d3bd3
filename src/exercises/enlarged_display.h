#pragma once
// The enlarged-display flag: set at start-up when the system shows large
// fonts, read by the painter of number texts on pictures.
namespace kog {

void SetEnlargedDisplay(bool Value);
bool EnlargedDisplay();

} // namespace kog
