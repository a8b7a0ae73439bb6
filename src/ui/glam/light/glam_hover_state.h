#pragma once

#include <QQuickItem>

namespace sv {

/// The timing of the glam kit's pointer effect. It owns an animation only while something moves.
class GlamHoverState : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active MEMBER active_ WRITE setActive NOTIFY moved)
    Q_PROPERTY(bool hovered MEMBER hovered_ WRITE setHovered)
    Q_PROPERTY(bool pressed MEMBER pressed_ WRITE setPressed)
    /// The scale at full hover.
    Q_PROPERTY(qreal lift MEMBER lift_ NOTIFY moved)
    Q_PROPERTY(qreal liftScale READ liftScale NOTIFY moved)
    Q_PROPERTY(qreal glow READ glow NOTIFY moved)
    /// How far the sheen band has come, eased; -1 while there is none.
    Q_PROPERTY(qreal sweep READ sweep NOTIFY moved)
    Q_PROPERTY(qreal twinkle READ twinkle NOTIFY moved)

public:
    using QQuickItem::QQuickItem;

    void setActive(bool active);
    void setHovered(bool hovered);
    void setPressed(bool pressed);

    qreal liftScale() const;
    qreal glow() const;
    qreal sweep() const;
    qreal twinkle() const { return twinkle_; }

    void advance(int milliseconds);

signals:
    void moved();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    class Ticker;

    void rest();
    bool isMoving() const;
    void updateTicker();

    bool active_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    qreal lift_ = 1.03;
    qreal hover_ = 0;
    qreal press_ = 0;
    qreal sweep_ = 1;
    qreal twinkle_ = 0;
    Ticker* ticker_ = nullptr;
};

} // namespace sv
