/*
 * Shared entry points for the idol screens: finding the references that count at the moment, and
 * opening the studio or the cross-edit playlist from any screen. savedReferences() does the lookup
 * that openIdolStudio() builds on, and it neither awaits nor downloads anything.
 */
#include "idol_stage/landing/idol_entries.h"

#include "base/services.h"
#include "cloud/api/cloud_api.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "core/auth/member_auth.h"
#include "core/store/concept_references.h"
#include "core/store/corvel_store.h"
#include "creation/taste/taste_entry_controller.h"
#include "routes/camera_routes.h"
#include "routes/video_routes.h"
#include "ui/lookbook/multi_angle_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

Json savedReferences(const ScreenModel& screen) {
    std::optional<Json> pending;
    // For a guest pending stays unset, and the references come from the store's state alone.
    if (screen.isMember()) {
        const auto& auth = screen.service<MemberAuth>();
        const Services& services = screen.context()->services();
        // Lives only for this call, just to read the pending job. Its callback holds auth by
        // reference, which the screen's services own.
        TasteEntryController controller(TasteServices{.store = screen.sharedStore(),
                                                      .cloud = services.find<CloudApi>(),
                                                      .images = services.get<IdolStageSourceLoader>(),
                                                      .content = services.get<PublishedContent>(),
                                                      .assets = services.get<AssetIndex>()},
                                        screen.memberId(),
                                        [&auth] { return auth.member() ? auth.member()->id : QString(); });
        try {
            pending = controller.pending();
        } catch (const StateError&) {
            // The account is changing: this screen closes with it.
        }
    }
    // Also reached when the pending job could not be read, so the caller still gets the references
    // found without it.
    return conceptReferences(*screen.store().data(), pending.value_or(Json()));
}

void openIdolStudio(ScreenModel& screen) {
    const Json references = savedReferences(screen);
    PublicStudioRoute route;
    // With no reference the studio still opens, with the route's default imageRef.
    if (!references.empty())
        route.imageRef = textAt(references[0], "imageRef");
    screen.open(std::move(route));
}

void openIdolCrossEdit(ScreenModel& screen, const QString& title) {
    // The title given applies to this first film only; the multi-angle films follow it in the
    // playlist with their own.
    QList<VideoItem> items = {{.id = "crossedit-preview",
                               .title = title,
                               .preview = "assets/images/glam-crossedit-preview.mp4",
                               .poster = "assets/images/glam-crossedit-poster.jpg"}};
    items << glamMultiAngleItems();
    screen.open(VideoPlaylistRoute{.items = items});
}

} // namespace sv
