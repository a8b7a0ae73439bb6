#pragma once

#include "cloud/content/asset_index.h"

#include <QSet>

#include <functional>

/// Browsing orders for galleries. `mediaOf` and `idOf` are functions of an item, or pointers to its members.
namespace sv {

/// What a built-in medium looks like, such as "appearance:dark-bangs" and "format:poster". Empty for any
/// other.
QStringList mediaTags(const QString& reference);

/// The positions of `references` in a fresh random order in which neighbours look different.
QList<qsizetype> mixedOrder(const QStringList& references);

/// Keeps the first item for each picture, however the picture is named.
template <typename T, typename MediaOf>
QList<T> uniquePublicMedia(const AssetIndex& assets, const QList<T>& items, MediaOf mediaOf) {
    QList<T> unique;
    QSet<QString> keys;
    for (const T& item : items) {
        const QString key = assets.publicMediaKey(std::invoke(mediaOf, item));
        if (!keys.contains(key))
            unique << item;
        keys << key;
    }
    return unique;
}

template <typename T, typename MediaOf>
QList<T> mixedMedia(const QList<T>& items, MediaOf mediaOf) {
    QStringList references;
    for (const T& item : items)
        references << std::invoke(mediaOf, item);
    QList<T> mixed;
    for (const qsizetype position : mixedOrder(references))
        mixed << items[position];
    return mixed;
}

/// A mixed order that holds still under the member's eyes while new media arrive.
template <typename T>
class MediaExploration {
public:
    using Reader = std::function<QString(const T&)>;

    MediaExploration(const AssetIndex& assets, const QList<T>& items, Reader idOf, Reader mediaOf)
        : assets_(&assets),
          idOf_(std::move(idOf)),
          mediaOf_(std::move(mediaOf)),
          order_(mixedMedia(items, mediaOf_)) {}

    const QList<T>& order() const { return order_; }

    /// Appends the items whose id and medium are both new. Nothing is moved, changed or removed.
    void reconcile(QList<T> items) {
        QSet<QString> ids;
        QSet<QString> keys;
        for (const T& item : std::as_const(order_)) {
            ids << idOf_(item);
            keys << keyOf(item);
        }
        items.removeIf(
            [&](const T& item) { return ids.contains(idOf_(item)) || keys.contains(keyOf(item)); });
        order_ << mixedMedia(uniquePublicMedia(*assets_, items, mediaOf_), mediaOf_);
    }

private:
    QString keyOf(const T& item) const { return assets_->publicMediaKey(mediaOf_(item)); }

    const AssetIndex* assets_;
    Reader idOf_;
    Reader mediaOf_;
    QList<T> order_;
};

} // namespace sv
