#include "engine/engine.h"
#include "engine/runner_plugins.h"

int main(int argc, char** argv) {
    const SvProject project{.assets_path = "data/assets",
                            .icu_data_path = "data/icudtl.dat",
                            .app_library_path = "data/app.so",
                            .argument_count = argc - 1,
                            .arguments = argv + 1};
    SvViewController* controller = sv_view_controller_create(1920, 1080, &project);
    if (!controller)
        return 1;
    RegisterRunnerPlugins(sv_view_controller_engine(controller));
    const int exitCode = sv_view_controller_run(controller, "Starvale");
    sv_view_controller_destroy(controller);
    return exitCode;
}
