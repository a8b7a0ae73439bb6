/*
 * Presents the library items to QML as a flat list with named roles. `setItems` replaces the whole
 * content at once, and `data` answers by role from the stored items.
 */
#include "desktop/library/pc_media_list.h"

namespace sv {
namespace {

// Starts at `Qt::UserRole`, below which Qt keeps the roles for itself.
enum Role { Path = Qt::UserRole, Title, Video, Thumbnail };

} // namespace

void PcMediaList::setItems(QList<PcMediaItem> items) {
    // Views drop their rows and read them anew, so the swap must stay between the two reset calls.
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
    emit countChanged();
}

int PcMediaList::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and rows have no children here.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant PcMediaList::data(const QModelIndex& index, int role) const {
    const PcMediaItem& item = items_.at(index.row());
    switch (role) {
    case Path:
        return item.path;
    case Title:
        return item.title;
    case Video:
        return item.video;
    case Thumbnail:
        return item.thumbnail;
    default:
        return {};
    }
}

QHash<int, QByteArray> PcMediaList::roleNames() const {
    return {{Path, "path"}, {Title, "title"}, {Video, "video"}, {Thumbnail, "thumbnail"}};
}

} // namespace sv
