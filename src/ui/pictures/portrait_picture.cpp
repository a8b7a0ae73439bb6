/*
 * Loads a portrait's bytes from a file or the public studio source, asks for its reviewed frame,
 * and shows the picture cropped to it. Each change of request raises the generation, so a slower,
 * older load finds itself outdated and leaves the item alone.
 */
#include "ui/pictures/portrait_picture.h"

#include "base/async/background.h"
#include "base/files.h"
#include "cloud/content/public_studio_source.h"

#include <QPointer>

namespace sv {

void PortraitPicture::componentComplete() {
    PictureItem::componentComplete();
    connect(this, &PortraitPicture::requestChanged, this, &PortraitPicture::restart);
    connect(this, &PictureItem::statusChanged, this, &PortraitPicture::applyFrame);
    restart();
}

void PortraitPicture::restart() {
    frame_.reset();
    showNothing(Status::Loading);
    services().get<PortraitFrames>().launch(load(this, ++generation_));
}

Task<> PortraitPicture::load(QPointer<PortraitPicture> item, int generation) {
    // The item may be destroyed during any wait, so it is touched afterwards only through this
    // check, which also turns away superseded loads.
    const auto isCurrent = [&] { return item && item->generation_ == generation; };
    const auto frames = item->services().find<PortraitFrames>();
    try {
        QByteArray bytes;
        if (item->file_.isEmpty())
            bytes = (co_await loadPublicStudioSource(item->services(), item->imageRef_)).bytes;
        else
            bytes = co_await inBackground([file = item->file_] { return readFile(file); });
        const auto frame = co_await frames->reviewedPortraitFrame(bytes);
        if (isCurrent()) {
            // The frame is set before show, so that applyFrame finds it when the status changes.
            item->frame_ = frame;
            item->show({{.kind = PictureSource::Kind::Bytes, .bytes = bytes}});
        }
    } catch (const Failure& failure) {
        if (isCurrent())
            item->showNothing(Status::Failed, failure.message());
    }
}

void PortraitPicture::applyFrame() {
    // isReviewed also compares sizes, so a frame made for other dimensions is ignored and the
    // whole picture shows.
    arrange(PictureFit::Contain, {},
            isReviewed() && !frame_->crop.isEmpty() ? frame_->crop : QRectF(0, 0, 1, 1));
}

} // namespace sv
