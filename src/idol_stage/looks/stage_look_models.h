/*
 * View models for the stage look views, each built from a route that supplies its content and,
 * where a tap matters, the way to report it. The carousel and the rail own no entries: they ask
 * the route's callbacks at each read, so a view sees new content only when it reads again after
 * changed. The preview holds its entries in the route for its whole life. Beyond the route, the
 * only state kept here is the carousel's page and the preview's index.
 */
#pragma once

#include "routes/idol_routes.h"
#include "ui/navigation/screen_model.h"

#include <QVariantList>

// The stage look components. They show catalogue entries and hand the one that the member taps to their
// holder; they read and write nothing else.
namespace sv {

/// The rows that a view of entries shows: key, title, image (the thumbnail when there is one) and preview.
QVariantList stageEntryRows(const QList<IdolStageEntry>& entries);

// Shows the heroes as pages. The page is stored as given, without a range check; target brings any
// sum of page and step back into the list's range.
class IdolHeroCarouselModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList heroes READ heroes NOTIFY changed)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)

public:
    IdolHeroCarouselModel(ScreenContext context, IdolHeroCarouselRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    /// Empty unless there are exactly two heroes.
    QVariantList heroes() const;
    int page() const { return page_; }
    void setPage(int page);
    /// The page `step` away, wrapping round.
    Q_INVOKABLE int target(int step) const;
    Q_INVOKABLE void openHero(int index);

private:
    // A route without the callback counts as an empty list, so the callers need no check of their
    // own.
    QList<IdolStageEntry> list() const { return route_.heroes ? route_.heroes() : QList<IdolStageEntry>(); }

    IdolHeroCarouselRoute route_;
    int page_ = 0;
};

// A rail of entries with one of them marked. The marked id and the count come from the route's
// callbacks at each read, so neither can lag behind the list.
class IdolThumbnailRailModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(QString markedId READ markedId NOTIFY changed)
    Q_PROPERTY(QString count READ count NOTIFY changed)

public:
    IdolThumbnailRailModel(ScreenContext context, IdolThumbnailRailRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QVariantList entries() const { return stageEntryRows(list()); }
    QString markedId() const { return route_.markedId ? route_.markedId() : QString(); }
    // Counts the entries by calling the callback again: three entries give "3 LOOKS", and no
    // callback gives "0 LOOKS".
    QString count() const { return QString::number(list().size()) + " LOOKS"; }
    Q_INVOKABLE void openEntry(int index);

private:
    QList<IdolStageEntry> list() const { return route_.entries ? route_.entries() : QList<IdolStageEntry>(); }

    IdolThumbnailRailRoute route_;
};

// Steps through a fixed list of entries and finishes the route with the chosen one. The entries
// property is CONSTANT because nothing changes the route's list after construction.
class IdolLookPreviewModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY changed)
    Q_PROPERTY(QString position READ position NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)

public:
    // The index is read from the member route_, not from the parameter, which has been moved from
    // by then. This needs route_ to stay declared before index_.
    IdolLookPreviewModel(ScreenContext context, IdolLookPreviewRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)), index_(route_.index) {}

    QVariantList entries() const { return stageEntryRows(route_.entries); }
    int index() const { return index_; }
    void setIndex(int index);
    QString position() const {
        // The position is one-based: index 0 of four entries reads "1 / 4".
        return QString::number(index_ + 1) + " / " + QString::number(route_.entries.size());
    }
    QString title() const;
    Q_INVOKABLE void choose();

private:
    IdolLookPreviewRoute route_;
    int index_;
};

// Heading texts for a stage section. The eyebrow is a plain string and stays constant, while the
// other three are fetched through text() at each read and so are announced by changed.
class StageHeadingModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString eyebrow READ eyebrow CONSTANT)
    Q_PROPERTY(QString firstLine READ firstLine NOTIFY changed)
    Q_PROPERTY(QString secondLine READ secondLine NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)

public:
    StageHeadingModel(ScreenContext context, StageHeadingRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    const QString& eyebrow() const { return route_.eyebrow; }
    QString firstLine() const { return route_.firstLine.text(); }
    QString secondLine() const { return route_.secondLine.text(); }
    QString body() const { return route_.body.text(); }

private:
    StageHeadingRoute route_;
};

} // namespace sv
