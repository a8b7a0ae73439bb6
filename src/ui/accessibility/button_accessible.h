#pragma once

namespace sv {

/// Makes a screen reader hear each button, check box, switch and radio button of Qt Quick as it is, its
/// disabled state too, which Qt Quick 6.4 never tells. Installed before the toolkit's answer is asked for.
void installButtonAccessible();

} // namespace sv
