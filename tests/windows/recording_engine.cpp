// An engine that draws nothing and writes down what the runner asks of it.
#include "engine/engine.h"
#include "recording.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// The engine has a single registrar, and its name is the one from the latest lookup.
struct SvPluginRegistrar {
    std::string name;
};

// A frame callback runs once it has been set and a redraw has been forced; the two calls may come
// in either order.
struct SvEngine {
    SvPluginRegistrar registrar;
    void (*afterNextFrame)(void*) = nullptr;
    void* context = nullptr;
    bool frameIsScheduled = false;
};

struct SvView {
    HWND window = nullptr;
};

struct SvViewController {
    SvEngine engine;
    SvView view;
};

namespace {

// The one controller of the process. It is static because viewProc gets no context with its
// messages, so destroying the controller closes the window and frees no memory.
SvViewController only;

// Opens and closes the file for each line, so the test can read what has happened while the runner
// is still alive. Binary mode keeps the line end a single '\n', which the test compares exactly.
void record(const std::string& line) {
    FILE* file = std::fopen(recording::file, "ab");
    std::fputs((line + '\n').c_str(), file);
    std::fclose(file);
}

// False when the variable is not set, so a plain start has everything.
bool isMissing(const std::string& what) {
    const char* missing = std::getenv(recording::missingVariable);
    return missing && what == missing;
}

void recordPlugin(const std::string& function, const SvPluginRegistrar* registrar) {
    record("register " + function + " as " + registrar->name);
}

LRESULT CALLBACK viewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case recording::drawFrame:
        // Neither the flag nor the callback is reset here, so a second drawFrame runs the callback
        // again.
        if (only.engine.frameIsScheduled && only.engine.afterNextFrame)
            only.engine.afterNextFrame(only.engine.context);
        return 0;
    case recording::changeDpi:
        // 144 for both axes is 150 percent of 96. The message is sent from inside the runner's own
        // process, where the address of the rectangle is valid, and the parent's answer goes back
        // to the test.
        return SendMessageW(GetParent(window), WM_DPICHANGED, MAKEWPARAM(144, 144),
                            reinterpret_cast<LPARAM>(&recording::suggested));
    case recording::dropFocus:
        SetFocus(nullptr);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

} // namespace

// Writes down the size, the project and the arguments before it can fail, so those lines are there
// even when no controller is returned.
SvViewController* sv_view_controller_create(int width, int height, const SvProject* project) {
    record("size " + std::to_string(width) + "x" + std::to_string(height));
    for (const char* text :
         {project->assets_path, project->icu_data_path, project->app_library_path, project->entry_point})
        record(std::string("project '") + text + "'");
    for (int i = 0; i < project->argument_count; ++i)
        record(std::string("argument '") + project->arguments[i] + "'");
    if (isMissing("controller"))
        return nullptr;

    const WNDCLASSW viewClass{.lpfnWndProc = viewProc, .lpszClassName = L"RecordingView"};
    RegisterClassW(&viewClass);
    // The parent is message-only, so the view does not count as visible, despite WS_VISIBLE, until
    // the runner moves it into a window that is shown. Left at 5,5 with 10x10, it would fail the
    // test's check that it fills the client area.
    only.view.window = CreateWindowExW(0, viewClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 5, 5, 10, 10,
                                       HWND_MESSAGE, nullptr, nullptr, nullptr);
    return &only;
}

void sv_view_controller_destroy(SvViewController* controller) {
    DestroyWindow(controller->view.window);
    record("destroy");
}

// Another copy of the program took this start over.
bool sv_view_controller_handed_over(SvViewController*) {
    return isMissing("a start of its own");
}

SvEngine* sv_view_controller_engine(SvViewController* controller) {
    return isMissing("engine") ? nullptr : &controller->engine;
}

SvView* sv_view_controller_view(SvViewController* controller) {
    return isMissing("view") ? nullptr : &controller->view;
}

// IsWindowVisible looks at the ancestors too, so the line tells whether the runner's window was
// already on screen when it asked for the frame.
void sv_view_controller_force_redraw(SvViewController* controller) {
    controller->engine.frameIsScheduled = true;
    record(IsWindowVisible(controller->view.window) ? "redraw while shown" : "redraw while hidden");
}

// Takes a message by its wparam alone, whatever its number. The result is written in both cases,
// and the return value tells whether it counts.
bool sv_view_controller_handle_top_level_message(SvViewController*, void*, unsigned, uintptr_t wparam,
                                                 intptr_t, intptr_t* result) {
    *result = recording::hookAnswer;
    return wparam == recording::forTheHook;
}

void sv_engine_set_next_frame_callback(SvEngine* engine, void (*callback)(void*), void* context) {
    engine->afterNextFrame = callback;
    engine->context = context;
    record("await frame");
}

void sv_engine_reload_system_fonts(SvEngine*) {
    record("reload fonts");
}

// Hands out the same object each time under a new name. A plug-in has to be registered before the
// next lookup, or it is recorded under the wrong name.
SvPluginRegistrar* sv_engine_plugin_registrar(SvEngine* engine, const char* name) {
    engine->registrar.name = name;
    return &engine->registrar;
}

void sv_register_file_selector(SvPluginRegistrar* registrar) {
    recordPlugin("file selector", registrar);
}

void sv_register_firebase_auth(SvPluginRegistrar* registrar) {
    recordPlugin("auth", registrar);
}

void sv_register_firebase_core(SvPluginRegistrar* registrar) {
    recordPlugin("core", registrar);
}

void sv_register_firebase_remote_config(SvPluginRegistrar* registrar) {
    recordPlugin("remote config", registrar);
}

void sv_register_share(SvPluginRegistrar* registrar) {
    recordPlugin("share", registrar);
}

void sv_register_url_launcher(SvPluginRegistrar* registrar) {
    recordPlugin("URL launcher", registrar);
}

void sv_register_video_player(SvPluginRegistrar* registrar) {
    recordPlugin("video player", registrar);
}

void* sv_view_native_window(SvView* view) {
    return view->window;
}

// RunnerProcess sets the variable before each start, "96" by default, and the runner inherits it.
unsigned sv_monitor_dpi(void*) {
    return std::atoi(std::getenv(recording::dpiVariable));
}

void sv_resync_output_streams() {
    record("resync output");
}

// Wine keeps no window attributes to read back. The runner links this library before the system's own.
extern "C" SV_ENGINE_API HRESULT WINAPI DwmSetWindowAttribute(HWND, DWORD attribute, const void* value,
                                                              DWORD size) {
    // Other attributes succeed without a line, so they cannot disturb the exact texts the test
    // expects.
    if (attribute == 20 && size == sizeof(BOOL))
        record(*static_cast<const BOOL*>(value) ? "dark title bar" : "light title bar");
    return S_OK;
}
