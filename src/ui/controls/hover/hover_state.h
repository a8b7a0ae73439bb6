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
    Q_PROPERTY(sv::hover_kind::CorvelHoverKind kind MEMBER m_kind NOTIFY configured)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY configured)
    Q_PROPERTY(bool reserveSpace MEMBER m_reserveSpace NOTIFY configured)
    Q_PROPERTY(bool hovered MEMBER m_hovered NOTIFY pointerChanged)
    Q_PROPERTY(bool pressed MEMBER m_pressed NOTIFY pointerChanged)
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

    qreal reserveFactor() const { return m_reserving ? largestScale() : 1; }
    qreal reserveMargin() const { return m_reserving ? 8 : 0; }
    qreal lift() const;
    qreal liftScale() const { return 1 + (largestScale() - 1) * lift(); }
    qreal glow() const;
    qreal phase() const { return m_phase; }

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
    qreal largestScale() const { return m_kind == CorvelHoverKind::Action ? 1.08 : 1.06; }
    HoverState* ancestor() const;
    void findEnclosing();
    void reconfigure();
    void refresh();
    void suppress(HoverState* target);
    void moveLift(bool animated);
    void runShimmer();

    CorvelHoverKind m_kind = CorvelHoverKind::Action;
    bool m_active = true;
    bool m_reserveSpace = true;
    bool m_hovered = false;
    bool m_pressed = false;

    bool m_inForce = false;
    bool m_reserving = false;
    bool m_shown = false;
    qreal m_progress = 0;
    qreal m_phase = 0;
    QPointer<HoverState> m_enclosing;
    QPointer<HoverState> m_suppressed;
    QSet<const HoverState*> m_suppressors;
    QPointer<QVariantAnimation> m_liftAnimation;
    std::unique_ptr<QVariantAnimation> m_shimmer;
};

} // namespace sv
