#pragma once

namespace sv {

/// Embedded: the full-window frame that the main shell always shows.
struct DesktopShellRoute {
    static constexpr auto name = "desktop-shell";
};

} // namespace sv
