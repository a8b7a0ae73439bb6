#pragma once

namespace sv {

/// Makes a screen reader hear each button, check box, switch, radio button, text field, slider and drop-down
/// of Qt Quick as it is shown, its disabled state too, which Qt Quick 6.4 never tells. Installed before the
/// toolkit's answer is asked for.
void installControlAccessible();

} // namespace sv
