/*
 * Decides how a requested image is shown: not at all, or with a crop, a label and a list of
 * sources. The reference is resolved to its published image, and the media id then leads to the
 * hidden flag, crop and title.
 */
#include "cloud/content/image_plan.h"

#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"

#include <algorithm>

namespace sv {
namespace {

std::optional<Alignment> focalPoint(const Json& crop) {
    const auto x = numberAt(crop, "x");
    const auto y = numberAt(crop, "y");
    if (!x || !y)
        return std::nullopt;
    // Maps percent to the scale from -1 to 1, clamped first: 25 gives -0.5, 50 gives 0 and 130
    // gives 1.
    const auto fromPercent = [](double percent) { return std::clamp(percent, 0.0, 100.0) / 50 - 1; };
    return Alignment{fromPercent(*x), fromPercent(*y)};
}

/// A hand-tuned crop was chosen for the packaged picture, and says nothing about its replacement.
Alignment coverAlignment(const AssetIndex& assets, const ImageRequest& request, const QString& resolved) {
    if (!isHttpsAddress(resolved))
        return glamFaceAlignment(assets, resolved, request.alignment);
    return isAssetPath(request.reference) ? Alignment{request.alignment.x, -1}
                                          : coverTopAlignment(request.alignment);
}

} // namespace

ImagePlan contentImage(const PublishedContent& content, const AssetIndex& assets,
                       const ImageRequest& request) {
    const QString resolved = content.landingImage(request.reference);
    QString id = content.mediaId(request.reference);
    if (id.isEmpty())
        id = content.mediaId(resolved);
    if (content.hidden(id))
        return {.hidden = true};

    const Json& crop = valueAt(content.entry(id), "crop");
    // A crop object turns `cover` on even if its coordinates are unusable; the alignment is then
    // computed as if there were no crop.
    ImagePlan plan{.cover = request.cover || crop.is_object(),
                   .label = content.text(id, "title", request.label)};
    plan.alignment =
        focalPoint(crop).value_or(plan.cover ? coverAlignment(assets, request, resolved) : request.alignment);

    const bool published = isHttpsAddress(resolved);
    if (published)
        plan.candidates << resolved;
    // The packaged original follows the published address as a fallback. Without a published
    // address it is the only candidate, whatever `allowOriginalFallback` says.
    if (const QString original = content.original(resolved);
        isAssetPath(original) && (request.allowOriginalFallback || !published))
        plan.candidates << original;
    return plan;
}

} // namespace sv
