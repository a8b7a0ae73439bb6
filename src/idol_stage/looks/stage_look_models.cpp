/*
 * Turns stage entries into rows for the views and answers taps on them. Rows keep the order of the
 * entries, since a tap comes back as a row index that openHero and openEntry look up in the list.
 * The carousel and the rail fetch that list anew on each call, whereas the preview works on the
 * one held in its route.
 */
#include "idol_stage/looks/stage_look_models.h"

#include <QVariantMap>

namespace sv {

QVariantList stageEntryRows(const QList<IdolStageEntry>& entries) {
    QVariantList rows;
    for (int i = 0; i < entries.size(); ++i) {
        const IdolStageEntry& entry = entries[i];
        // The number is one-based and padded to at least two digits: i = 0 gives "01" and i = 99
        // gives "100".
        rows << QVariantMap{{"key", entry.id},
                            {"title", entry.title},
                            {"image", entry.thumbnail.isEmpty() ? entry.image : entry.thumbnail},
                            {"preview", entry.image},
                            {"number", QString("%1").arg(i + 1, 2, 10, QChar('0'))}};
    }
    return rows;
}

QVariantList IdolHeroCarouselModel::heroes() const {
    const QList<IdolStageEntry> heroes = list();
    return heroes.size() == 2 ? stageEntryRows(heroes) : QVariantList();
}

void IdolHeroCarouselModel::setPage(int page) {
    // Stopping here for an unchanged page keeps a view that writes back what it has just read from
    // setting off changed again.
    if (page == page_)
        return;
    page_ = page;
    emit changed();
}

int IdolHeroCarouselModel::target(int step) const {
    const int count = int(list().size());
    // A remainder in C++ takes the sign of the dividend, so count is added before the second one:
    // with two heroes, page 0 and step -1 give -1, then 1. An empty list returns 0 before any
    // division.
    return count == 0 ? 0 : ((page_ + step) % count + count) % count;
}

void IdolHeroCarouselModel::openHero(int index) {
    // One copy serves both the range check and the lookup, because a second call of the callback
    // could return a shorter list.
    const QList<IdolStageEntry> heroes = list();
    if (index >= 0 && index < heroes.size() && route_.onOpen)
        route_.onOpen(heroes[index]);
}

void IdolThumbnailRailModel::openEntry(int index) {
    const QList<IdolStageEntry> entries = list();
    if (index >= 0 && index < entries.size() && route_.onOpen)
        route_.onOpen(entries[index]);
}

void IdolLookPreviewModel::setIndex(int index) {
    if (index < 0 || index >= route_.entries.size() || index == index_)
        return;
    index_ = index;
    emit changed();
}

QString IdolLookPreviewModel::title() const {
    return index_ >= 0 && index_ < route_.entries.size() ? route_.entries[index_].title : QString();
}

void IdolLookPreviewModel::choose() {
    // The first index comes from the route without a range check, so it is tested here and in
    // title as well as in setIndex.
    if (isMember() && index_ >= 0 && index_ < route_.entries.size())
        finish<IdolLookPreviewRoute>(route_.entries[index_]);
}

} // namespace sv
