/* The interface through which a runner reaches the engine host. Plain C; every text is UTF-8, and every call
 * is made on the runner's thread. */
#pragma once

#include <stdbool.h>
#include <stdint.h>

#if !defined(_WIN32)
#define SV_ENGINE_API __attribute__((visibility("default")))
#elif defined(SV_BUILDING_ENGINE)
#define SV_ENGINE_API __declspec(dllexport)
#else
#define SV_ENGINE_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The view controller owns its engine and its view, and the engine its registrars. */
typedef struct SvViewController SvViewController;
typedef struct SvEngine SvEngine;
typedef struct SvView SvView;
typedef struct SvPluginRegistrar SvPluginRegistrar;

/* Relative paths count from the program's folder. The engine copies what it keeps. */
typedef struct {
    const char* assets_path;
    /* For an engine without Unicode tables of its own. Qt has them, so our host never opens this file. */
    const char* icu_data_path;
    const char* app_library_path;
    /* What the application library exports; null or empty for the default. */
    const char* entry_point;
    int argument_count;
    const char* const* arguments;
} SvProject;

/* Starts the engine, loads the application into a view of that size, and gives null when that fails. The size
 * is in physical pixels on Windows. One view controller exists at a time. */
SV_ENGINE_API SvViewController* sv_view_controller_create(int width, int height, const SvProject* project);
SV_ENGINE_API void sv_view_controller_destroy(SvViewController* controller);

/* True when another copy of the program already runs for the same data and was asked to come forward in this
 * start's place: the runner then ends with success, without showing the view. */
SV_ENGINE_API bool sv_view_controller_handed_over(SvViewController* controller);

/* Either is null when it could not be made. */
SV_ENGINE_API SvEngine* sv_view_controller_engine(SvViewController* controller);
SV_ENGINE_API SvView* sv_view_controller_view(SvViewController* controller);

/* Schedules a frame. */
SV_ENGINE_API void sv_view_controller_force_redraw(SvViewController* controller);

/* The callback runs once, on the runner's thread, after the next frame is drawn. It replaces an earlier one.
 */
SV_ENGINE_API void sv_engine_set_next_frame_callback(SvEngine* engine, void (*callback)(void*),
                                                     void* context);

/* Told that the system's fonts changed. The engine keeps the fonts that it had before its first item. */
SV_ENGINE_API void sv_engine_reload_system_fonts(SvEngine* engine);

/* The registrar to hand to the registration function of the plug-in of that name. */
SV_ENGINE_API SvPluginRegistrar* sv_engine_plugin_registrar(SvEngine* engine, const char* name);

SV_ENGINE_API void sv_register_file_selector(SvPluginRegistrar* registrar);
SV_ENGINE_API void sv_register_firebase_auth(SvPluginRegistrar* registrar);
SV_ENGINE_API void sv_register_firebase_core(SvPluginRegistrar* registrar);
SV_ENGINE_API void sv_register_firebase_remote_config(SvPluginRegistrar* registrar);
SV_ENGINE_API void sv_register_share(SvPluginRegistrar* registrar);
SV_ENGINE_API void sv_register_url_launcher(SvPluginRegistrar* registrar);
SV_ENGINE_API void sv_register_video_player(SvPluginRegistrar* registrar);

#ifdef _WIN32

/* The HWND of the child window that the runner adopts. */
SV_ENGINE_API void* sv_view_native_window(SvView* view);

/* Sees each message of the top-level window (an HWND) first. True when `result` is the message's answer. */
SV_ENGINE_API bool sv_view_controller_handle_top_level_message(SvViewController* controller, void* window,
                                                               unsigned message, uintptr_t wparam,
                                                               intptr_t lparam, intptr_t* result);

/* The DPI of an HMONITOR; 96 is 100 %. */
SV_ENGINE_API unsigned sv_monitor_dpi(void* monitor);

/* Makes the engine's output follow standard streams that were reopened. */
SV_ENGINE_API void sv_resync_output_streams(void);

#else

/* For a runner without a window of its own: shows the view as a top-level window until that is closed. */
SV_ENGINE_API int sv_view_controller_run(SvViewController* controller, const char* title);

#endif

#ifdef __cplusplus
}
#endif
