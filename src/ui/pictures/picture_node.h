#pragma once

#include <QImage>
#include <QRectF>
#include <QSGGeometryNode>

class QQuickWindow;

namespace sv {

/// Draws a picture inside a rounded box, in one pass and without a layer.
class PictureNode : public QSGGeometryNode {
public:
    PictureNode();

    void setImage(QQuickWindow& window, const QImage& image);
    /// Shows `crop`, in fractions of the image, in `target`, as far as that lies inside `box`.
    void place(const QRectF& crop, const QRectF& target, QSizeF box, double topRadius, double bottomRadius);

private:
    qint64 imageKey_ = 0;
};

} // namespace sv
