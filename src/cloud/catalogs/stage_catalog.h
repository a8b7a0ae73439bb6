#pragma once

#include <QStringList>

#include <optional>

namespace sv {

class AssetIndex;
class PublishedContent;

struct IdolStageEntry {
    QString id;
    QString title;
    /// What to show, and to load through `IdolStageSourceLoader`: an address or an asset.
    QString image;
    /// Empty for a member's upload.
    QString fallback;
    /// Empty for a hero.
    QString thumbnail;

    bool isUpload() const;
    bool operator==(const IdolStageEntry&) const = default;
};

/// The stage images as they are published now, each picture once.
QList<IdolStageEntry> idolStageEntries(const PublishedContent& content, const AssetIndex& assets);
QList<IdolStageEntry> idolStageHeroes(const PublishedContent& content);

/// The stage scene that `imageRef` names: the one look or hero whose picture or packaged asset it is. None
/// when no entry, or more than one, shows it; the service then knows no scene of it.
std::optional<IdolStageEntry> idolStageScene(const PublishedContent& content, const AssetIndex& assets,
                                             const QString& imageRef);

struct IdolEntrySelection {
    QString image;
    /// The archive images of this cycle so far, `image` last.
    QStringList seen;
    qint64 cycle = 0;
    qint64 remaining = 0;
};

/// A random archive image: each comes once in a cycle, and none twice in a row unless it is the last one
/// left.
IdolEntrySelection chooseIdolEntry(QStringList seen, const QString& last, qint64 cycle);

} // namespace sv
