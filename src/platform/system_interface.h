#pragma once

#include <memory>

namespace sv {

/// How much of the screen the system's own bars leave to the application.
enum class SystemInterfaceMode {
    /// The bars are hidden for as long as the mode holds: on a desktop, the window fills the screen.
    ImmersiveSticky,
    /// The bars are back and the application draws up to them: on a desktop, the window as it was.
    EdgeToEdge,
};

/// Asks the system to switch its interface mode. A system that cannot is not an error: nothing changes.
class SystemInterface {
public:
    virtual ~SystemInterface() = default;
    virtual void switchTo(SystemInterfaceMode mode) = 0;
};

/// On the window that has the focus.
std::shared_ptr<SystemInterface> makeSystemInterface();

} // namespace sv
