/*
 * Chooses the picture sources that answer the current request and passes them, with a layout, to
 * the base item. A change of a property or of the published content runs the whole choice again
 * and ends in resolved. Pixels and bytes that a model holds come first, then stage addresses, then
 * absolute paths, and last what the published content plans for the reference.
 */
#include "ui/pictures/content_picture.h"

#include "cloud/content/asset_index.h"
#include "cloud/content/image_plan.h"
#include "cloud/content/published_content.h"

#include <QDir>

namespace sv {

using Kind = PictureSource::Kind;

void ContentPicture::componentComplete() {
    PictureItem::componentComplete();
    // Connected only once the item is complete, so the property values set during creation do not
    // each start a choice; the call below covers them together.
    connect(this, &ContentPicture::requestChanged, this, &ContentPicture::resolve);
    connect(&services().get<PublishedContent>(), &PublishedContent::changed, this, &ContentPicture::resolve);
    resolve();
}

void ContentPicture::resolve() {
    // Only a published plan sets other values, so this reset keeps an old hidden mark or title
    // from staying on a picture of another kind.
    hidden_ = false;
    title_ = label_;
    if (!image_.isNull())
        showOwn({.kind = Kind::Pixels, .pixels = image_});
    else if (!bytes_.isEmpty())
        showOwn({.kind = Kind::Bytes, .bytes = bytes_});
    else if (stage_ && !isAssetPath(reference_))
        showStageAddress();
    else if (QDir::isAbsolutePath(reference_))
        showOwn({Kind::File, reference_});
    else
        showPublished();
    emit resolved();
}

void ContentPicture::showOwn(PictureSource source) {
    arrange(fit_, {alignX_, alignY_});
    show({std::move(source)});
}

void ContentPicture::showStageAddress() {
    if (!services().get<PublishedContent>().isMediaAddress(reference_))
        return showNothing(Status::Failed, "Invalid public image reference");
    const Alignment given{alignX_, alignY_};
    arrange(fit_, fit_ == PictureFit::Cover ? coverTopAlignment(given) : given);
    show({{Kind::Stage, reference_}});
}

void ContentPicture::showPublished() {
    const ImagePlan plan = contentImage(
        services().get<PublishedContent>(), services().get<AssetIndex>(),
        {reference_, fit_ == PictureFit::Cover, {alignX_, alignY_}, label_, allowOriginalFallback_});
    hidden_ = plan.hidden;
    title_ = plan.label;
    if (plan.hidden)
        return showNothing(Status::Empty);
    if (plan.candidates.isEmpty())
        return showNothing(Status::Failed, reference_.isEmpty() ? "Thumbnail unavailable" : "Local image");

    // The plan's order is kept, since the base item moves on to a later source only when the one
    // before it has failed.
    QList<PictureSource> sources;
    for (const QString& candidate : plan.candidates)
        sources.append({isAssetPath(candidate) ? Kind::Asset : Kind::Address, candidate});
    arrange(plan.cover ? PictureFit::Cover : fit_, plan.alignment);
    show(std::move(sources));
}

} // namespace sv
