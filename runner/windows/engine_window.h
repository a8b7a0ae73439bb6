#pragma once

#include "engine/engine.h"
#include "windows/win32_window.h"

#include <memory>
#include <string>
#include <vector>

/// What the engine is to run. Relative paths count from the program's folder.
struct EngineProject {
    explicit EngineProject(const std::wstring& folder);

    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring appLibraryPath;
    /// Empty for the engine's default.
    std::string entryPoint;
    /// UTF-8.
    std::vector<std::string> arguments;
};

/// The window whose content is the engine's view.
class EngineWindow final : public Win32Window {
public:
    explicit EngineWindow(EngineProject project);
    ~EngineWindow() override;

    /// Another copy of the program runs for the same data and was asked to come forward in place of this one,
    /// so the window did not open.
    bool HandedOver() const { return handedOver_; }

private:
    struct DestroyController {
        void operator()(SvViewController* controller) const { sv_view_controller_destroy(controller); }
    };

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool OnWindowCreated() override;
    void OnWindowDestroyed() override;

    EngineProject project_;
    std::unique_ptr<SvViewController, DestroyController> controller_;
    bool handedOver_ = false;
};
