/*
 * Applies the input as a manifest of published content and, if it is accepted, checks the idol
 * order and each item's length and media addresses. A refused manifest ends the run early.
 */
#include "base/http/http_client.h"
#include "cloud/api/cloud_api.h"
#include "cloud/catalogs/stage_assets.h"
#include "cloud/content/published_content.h"
#include "fuzz/fuzz.h"

namespace sv::fuzz {

void feed(QByteArrayView input) {
    // Shared by all inputs, while the content is made anew for each, so no manifest leaves
    // anything behind for the next.
    static const auto api = std::make_shared<CloudApi>("https://service.test", nullptr, nullptr);
    const Json json = parseJson(input).value_or(Json());
    const auto content = std::make_shared<PublishedContent>(api);
    if (!content->applyManifest(json))
        return;

    QStringList order = content->idolOrder();
    // Returns how many entries it removed, so the size below counts distinct ids.
    require(order.removeDuplicates() == 0, "no image is offered twice");
    require(order.size() >= knownStageIds().size(), "no packaged image is lost");

    QStringList ids;
    for (const auto& item : objectAt(json, "items").items())
        ids << QString::fromStdString(item.key());
    for (const QString& id : content->orderedIds(ids)) {
        require(content->duration(id, 1) > 0, "a clip has a length");
        for (const char* slot : {"image", "thumbnail", "video"}) {
            const QString address = content->media(id, slot, {});
            require(address.isEmpty() || content->isMediaAddress(address),
                    "media come from the service alone");
        }
    }
}

} // namespace sv::fuzz
