#pragma once

#include "base/async/task_owner.h"
#include "desktop/library/media_scan.h"

#include <QStringList>

namespace sv {

/// The sample pictures and films that lie in "media" folders on this computer. Scanned once a run.
class PcMediaLibrary : public TaskOwner {
    Q_OBJECT

public:
    /// For each kind of file, the first of `roots` that has "media/<kind>" wins.
    explicit PcMediaLibrary(QStringList roots) : roots_(std::move(roots)) {}

    /// Returns at once while another load runs, and after it. Never fails.
    Task<> load();
    bool isLoaded() const { return loaded_; }

    /// Empty when there is none.
    const QString& imageFolder() const { return content_.imageFolder; }
    /// The items of one category, or of "all".
    QList<PcMediaItem> imagesOf(const QString& category) const;
    QList<PcMediaItem> videosOf(const QString& category) const;

signals:
    void changed();

private:
    struct Content {
        QString imageFolder;
        QList<PcMediaItem> images;
        QList<PcMediaItem> videos;
    };

    static Content scan(const QStringList& roots);

    QStringList roots_;
    Content content_;
    bool started_ = false;
    bool loaded_ = false;
};

} // namespace sv
