#pragma once

#include "ui/video/view/video_feed.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace sv {

/// Shows a player's picture, filling the item and cropped to its shape.
///
/// The console shows three clips six times at once. A VideoOutput would give each view a graphics context of
/// its own, which is slow to make, and a full-sized upload of every picture. Here a worker converts each
/// picture at the full size, a half or a quarter, whichever is the least that covers the view, and the
/// pictures of all views are drawn together, at most 30 times a second. A hidden view keeps and converts
/// nothing; one that is shown converts at once, so that a cut never shows an old picture.
class PtzPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(sv::VideoPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
    /// How many times its size the item is shown at, so that a zoomed picture stays sharp.
    Q_PROPERTY(double detail MEMBER detail_ WRITE setDetail NOTIFY detailChanged)
    /// Whether a picture is there to draw.
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)

public:
    explicit PtzPicture(QQuickItem* parent = nullptr);
    ~PtzPicture() override;

    VideoPlayer* player() const { return player_; }
    void setPlayer(VideoPlayer* player);
    void setDetail(double detail);
    bool isReady() const { return !shown_.isNull(); }

signals:
    void playerChanged();
    void detailChanged();
    void readyChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QSize pixels() const;
    bool wanted() const { return player_ && isVisible() && !pixels().isEmpty(); }
    /// Converts the latest picture on a worker, or notes that one waits.
    void convertLater();
    void convertNow();
    void show(const QImage& image);

    QPointer<VideoPlayer> player_;
    double detail_ = 1;
    QImage shown_;
    bool converting_ = false;
    bool waiting_ = false;
    bool changed_ = false;
};

} // namespace sv
