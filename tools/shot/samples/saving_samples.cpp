/*
 * Shows the temporary results page over a vault that the sample builds on the app's own clock,
 * adds to the session's services and fills before the page opens.
 */
#include "cloud/api/cloud_api.h"
#include "cloud/vault/temporary_result_vault.h"
#include "routes/saving_routes.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

const Sample temporaryResults("temporary-results-filled", [](test::RunningApp& app) {
    const auto vault = std::make_shared<TemporaryResultVault>(
        app.session().services().find<CorvelStore>(), "sample", [] { return QString("sample"); }, nullptr,
        app.machine.clock);
    app.session().services().add(vault);
    for (const char* kind : {"image", "video", "image"}) {
        test::await(vault->registerResult(CloudApi::requestId(), kind));
        // Spaces the results out: when the page opens they are 141, 94 and 47 minutes old.
        app.advance(47min);
    }
    app.navigator().open(TemporaryResultsRoute{});
});

} // namespace
} // namespace sv::shot
