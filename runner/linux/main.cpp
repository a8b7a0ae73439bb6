#include "engine/engine.h"
#include "engine/runner_plugins.h"
#include "linux/dependency_preload.h"

#include <malloc.h>

int main(int argc, char** argv) {
    // Left to itself, glibc raises these limits to the largest picture that was ever freed, and each thread
    // then keeps twice that for good.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    // A thread's heap would grow a page at a time, with a system call for each.
    mallopt(M_TOP_PAD, 4 << 20);
    // Each video brings new threads, and each of up to eight heaps a core would keep its own leftovers.
    mallopt(M_ARENA_MAX, 4);

    constexpr char appLibrary[] = "data/app.so";
    preloadDependencies(appLibrary);
    const SvProject project{.assets_path = "data/assets",
                            .icu_data_path = "data/icudtl.dat",
                            .app_library_path = appLibrary,
                            .argument_count = argc - 1,
                            .arguments = argv + 1};
    SvViewController* controller = sv_view_controller_create(1920, 1080, &project);
    if (!controller)
        return 1;
    int exitCode = 0;
    if (!sv_view_controller_handed_over(controller)) {
        RegisterRunnerPlugins(sv_view_controller_engine(controller));
        exitCode = sv_view_controller_run(controller, "Starvale");
    }
    sv_view_controller_destroy(controller);
    return exitCode;
}
