#pragma once

#include "base/async/single_flight.h"
#include "base/async/task_owner.h"
#include "base/services.h"
#include "ui/pictures/picture_decoder.h"

#include <QCache>

#include <stop_token>

namespace sv {

/// Where a picture comes from.
struct PictureSource {
    enum class Kind { Asset, File, Address, Stage, Bytes, Pixels };

    Kind kind;
    /// The asset, file or address.
    QString name = {};
    QByteArray bytes = {};
    QImage pixels = {};

    /// Cheap: data counts as equal only when it is shared.
    bool operator==(const PictureSource& other) const;
};

/// Reads, fetches and decodes pictures off the UI thread, and keeps the recent ones. One for the process.
class PictureLoader : public TaskOwner {
public:
    using Picture = std::shared_ptr<const DecodedPicture>;

    explicit PictureLoader(Services& services) : services_(services) {}

    /// The loader of `services`, made on first use.
    static std::shared_ptr<PictureLoader> of(Services& services);

    /// Null unless the picture can be shown in this very frame.
    Picture cached(const PictureSource& source, const PictureDemand& demand);

    /// A load that is stopped while it waits for its turn ends with `Cancelled`.
    Task<Picture> load(PictureSource source, PictureDemand demand, std::stop_token stop);

private:
    Task<QByteArray> fetch(QString address);
    Task<QByteArray> download(QString address);
    Task<Picture> decode(std::function<DecodedPicture()> work, QString key, std::stop_token stop);

    Services& services_;
    QCache<QString, Picture> pictures_{192 * 1024 * 1024};
    QCache<QString, QByteArray> downloads_{48 * 1024 * 1024};
    SingleFlight<QByteArray> flights_;
    SingleFlight<Picture> decodes_;
};

} // namespace sv
