/*
 * Keeps the manifest in force and answers questions about it, with the caller's own value as the
 * fallback. A manifest comes in through reload or applyManifest, and both end in adopt, which
 * takes only a higher revision and then emits changed. Asset paths are turned into an id and a
 * slot by publishedAssetTable and then go through media. That method notes each address it gives
 * out in origins_, from which mediaId and original later find the way back.
 */
#include "cloud/content/published_content.h"

#include "base/async/background.h"
#include "cloud/api/cloud_api.h"
#include "cloud/content/published_assets.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

namespace sv {
namespace {

constexpr HttpLimits manifestLimits{.connect = 8s, .answer = 8s, .silence = 8s, .bytes = 512'000};

// Decides whether a record may fill the slot. The strictness depends on the id: lookbook uploads
// are checked as a video or an image, "idol." entries accept only the two picture slots, and other
// ids need no more than a media path as "url".
bool fitsSlot(const QString& id, const QString& slot, const Json& record) {
    if (isLookbookUpload(id))
        return isValidMedia(record, slot == u"video" ? "video" : "image");
    if (id.startsWith(u"idol."))
        return (slot == u"image" || slot == u"thumbnail") && isValidMedia(record, "image");
    return isMediaPath(textAt(record, "url"));
}

} // namespace

PublishedContent::PublishedContent(std::shared_ptr<CloudApi> api) : api_(std::move(api)) {}

Task<> PublishedContent::reload() {
    if (busy_ || !api_->configured())
        co_return;
    // Keeps the object alive while the coroutine is suspended. It is declared before the guard and
    // so destroyed after it, which means busy_ is reset while the object still exists.
    const auto self = keepAlive();
    busy_ = true;
    const auto idle = qScopeGuard([this] { busy_ = false; });
    try {
        const HttpResponse answer =
            co_await api_->http()->send({.url = api_->uri("/v1/content"), .limits = manifestLimits});
        // The lambda may refer to answer because it lives in the coroutine's frame until the
        // background work is done. Any other status leaves the manifest as it is.
        if (answer.status == 200)
            adopt(co_await inBackground(
                [&answer] { return Manifest::fromJson(parseJson(answer.body).value_or(Json())); }));
    } catch (const Failure&) {
        // The packaged art and the last manifest are good enough until the next reload.
    }
}

bool PublishedContent::applyManifest(const Json& json) {
    return adopt(Manifest::fromJson(json));
}

bool PublishedContent::adopt(std::optional<Manifest> manifest) {
    // With revision 7 in force, 6 and 7 are turned down and 8 is adopted, so fetching the same
    // manifest again emits nothing.
    if (!manifest || manifest->revision <= manifest_.revision)
        return false;
    // Stored before the signal, so that slots which query at once see the new manifest.
    manifest_ = std::move(*manifest);
    emit changed();
    return true;
}

const Json& PublishedContent::entry(const QString& id) const {
    static const Json none = Json::object();
    const auto found = manifest_.entries.constFind(id);
    // mediaId gives an empty id for an unknown asset, so an empty id must not find a record even
    // if the manifest has one under that key.
    return found == manifest_.entries.cend() || id.isEmpty() ? none : *found;
}

bool PublishedContent::hidden(const QString& id) const {
    return isTrueAt(entry(id), "hidden");
}

QString PublishedContent::text(const QString& id, std::string_view field, const QString& fallback) const {
    const QString published = textAt(entry(id), field);
    return published.isEmpty() ? fallback : published;
}

double PublishedContent::duration(const QString& id, double fallback) const {
    // A missing duration counts as 0, and like a negative or infinite one it gives the fallback.
    const double seconds = numberAt(valueAt(entry(id), "video"), "duration").value_or(0);
    return std::isfinite(seconds) && seconds > 0 ? seconds : fallback;
}

QString PublishedContent::media(const QString& id, const QString& slot, const QString& fallback) const {
    const Json& record = valueAt(entry(id), slot.toStdString());
    if (!fitsSlot(id, slot, record) || !api_->configured())
        return fallback;
    const QString address = api_->uri(textAt(record, "url")).toString();
    // Entries are not removed when a new manifest is adopted, so addresses handed out earlier can
    // still be traced. If two ids give the same address, the later call wins.
    origins_.insert(address, {id, fallback});
    return address;
}

QString PublishedContent::mediaId(const QString& value) const {
    const auto origin = origins_.constFind(value);
    return origin != origins_.cend() ? origin->id : publishedAssetTable().value(value).id;
}

QString PublishedContent::original(const QString& address) const {
    const auto origin = origins_.constFind(address);
    return origin != origins_.cend() ? origin->fallback : address;
}

QString PublishedContent::publicAsset(const QString& path) const {
    const PublishedSlot row = publishedAssetTable().value(path);
    return row.id.isEmpty() ? path : media(row.id, row.slot, path);
}

QString PublishedContent::landingImage(const QString& path) const {
    // Matches one small letter and digits over the whole path. A portrait with the code "b7" is
    // looked up as "staff.b7" although the table has no row for it.
    static const QRegularExpression staff(R"(\Aassets/images/faculty-([a-z][0-9]+)-pro-v2\.webp\z)");
    const auto portrait = staff.match(path);
    return portrait.hasMatch() ? media("staff." + portrait.captured(1), "image", path) : publicAsset(path);
}

QStringList PublishedContent::orderedIds(const QStringList& ids) const {
    return ordered(ids, [](const QString& id) { return id; });
}

QStringList PublishedContent::orderedAssets(const QStringList& paths) const {
    return ordered(paths, [this](const QString& path) { return mediaId(path); });
}

QStringList PublishedContent::ordered(const QStringList& values,
                                      const std::function<QString(const QString&)>& idOf) const {
    // Each value sorts by its published order, or its position if it has none, and then by
    // position to settle ties. If the third of a, b, c has order 0.5, the keys are 0, 1 and 0.5,
    // and the result is a, c, b.
    QHash<QString, std::pair<double, qsizetype>> keys;
    for (qsizetype position = 0; position < values.size(); ++position) {
        const auto order = numberAt(entry(idOf(values[position])), "order");
        keys.insert(values[position], {order.value_or(double(position)), position});
    }
    QStringList shown = values;
    shown.removeIf([&](const QString& value) { return hidden(idOf(value)); });
    std::sort(shown.begin(), shown.end(),
              [&](const QString& a, const QString& b) { return keys[a] < keys[b]; });
    return shown;
}

bool PublishedContent::isMediaAddress(const QString& text) const {
    // path() drops host, query and fragment, so these count only in the comparison of the rebuilt
    // address with the text.
    const QString path = QUrl(text).path();
    return api_->configured() && isMediaPath(path) && api_->uri(path).toString() == text;
}

} // namespace sv
