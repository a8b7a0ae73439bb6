#pragma once

namespace sv {

class RouteTable;

// The section pages of the My column.

struct MyWorksSectionRoute {
    static constexpr auto name = "my-works-section";
};

struct MySavedSectionRoute {
    static constexpr auto name = "my-saved-section";
};

struct MySettingsSectionRoute {
    static constexpr auto name = "my-settings-section";
};

void registerMyRoutes(RouteTable& routes);

} // namespace sv
