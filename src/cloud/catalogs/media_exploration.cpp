/*
 * Orders gallery media so that similar pictures do not stand together. A table built on first use
 * gives known paths their tags; the order is then grown one item at a time, each being the one
 * least like the two before it. Media without tags cost nothing anywhere.
 */
#include "cloud/catalogs/media_exploration.h"

#include "cloud/catalogs/stage_assets.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace sv {
namespace {

// `numbers` count from 1, as the archive files do; 1 is subtracted for the list index. A number
// beyond the archive's size would read past its end.
struct ArchiveLook {
    QString appearance;
    QString format;
    QList<int> numbers;
};

QHash<QString, QStringList> makeTags() {
    const ArchiveLook looks[] = {
        {"dark-bangs", "poster", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24, 25, 26, 27, 28, 29}},
        {"long-blonde", "poster", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                   30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
        {"dark-long", "photo", {40, 42, 45, 46, 52, 53, 54, 56, 57}},
        {"dark-long", "poster", {48, 49, 51}},
        {"light-long", "poster", {41, 50, 59}},
        {"short-dark", "photo", {43}},
        {"dark-man", "photo", {44, 47, 55, 58, 63, 70}},
        {"dark-man", "poster", {61, 64, 67, 68, 69, 72, 73, 75, 76, 79}},
        {"light-man", "poster", {60, 62, 65, 66, 71, 74, 77, 78}},
    };
    QHash<QString, QStringList> tags;
    const auto add = [&](const QString& path, const QString& appearance, const QString& format) {
        // A path has one pair of tags; adding it again replaces the earlier pair.
        tags.insert(path, {"appearance:" + appearance, "format:" + format});
    };
    for (const ArchiveLook& look : looks) {
        for (const int number : look.numbers)
            add(idolArchiveAssets()[number - 1], look.appearance, look.format);
    }
    for (const FashionImageTemplate& look : fashionImageTemplates()) {
        // Relies on the appearance standing first and the format second. Templates with one tag or
        // none stay untagged.
        if (look.tags.size() == 2)
            add(look.image, look.tags[0], look.tags[1]);
    }
    add("assets/clips/editorial-motion-v4.mp4", "dark-street", "poster");
    return tags;
}

// The cost of placing two media `distance` apart. Sharing appearance and format costs 100 + 4 =
// 104 side by side, and 50 + 2 = 52 with one item between. A shared appearance two places back
// thus still outweighs a shared format next door.
int likeness(const QStringList& tags, const QStringList& others, int distance) {
    int penalty = 0;
    for (const QString& tag : tags) {
        if (others.contains(tag))
            penalty += (tag.startsWith(u"appearance:") ? 100
                        : tag.startsWith(u"outfit:")   ? 25
                                                       : 4) /
                       distance;
    }
    return penalty;
}

} // namespace

QStringList mediaTags(const QString& reference) {
    static const auto tags = makeTags();
    return tags.value(reference);
}

QList<qsizetype> mixedOrder(const QStringList& references) {
    QList<QStringList> tags;
    std::ranges::transform(references, std::back_inserter(tags), mediaTags);
    std::vector<qsizetype> waiting(references.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    // `min_element` takes the first of equal costs, so this shuffle decides the ties and makes
    // each order different.
    std::shuffle(waiting.begin(), waiting.end(), *QRandomGenerator::global());

    QList<qsizetype> order;
    const auto penalty = [&](qsizetype candidate) {
        int sum = 0;
        // The first pick has no predecessor and the second has one, so the bound on `order.size()`
        // keeps the index valid.
        for (int distance = 1; distance <= 2 && distance <= order.size(); ++distance)
            sum += likeness(tags[candidate], tags[order[order.size() - distance]], distance);
        return sum;
    };
    while (!waiting.empty()) {
        const auto best = std::ranges::min_element(waiting, {}, penalty);
        order << *best;
        waiting.erase(best);
    }
    return order;
}

} // namespace sv
