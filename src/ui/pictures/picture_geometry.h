#pragma once

#include "cloud/content/alignment.h"

#include <QObject>
#include <QQmlEngine>
#include <QRectF>

namespace sv {

namespace PictureFit {
Q_NAMESPACE
QML_ELEMENT

enum Value { Cover, Contain, Fill, FitWidth, FitHeight };
Q_ENUM_NS(Value)
} // namespace PictureFit

/// The rectangle that the whole picture takes when it is fitted to `box`. It may reach beyond the box.
QRectF fittedRect(QSizeF picture, QSizeF box, PictureFit::Value fit, Alignment alignment);

/// The room that a picture has on the screen, in device pixels.
struct PictureDemand {
    QSize box;
    PictureFit::Value fit = PictureFit::Cover;
    /// Decodes no wider than this; 0 sets no limit.
    int widthLimit = 0;

    /// Rounds the box up to a few steps, so that similar tiles share a picture and a resize seldom decodes
    /// anew.
    static PictureDemand forBox(QSizeF pixels, PictureFit::Value fit, int widthLimit);

    /// The size at which a picture of `natural` size is decoded; never larger than that.
    QSize decodeSize(QSize natural) const;
};

} // namespace sv
