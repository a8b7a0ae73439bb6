/*
 * Builds a `BeautyApi` on the cloud service of a screen's context and closes it along with that
 * screen.
 */
#include "ui/clients/beauty_client.h"

#include "cloud/api/beauty_api.h"
#include "ui/navigation/screen_model.h"

namespace sv {

std::shared_ptr<BeautyApi> beautyClientFor(const ScreenModel& screen) {
    auto client = std::make_shared<BeautyApi>(screen.context()->services().find<CloudApi>());
    // A connection made after `closed` was emitted would miss it, so the client is closed at once.
    if (screen.isClosed())
        client->close();
    else
        QObject::connect(&screen, &ScreenModel::closed, &screen, [client] { client->close(); });
    return client;
}

} // namespace sv
