#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QVariantAnimation>

#include <memory>

namespace sv {

namespace hover_kind {
Q_NAMESPACE
QML_NAMED_ELEMENT(CorvelHoverKind)

enum class CorvelHoverKind { Action, Card };
Q_ENUM_NS(CorvelHoverKind)
} // namespace hover_kind

using hover_kind::CorvelHoverKind;

/// The rules and clocks of one hover effect, which covers the subtree of its parent item.
///
/// An effect directly inside one of its own kind stands down, and an effect rests while one inside it is
/// wanted. Animations are made when they start and dropped when they end.
class HoverState : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(sv::hover_kind::CorvelHoverKind kind MEMBER kind_ NOTIFY configured)
    Q_PROPERTY(bool active MEMBER active_ NOTIFY configured)
    Q_PROPERTY(bool reserveSpace MEMBER reserveSpace_ NOTIFY configured)
    Q_PROPERTY(bool hovered MEMBER hovered_ NOTIFY pointerChanged)
    Q_PROPERTY(bool pressed MEMBER pressed_ NOTIFY pointerChanged)
    /// The box around the control measures its size × `reserveFactor` + `reserveMargin`.
    Q_PROPERTY(qreal reserveFactor READ reserveFactor NOTIFY scopeChanged)
    Q_PROPERTY(qreal reserveMargin READ reserveMargin NOTIFY scopeChanged)
    Q_PROPERTY(qreal lift READ lift NOTIFY liftChanged)
    Q_PROPERTY(qreal liftScale READ liftScale NOTIFY liftChanged)
    Q_PROPERTY(qreal glow READ glow NOTIFY liftChanged)
    Q_PROPERTY(qreal phase READ phase NOTIFY phaseChanged)

public:
    explicit HoverState(QQuickItem* parent = nullptr);
    ~HoverState() override;

    qreal reserveFactor() const { return reserving_ ? largestScale() : 1; }
    qreal reserveMargin() const { return reserving_ ? 8 : 0; }
    qreal lift() const;
    qreal liftScale() const { return 1 + (largestScale() - 1) * lift(); }
    qreal glow() const;
    qreal phase() const { return phase_; }

signals:
    void configured();
    void pointerChanged();
    void scopeChanged();
    void liftChanged();
    void phaseChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    qreal largestScale() const { return kind_ == CorvelHoverKind::Action ? 1.08 : 1.06; }
    HoverState* ancestor() const;
    void findEnclosing();
    void reconfigure();
    void refresh();
    void suppress(HoverState* target);
    void moveLift(bool animated);
    void runShimmer();

    CorvelHoverKind kind_ = CorvelHoverKind::Action;
    bool active_ = true;
    bool reserveSpace_ = true;
    bool hovered_ = false;
    bool pressed_ = false;

    bool inForce_ = false;
    bool reserving_ = false;
    bool shown_ = false;
    qreal progress_ = 0;
    qreal phase_ = 0;
    QPointer<HoverState> enclosing_;
    QPointer<HoverState> suppressed_;
    QSet<const HoverState*> suppressors_;
    QPointer<QVariantAnimation> liftAnimation_;
    std::unique_ptr<QVariantAnimation> shimmer_;
};

} // namespace sv
