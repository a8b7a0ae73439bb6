#pragma once

#include "base/async/single_flight.h"
#include "base/json.h"

#include <functional>
#include <memory>

namespace sv {

class BeautyApi;

/// Proves that `photo` is exactly the generated image that another studio handed over in `selection`, and
/// that it belongs to `owner`, and gives the service's record of it with the asset id to reuse. Fails with
/// a `StateError` whose message is a code: "source_missing", "owner_changed", "invalid_image" or
/// "source_mismatch". The owner is asked again after every wait.
Task<Json> linkMakeupImage(std::shared_ptr<BeautyApi> api, std::function<QString()> currentMember,
                           QString photo, QString owner, Json selection);

/// One link at a time: a second request while one runs joins it.
class MakeupImageLinker {
public:
    template <typename Job>
    Task<Json> connect(Job job) {
        return flight_.run("link", std::move(job));
    }

private:
    SingleFlight<Json> flight_;
};

} // namespace sv
