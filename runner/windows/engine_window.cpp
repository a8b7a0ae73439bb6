/*
 * Ties the life of the engine to that of a native window. Creating the window creates the view
 * controller, registers the plug-ins, adopts the view as content and waits for a first frame
 * before showing anything. Messages then pass the engine before the base class. The controller
 * ends with the native window or with this object, whichever comes first, and a null controller
 * means that no message is offered to it.
 */
#include "windows/engine_window.h"

#include "engine/runner_plugins.h"
#include "windows/process_setup.h"

#include <utility>

namespace {

// The described project merely points into these local strings and into the caller's project, so
// both must last until the create call returns.
SvViewController* CreateViewController(const EngineProject& project, const RECT& area) {
    const std::string assets = Utf16ToUtf8(project.assetsPath.c_str());
    const std::string icuData = Utf16ToUtf8(project.icuDataPath.c_str());
    const std::string appLibrary = Utf16ToUtf8(project.appLibraryPath.c_str());
    std::vector<const char*> arguments;
    for (const std::string& argument : project.arguments)
        arguments.push_back(argument.c_str());

    const SvProject described{.assets_path = assets.c_str(),
                              .icu_data_path = icuData.c_str(),
                              .app_library_path = appLibrary.c_str(),
                              .entry_point = project.entryPoint.c_str(),
                              .argument_count = static_cast<int>(arguments.size()),
                              .arguments = arguments.data()};
    return sv_view_controller_create(area.right - area.left, area.bottom - area.top, &described);
}

} // namespace

EngineProject::EngineProject(const std::wstring& folder)
    : assetsPath(folder + L"\\assets"),
      icuDataPath(folder + L"\\icudtl.dat"),
      appLibraryPath(folder + L"\\app.so") {}

EngineWindow::EngineWindow(EngineProject project) : project_(std::move(project)) {}

// Destroying the view sends messages to this window, which must find the field null and not half destroyed.
EngineWindow::~EngineWindow() {
    // reset stores null before it runs the deleter, and does nothing when the window's destruction
    // already emptied the field.
    controller_.reset();
}

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (intptr_t result = 0; controller_ && sv_view_controller_handle_top_level_message(
                                                controller_.get(), window, message, wparam, lparam, &result))
        return result;
    // The message still goes on to the base class afterwards.
    if (message == WM_FONTCHANGE && controller_)
        sv_engine_reload_system_fonts(sv_view_controller_engine(controller_.get()));
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

bool EngineWindow::OnWindowCreated() {
    if (!Win32Window::OnWindowCreated())
        return false;
    // Messages that arrive while this call runs find the field still null and go straight to the
    // base class.
    controller_.reset(CreateViewController(project_, ClientArea()));
    if (controller_ && sv_view_controller_handed_over(controller_.get())) {
        // Kept outside the controller, which ends here, so that the runner can still tell this
        // refusal from a failure once opening returns false.
        handedOver_ = true;
        controller_.reset();
        return false;
    }
    SvEngine* engine = controller_ ? sv_view_controller_engine(controller_.get()) : nullptr;
    SvView* view = controller_ ? sv_view_controller_view(controller_.get()) : nullptr;
    if (!engine || !view) {
        // No message is offered to half an engine.
        controller_.reset();
        return false;
    }

    RegisterRunnerPlugins(engine);
    SetContentWindow(static_cast<HWND>(sv_view_native_window(view)));
    // The raw pointer to this window cannot be used late: destroying the controller clears the
    // callback first, and the destructor does that while the object is still whole.
    sv_engine_set_next_frame_callback(
        engine, [](void* self) { static_cast<EngineWindow*>(self)->ShowNormal(); }, this);
    // The first frame may have been drawn before the callback was set.
    sv_view_controller_force_redraw(controller_.get());
    return true;
}

// The controller goes before the base class does its own part.
void EngineWindow::OnWindowDestroyed() {
    controller_.reset();
    Win32Window::OnWindowDestroyed();
}
