#pragma once

#include <QQuickItem>

namespace sv {

/// Lies over `target` in edit mode. It is solid only above labels that came from `pcTr`: a click there opens
/// the text editor in place of the control that carries the label, and every other click passes through.
class PcTextEditLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER target_)

public:
    explicit PcTextEditLayer(QQuickItem* parent = nullptr);

    bool contains(const QPointF& point) const override { return !textKeyAt(point).isEmpty(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString textKeyAt(const QPointF& point) const;

    QQuickItem* target_ = nullptr;
    QString pendingKey_;
    QPointF pressedAt_;
};

} // namespace sv
