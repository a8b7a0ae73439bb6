#include "camera/console/wall/ptz_picture.h"

#include "base/async/task.h"
#include "camera/console/wall/rgb_picture.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <QTimer>

#include <set>

namespace sv {
namespace {

/// Converting is quick and comes in a steady stream, so it has workers of its own.
QThreadPool& converters() {
    struct Pool : QThreadPool {
        Pool() { setMaxThreadCount(2); }
    };
    static Pool pool;
    return pool;
}

/// Gathers the views whose picture has changed and has them drawn together, at most once a pace. The clips
/// run at 24 to 30 pictures a second, so none is skipped, and the window is not drawn once for each clip.
class Pacer {
public:
    static Pacer& instance() {
        static Pacer pacer;
        return pacer;
    }

    void request(PtzPicture* picture) {
        waiting_.insert(picture);
        if (timer_.isActive())
            return;
        const qint64 since = drawn_.isValid() ? drawn_.elapsed() : pace;
        timer_.start(int(std::max<qint64>(0, pace - since)));
    }
    void forget(PtzPicture* picture) { waiting_.erase(picture); }

private:
    static constexpr qint64 pace = 33;

    Pacer() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            drawn_.start();
            for (PtzPicture* picture : std::exchange(waiting_, {}))
                picture->update();
        });
    }

    std::set<PtzPicture*> waiting_;
    QTimer timer_;
    QElapsedTimer drawn_;
};

} // namespace

PtzPicture::PtzPicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

PtzPicture::~PtzPicture() {
    Pacer::instance().forget(this);
}

void PtzPicture::setPlayer(VideoPlayer* player) {
    if (player_ == player)
        return;
    if (player_)
        player_->disconnect(this);
    player_ = player;
    // Its still shows until the first picture has been converted.
    show({});
    if (player) {
        connect(player, &VideoPlayer::pictureChanged, this, &PtzPicture::convertLater);
        convertLater();
    }
    emit playerChanged();
}

void PtzPicture::setDetail(double detail) {
    if (std::exchange(detail_, detail) == detail)
        return;
    convertLater();
    emit detailChanged();
}

QSize PtzPicture::pixels() const {
    const double scale = detail_ * (window() ? window()->effectiveDevicePixelRatio() : 1);
    return (size() * scale).toSize();
}

void PtzPicture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A hidden view keeps no picture: it converts afresh when it is shown.
    if (change == ItemVisibleHasChanged)
        data.boolValue ? convertNow() : show({});
}

void PtzPicture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        convertLater();
}

void PtzPicture::convertLater() {
    if (!wanted())
        return;
    if (std::exchange(converting_, true)) {
        waiting_ = true;
        return;
    }
    // The view may be gone when the picture is: it is asked on the UI thread alone.
    converters().start([self = QPointer(this), frame = player_->picture(), size = pixels()] {
        post([self, image = rgbPicture(frame, size)] {
            if (!self)
                return;
            self->converting_ = false;
            self->show(self->isVisible() ? image : QImage());
            if (std::exchange(self->waiting_, false))
                self->convertLater();
        });
    });
}

void PtzPicture::convertNow() {
    if (wanted()) {
        // What a worker is converting is older.
        waiting_ = converting_;
        show(rgbPicture(player_->picture(), pixels()));
        update();
    }
}

void PtzPicture::show(const QImage& image) {
    const bool wasReady = isReady();
    shown_ = player_ ? image : QImage();
    changed_ = true;
    Pacer::instance().request(this);
    if (wasReady != isReady())
        emit readyChanged();
}

QSGNode* PtzPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (shown_.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        changed_ = true;
    }
    if (std::exchange(changed_, false))
        node->setTexture(window()->createTextureFromImage(shown_, QQuickWindow::TextureIsOpaque));

    // Cropped to the item's shape around the middle.
    const QSizeF picture = shown_.size();
    const double across = std::min(picture.width(), picture.height() * width() / height());
    const double down = std::min(picture.height(), across * height() / width());
    node->setSourceRect(QRectF((picture.width() - across) / 2, (picture.height() - down) / 2, across, down));
    node->setRect(boundingRect());
    return node;
}

} // namespace sv
