/*
 * Registers the process-wide cloud services in the order of their dependencies: later steps look
 * up what earlier ones added, such as `HttpClient`. `Settings`, `Clock` and `Platform` come from
 * services registered before the call.
 */
#include "cloud/cloud_module.h"

#include "base/settings.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/member_token.h"
#include "cloud/content/content_services.h"
#include "core/auth/member_auth.h"
#include "platform/platform.h"
#include "platform/player/remote_videos.h"

namespace sv {

void addCloudServices(Services& services) {
    const Settings& settings = services.get<Settings>();
    services.make<HttpClient>(services.find<Clock>(), settings.caFile);
    services.make<CloudApi>(settings.baseUrl, services.find<HttpClient>(), services.find<Clock>());
    services.make<RemoteVideos>(services.find<HttpClient>(), services.get<Platform>().folders.temporary);
    addContentServices(services);
    services.make<MemberAuth>(services);
    // Comes last because it needs both `CloudApi` and `MemberAuth` to exist.
    installTokenProvider(services.get<CloudApi>(), services.find<MemberAuth>());
}

} // namespace sv
