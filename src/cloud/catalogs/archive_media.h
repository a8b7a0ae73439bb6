#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace sv {

class PublishedContent;

/// A film of the archive. A plain value: one that a member has picked stays as it is, whatever is published
/// later.
struct ArchiveMedia {
    QString id;
    QString title;
    /// Empty when the video was replaced and no poster was published with it.
    QString poster;
    QString video;
    double seconds = 0;
    /// "magazine", "fresh-pop" or "metal".
    QString templateStyle;
    QString kind = "cover";
    bool hidden = false;

    /// The id of its published entry.
    QString contentId() const;
    /// This built-in film with what is published for it now.
    ArchiveMedia snapshot(const PublishedContent& content) const;

    bool operator==(const ArchiveMedia&) const = default;
};

/// The film templates as they ship.
const QList<ArchiveMedia>& builtInArchiveMedia();

/// Snapshots of those that are not hidden.
QList<ArchiveMedia> archiveMedia(const PublishedContent& content);
/// `id` may begin with "lookbook.".
std::optional<ArchiveMedia> archiveMediaById(const PublishedContent& content, const QString& id);

} // namespace sv
