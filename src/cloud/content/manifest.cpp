/*
 * Reduces a published manifest to the entries that count and one complete order of idols.
 * `fromJson` first takes in all records that are objects, then builds the order from them, and
 * last removes uploads that were not admitted. That removal reads the finished `idolOrder`, so it
 * cannot come earlier.
 */
#include "cloud/content/manifest.h"

#include "cloud/catalogs/stage_assets.h"

#include <QRegularExpression>
#include <QSet>

namespace sv {
namespace {

constexpr double longestUploadSeconds = 120;

bool isUuidAfter(QStringView prefix, const QString& text) {
    static const QRegularExpression uuid(
        QRegularExpression::anchoredPattern("[a-f0-9]{8}(-[a-f0-9]{4}){3}-[a-f0-9]{12}"));
    // The pattern is anchored at both ends, so a trailing character or an upper-case digit fails
    // the match.
    return text.startsWith(prefix) && uuid.match(text.mid(prefix.size())).hasMatch();
}

bool isAdmissibleClip(const QString& id, const Json& record) {
    const Json& video = valueAt(record, "video");
    const double seconds = numberAt(video, "duration").value_or(0);
    // A missing duration counts as 0 and is refused. Exactly 120 seconds still passes.
    return isUuidAfter(u"lookbook.upload-", id) && isValidMedia(video, "video") && seconds > 0 &&
           seconds <= longestUploadSeconds;
}

/// Templates that the operator has not placed lead the order; other known images that were left out close it.
QStringList idolOrderOf(const QStringList& listed, const QHash<QString, Json>& entries) {
    // With template t, known ids t, a and b, and the list [b], the result is t, b, a. Listed ids
    // that are neither known nor valid uploads are dropped.
    QStringList order = fashionImageTemplateIds();
    order.removeIf([&](const QString& id) { return listed.contains(id); });
    for (const QString& id : listed) {
        const bool upload =
            isUuidAfter(u"idol.upload-", id) && isValidMedia(valueAt(entries.value(id), "image"), "image");
        if (upload || knownStageIds().contains(id))
            order << id;
    }
    order << knownStageIds();
    // Keeps the first occurrence of each id, so the known ids appended above add only those not
    // yet placed.
    order.removeDuplicates();
    return order;
}

} // namespace

Manifest Manifest::packaged() {
    return {.revision = -1, .entries = {}, .idolOrder = knownStageIds()};
}

std::optional<Manifest> Manifest::fromJson(const Json& json) {
    const Json& items = valueAt(json, "items");
    Manifest manifest;
    manifest.revision = integerAt(json, "revision").value_or(-1);
    // -1 stands for the packaged state, so a missing or negative revision refuses the whole value,
    // while 0 is accepted.
    if (manifest.revision < 0 || !items.is_object())
        return std::nullopt;

    for (const auto& [id, record] : items.items()) {
        if (record.is_object())
            manifest.entries.insert(QString::fromStdString(id), record);
    }
    manifest.idolOrder = idolOrderOf(textsAt(json, "idolOrder"), manifest.entries);

    const QStringList lists = textsAt(json, "galleryOrder") + textsAt(json, "lookbookOrder");
    const QSet<QString> listedClips(lists.begin(), lists.end());
    // Entries that are no uploads stay as they are. Idol uploads need no check of their media
    // here, because `idolOrderOf` let only valid ones into the order.
    manifest.entries.removeIf([&](QHash<QString, Json>::iterator entry) {
        if (isLookbookUpload(entry.key()))
            return !listedClips.contains(entry.key()) || !isAdmissibleClip(entry.key(), entry.value());
        return isIdolUpload(entry.key()) && !manifest.idolOrder.contains(entry.key());
    });
    return manifest;
}

bool isMediaPath(const QString& path) {
    return isUuidAfter(u"/v1/content/media/", path);
}

bool isValidMedia(const Json& record, const QString& kind) {
    return textAt(record, "kind") == kind && isMediaPath(textAt(record, "url"));
}

bool isIdolUpload(const QString& id) {
    return id.startsWith(u"idol.upload-");
}

bool isLookbookUpload(const QString& id) {
    return id.startsWith(u"lookbook.upload-");
}

} // namespace sv
