/*
 * Takes one picture from a list of sources to the scene graph. Changes of source, layout or size
 * only schedule a polish; updatePolish then asks the loader, which answers from its cache or
 * through a coroutine. The outcome arrives in loaded or loadFailed, which set the status or move
 * on to the next source. At most one load is current, and its stop source ties it to the item.
 * Painting draws the current frame, which a timer advances.
 */
#include "ui/pictures/picture_item.h"

#include "ui/pictures/picture_node.h"
#include "ui/qml_engine.h"

#include <QQuickWindow>

#include <algorithm>

namespace sv {

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &PictureItem::shapeChanged, this, &PictureItem::invalidate);
}

PictureItem::~PictureItem() {
    // Without this a load still under way would reach into the destroyed item when it ends.
    stopLoad();
}

QString PictureItem::shown() const {
    return isReady() ? sources_[attempt_].name : QString();
}

double PictureItem::aspectRatio() const {
    return picture_ ? double(picture_->natural.width()) / picture_->natural.height() : 1;
}

QRectF PictureItem::pictureRect() const {
    // Only the cropped part is fitted. Without a picture the size is 0, and the empty rectangle
    // tells updatePaintNode to draw nothing.
    const QSizeF part(naturalSize().width() * crop_.width(), naturalSize().height() * crop_.height());
    return part.isEmpty() ? QRectF() : fittedRect(part, size(), fit_, alignment_);
}

void PictureItem::classBegin() {
    QQuickItem::classBegin();
    services_ = &servicesOf(*qmlEngine(this));
}

void PictureItem::show(QList<PictureSource> sources) {
    // Content changes often lead to the same list, which then neither reloads nor flickers. A list
    // that has failed is not tried again this way either.
    if (sources == sources_)
        return;
    stopLoad();
    sources_ = std::move(sources);
    attempt_ = 0;
    if (!gapless_)
        picture_.reset();
    setStatus(Status::Loading);
}

void PictureItem::showNothing(Status status, const QString& error) {
    stopLoad();
    sources_.clear();
    picture_.reset();
    setStatus(status, error);
}

void PictureItem::arrange(PictureFit::Value fit, Alignment alignment, const QRectF& crop) {
    fit_ = fit;
    alignment_ = alignment;
    crop_ = crop;
    invalidate();
}

PictureDemand PictureItem::demand() const {
    // A scaled canvas may enlarge the item. One that shrinks it is ignored: it may be an entrance animation.
    const double zoom = std::clamp(QLineF(mapToScene({0, 0}), mapToScene({1, 0})).length(), 1.0, 4.0);
    // The demand is for the whole picture: if half its width is to fill 200 pixels, the whole
    // needs 400.
    const QSizeF whole(width() / crop_.width(), height() / crop_.height());
    return PictureDemand::forBox(whole * zoom * window()->effectiveDevicePixelRatio(), fit_, cacheWidth_);
}

// Loading starts here because the item has its size by now, and a cached picture still makes this frame.
void PictureItem::updatePolish() {
    // One known side is enough to go on, since the other may depend on the aspect ratio of the
    // picture that is yet to load.
    if (load_ || sources_.isEmpty() || isFailed() || (width() <= 0 && height() <= 0))
        return;
    const PictureDemand wanted = demand();
    // A picture is kept while it is wide enough but less than twice as wide as needed: one of 400
    // pixels serves needs from 201 to 400. Outside that range it is loaded again and stays on the
    // screen meanwhile.
    if (isReady()) {
        const int have = picture_->frames.first().image.width();
        const int need = wanted.decodeSize(picture_->natural).width();
        if (need <= have && need * 2 > have)
            return;
    }
    const auto loader = PictureLoader::of(services());
    if (auto picture = loader->cached(sources_[attempt_], wanted))
        return loaded(std::move(picture));
    // Set before the launch, because the outcome clears it. In the other order a load that ended
    // at once would leave it set and block every later polish.
    const std::stop_token stop = load_.emplace().get_token();
    loader->launch(await(this, loader->load(sources_[attempt_], wanted, stop), stop));
}

// `item` exists for as long as nobody has asked to stop.
Task<> PictureItem::await(PictureItem* item, Task<PictureLoader::Picture> load, std::stop_token stop) {
    try {
        auto picture = co_await load;
        // Asked after the wait, since the item may have been destroyed or given other sources in
        // the meantime.
        if (!stop.stop_requested())
            item->loaded(std::move(picture));
    } catch (const Failure& failure) {
        if (!stop.stop_requested())
            item->loadFailed(failure.message());
    }
}

void PictureItem::stopLoad() {
    if (load_)
        load_->request_stop();
    load_.reset();
}

void PictureItem::loaded(PictureLoader::Picture picture) {
    load_.reset();
    picture_ = std::move(picture);
    setStatus(Status::Ready);
}

void PictureItem::loadFailed(const QString& error) {
    load_.reset();
    if (isReady())
        return; // Only a sharper copy has failed.
    if (attempt_ + 1 < sources_.size()) {
        // The status stays Loading, and the cleared load_ lets the next polish start on this
        // source.
        ++attempt_;
        return polish();
    }
    // A gapless item may still hold the picture of its former sources; it goes once the last new
    // source has failed.
    picture_.reset();
    setStatus(Status::Failed, error);
}

void PictureItem::setStatus(Status status, const QString& error) {
    status_ = status;
    error_ = error;
    // Reset before anything draws, since the new picture may have fewer frames than the old index.
    frame_ = 0;
    animate();
    invalidate();
    emit statusChanged();
}

void PictureItem::invalidate() {
    polish();
    update();
}

// An animation plays through once each time it comes into view and then holds its last frame, so that a page
// at rest draws nothing for it.
void PictureItem::animate() {
    // Starting the timer again replaces its interval, which gives each frame its own delay. The
    // last frame starts none.
    if (picture_ && frame_ + 1 < picture_->frames.size() && isVisible())
        animation_.start(int(picture_->frames[frame_].delay.count()), this);
    else
        animation_.stop();
}

void PictureItem::timerEvent(QTimerEvent*) {
    ++frame_;
    animate();
    update();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        invalidate();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        // Only an animation that had reached its last frame starts over; one hidden midway goes on
        // from where it stopped.
        if (isVisible() && picture_ && picture_->frames.size() > 1 && frame_ + 1 == picture_->frames.size()) {
            frame_ = 0;
            update();
        }
        animate();
    } else if (change == ItemDevicePixelRatioHasChanged) {
        polish();
    } else if (change == ItemSceneChange) {
        // The item may move to another window, and the old one must no longer trigger it. A
        // resized window can change the scale of the canvas while the item's own size stays the
        // same, so geometryChange would miss it.
        disconnect(windowResized_);
        if (data.window)
            windowResized_ = connect(data.window, &QWindow::widthChanged, this, &QQuickItem::polish);
    }
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF target = pictureRect();
    if (target.isEmpty() || size().isEmpty()) {
        // The scene graph leaves the old node to this method, so it is deleted here when null is
        // returned.
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
    const double top = circular_ ? width() : radius_;
    node->setImage(*window(), picture_->frames[frame_].image);
    node->place(crop_, target, size(), top, bottomRadius_ < 0 ? top : bottomRadius_);
    return node;
}

} // namespace sv
