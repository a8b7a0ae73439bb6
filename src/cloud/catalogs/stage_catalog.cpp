/*
 * Merges packaged stage images with what is published for them. An entry starts from its packaged
 * title and files, takes published values over them, and is dropped if no picture results. Scene
 * lookup searches the merged looks and heroes together. The random pick is separate: it draws from
 * the packaged archive paths alone, and the caller keeps its state between calls.
 */
#include "cloud/catalogs/stage_catalog.h"

#include "cloud/catalogs/media_exploration.h"
#include "cloud/catalogs/stage_assets.h"
#include "cloud/content/numbering.h"
#include "cloud/content/published_content.h"

#include <QRandomGenerator>

namespace sv {
namespace {

// Looks among the templates first, then in the archive. "idol.archive-12" gets the title "LOOK
// 12". For an unknown id `indexOf` gives -1, for which `value` returns an empty path, so the entry
// is "NEW LOOK" without pictures.
IdolStageEntry packagedEntry(const QString& id) {
    if (const auto index = fashionImageTemplateIds().indexOf(id); index >= 0) {
        const FashionImageTemplate& look = fashionImageTemplates()[index];
        return {id, look.title, look.image, look.image, look.thumbnail};
    }
    const QString asset = idolArchiveAssets().value(idolArchiveIds().indexOf(id));
    return {id, asset.isEmpty() ? "NEW LOOK" : "LOOK " + id.section(u'-', -1), asset, asset, asset};
}

} // namespace

bool IdolStageEntry::isUpload() const {
    return isIdolUpload(id);
}

QList<IdolStageEntry> idolStageEntries(const PublishedContent& content, const AssetIndex& assets) {
    QList<IdolStageEntry> entries;
    for (const QString& id : content.orderedIds(content.idolOrder())) {
        IdolStageEntry entry = packagedEntry(id);
        entry.title = content.text(id, "title", entry.title);
        entry.image = content.media(id, "image", entry.fallback);
        const QString thumbnail = content.media(id, "thumbnail", entry.thumbnail);
        // The packaged thumbnail shows the old picture, so a replacement serves as its own thumbnail.
        entry.thumbnail = isHttpsAddress(thumbnail) || !isHttpsAddress(entry.image) ? thumbnail : entry.image;
        // Drops ids that have neither a packaged nor a published picture.
        if (!entry.image.isEmpty())
            entries << entry;
    }
    return uniquePublicMedia(assets, entries, &IdolStageEntry::image);
}

QList<IdolStageEntry> idolStageHeroes(const PublishedContent& content) {
    QList<IdolStageEntry> heroes;
    for (int index = 0; const char* title : {"FRESH POP", "DANCE CREW"}) {
        // The index is read here before it is raised below: the first hero takes asset 0 but is
        // numbered 1.
        const QString& asset = idolHeroAssets()[index];
        const QString id = "idol.hero-" + twoDigits(++index);
        if (!content.hidden(id))
            heroes.append(
                {id, content.text(id, "title", title), content.media(id, "image", asset), asset, {}});
    }
    return heroes;
}

std::optional<IdolStageEntry> idolStageScene(const PublishedContent& content, const AssetIndex& assets,
                                             const QString& imageRef) {
    // The heroes are scenes as well: the landing page offers them beside the looks.
    QList<IdolStageEntry> matching;
    // An entry counts once even if its picture and its fallback are the same. Two entries with
    // that picture make the scene ambiguous, which gives nullopt.
    for (const IdolStageEntry& entry : idolStageEntries(content, assets) + idolStageHeroes(content))
        if (entry.image == imageRef || entry.fallback == imageRef)
            matching << entry;
    return matching.size() == 1 ? std::optional(matching.first()) : std::nullopt;
}

IdolEntrySelection chooseIdolEntry(QStringList seen, const QString& last, qint64 cycle) {
    const QStringList& pool = idolArchiveAssets();
    // Foreign paths and duplicates must go first: the size check below takes `seen` for a set of
    // archive images.
    seen.removeIf([&](const QString& path) { return !pool.contains(path); });
    seen.removeDuplicates();
    // With all 79 seen, a new cycle starts. If `last` is in the archive, 78 candidates are left;
    // after the draw `seen` holds 1 and `remaining` is 78.
    if (seen.size() == pool.size()) {
        seen.clear();
        ++cycle;
    }

    QStringList candidates = pool;
    candidates.removeIf([&](const QString& path) { return seen.contains(path); });
    // Matters mostly at the start of a cycle, when `seen` no longer excludes `last`. A sole
    // candidate stays, because the draw needs at least one.
    if (candidates.size() > 1)
        candidates.removeOne(last);
    seen << candidates[QRandomGenerator::global()->bounded(candidates.size())];
    return {seen.last(), seen, cycle, pool.size() - seen.size()};
}

} // namespace sv
