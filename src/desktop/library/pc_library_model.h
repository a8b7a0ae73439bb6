/*
 * Two models for QML: one browses the images or the films by category, the other shows one picture
 * at a time. The route fixes at construction whether the library model deals in films, and its
 * list stays empty until `start` fills it. The viewer keeps the list that its route brings, so a
 * later change of category or library does not alter what it steps through.
 */
#pragma once

#include "desktop/library/pc_media_list.h"
#include "desktop/shell/pc_view_model.h"

namespace sv {

/// The image library or the film library.
class PcLibraryModel : public PcViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool video MEMBER video_ CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY changed)
    /// Each has a "key" and a "label", which ends in its count.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY changed)
    Q_PROPERTY(sv::PcMediaList* items READ items CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    PcLibraryModel(ScreenContext context, PcLibraryViewRoute route)
        : PcViewModel(std::move(context)), video_(route.video) {}

    bool isLoaded() const;
    QVariantList categories() const;
    const QString& category() const { return category_; }
    void setCategory(const QString& category);
    PcMediaList* items() { return &items_; }
    QString emptyText() const;

    Q_INVOKABLE void openItem(int index);

private:
    void start() override;
    void refill();
    QList<PcMediaItem> itemsOf(const QString& category) const;

    bool video_;
    QString category_ = "all";
    // The address stays the same for the model's whole life, which is why the `items` property can
    // be CONSTANT. New contents reach the views through the list's own reset.
    PcMediaList items_{this};
};

struct PcImageViewerRoute {
    static constexpr auto name = "pc-image-viewer";

    // QList shares its data until one side writes, so handing over a long list does not copy its
    // items.
    QList<PcMediaItem> items;
    int index = 0;
};

class PcImageViewerModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    Q_PROPERTY(QString position READ position NOTIFY changed)

public:
    PcImageViewerModel(ScreenContext context, PcImageViewerRoute route)
        : ScreenModel(std::move(context)), items_(std::move(route.items)), index_(route.index) {}

    // `value` gives a default item for an index outside the list, so the title is then empty.
    QString title() const { return items_.value(index_).title; }
    QString path() const { return items_.value(index_).path; }
    // Counts from one: index 0 of 12 items reads "1 / 12".
    QString position() const { return QString("%1 / %2").arg(index_ + 1).arg(items_.size()); }

    /// By -1 or 1; the ends wrap around.
    Q_INVOKABLE void step(int by);

private:
    QList<PcMediaItem> items_;
    qsizetype index_;
};

} // namespace sv
