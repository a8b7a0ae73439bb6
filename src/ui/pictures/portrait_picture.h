#pragma once

#include "cloud/content/portrait_frames.h"
#include "ui/pictures/picture_item.h"

#include <QPointer>

namespace sv {

/// The item behind `PortraitPreview`: a portrait cropped to its reviewed frame, or whole when it has none.
class PortraitPicture : public PictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString file MEMBER file_ NOTIFY requestChanged)
    /// A stage image or a sample of the open studio, for when there is no `file`.
    Q_PROPERTY(QString imageRef MEMBER imageRef_ NOTIFY requestChanged)
    Q_PROPERTY(bool reviewed READ isReviewed NOTIFY statusChanged)

public:
    using PictureItem::PictureItem;

    bool isReviewed() const { return isReady() && frame_ && frame_->size == naturalSize(); }

signals:
    void requestChanged();

protected:
    void componentComplete() override;

private:
    static Task<> load(QPointer<PortraitPicture> item, int generation);
    void restart();
    void applyFrame();

    QString file_;
    QString imageRef_;
    std::optional<PortraitFrame> frame_;
    int generation_ = 0;
};

} // namespace sv
