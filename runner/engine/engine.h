/* The interface through which a runner reaches the engine host. Plain C; every text is UTF-8. */
#pragma once

#if defined(_WIN32)
#define SV_ENGINE_API
#else
#define SV_ENGINE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SvViewController SvViewController;

/* Relative paths count from the program's folder. */
typedef struct {
    const char* assets_path;
    const char* app_library_path;
    int argument_count;
    const char* const* arguments;
} SvProject;

/* Starts the engine, loads the application into a view of that size, and gives null when that fails. */
SV_ENGINE_API SvViewController* sv_view_controller_create(int width, int height, const SvProject* project);
SV_ENGINE_API void sv_view_controller_destroy(SvViewController* controller);

/* For a runner without a window of its own: shows the view as a top-level window until that is closed. */
SV_ENGINE_API int sv_view_controller_run(SvViewController* controller, const char* title);

#ifdef __cplusplus
}
#endif
