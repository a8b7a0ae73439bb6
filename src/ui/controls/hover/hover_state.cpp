#include "ui/controls/hover/hover_state.h"

#include "ui/theme/motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sv {
namespace {

constexpr int liftMilliseconds = 200;
constexpr int shimmerMilliseconds = 2400;

HoverState* effectOf(const QQuickItem* item) {
    for (QQuickItem* child : item->childItems())
        if (auto* state = qobject_cast<HoverState*>(child))
            return state;
    return nullptr;
}

} // namespace

HoverState::HoverState(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &HoverState::configured, this, &HoverState::reconfigure);
    connect(this, &HoverState::pointerChanged, this, &HoverState::refresh);
    connect(this, &QQuickItem::enabledChanged, this, &HoverState::reconfigure);
    connect(this, &QQuickItem::visibleChanged, this, &HoverState::refresh);
}

HoverState::~HoverState() {
    disconnect(this, nullptr, this, nullptr);
    suppress(nullptr);
}

qreal HoverState::lift() const {
    return 1 - std::pow(1 - m_progress, 3);
}

qreal HoverState::glow() const {
    // Rising, the glow flashes to full strength and settles at 0.7.
    const qreal t = lift();
    if (!m_shown)
        return 0.7 * t;
    return t < 0.6 ? t / 0.6 : 1 - (t - 0.6) * 0.75;
}

void HoverState::componentComplete() {
    QQuickItem::componentComplete();
    findEnclosing();
}

void HoverState::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window && isComponentComplete())
        findEnclosing();
}

HoverState* HoverState::ancestor() const {
    HoverState* state = m_enclosing;
    while (state && !state->m_inForce)
        state = state->m_enclosing;
    return state;
}

void HoverState::findEnclosing() {
    if (m_enclosing)
        disconnect(m_enclosing, &HoverState::scopeChanged, this, &HoverState::reconfigure);
    m_enclosing = nullptr;
    for (const QQuickItem* item = parentItem(); item && item->parentItem() && !m_enclosing;) {
        item = item->parentItem();
        m_enclosing = effectOf(item);
    }
    if (m_enclosing)
        connect(m_enclosing, &HoverState::scopeChanged, this, &HoverState::reconfigure);
    reconfigure();
}

void HoverState::reconfigure() {
    if (!isComponentComplete())
        return;
    const HoverState* outer = ancestor();
    const bool stands = m_active && !(outer && outer->m_kind == m_kind);
    m_inForce = stands && isEnabled();
    // A disabled control keeps its room, so that a page does not jump while a request runs.
    m_reserving = stands && m_reserveSpace;
    emit scopeChanged();
    refresh();
}

void HoverState::refresh() {
    const bool present = m_inForce && isVisible();
    const bool wanted = present && (m_hovered || m_pressed);
    suppress(wanted ? ancestor() : nullptr);

    const bool shown = wanted && m_suppressors.isEmpty();
    if (shown == m_shown && (present || m_progress == 0))
        return;
    m_shown = shown;
    const bool animated = present && !Motion::instance().reduced();
    moveLift(animated);
    m_shimmer.reset();
    if (shown && animated)
        runShimmer();
}

void HoverState::suppress(HoverState* target) {
    if (target == m_suppressed)
        return;
    if (HoverState* released = std::exchange(m_suppressed, target)) {
        released->m_suppressors.remove(this);
        released->refresh();
    }
    if (target) {
        target->m_suppressors.insert(this);
        target->refresh();
    }
}

void HoverState::moveLift(bool animated) {
    if (m_liftAnimation)
        m_liftAnimation->stop();
    const qreal goal = m_shown ? 1 : 0;
    if (!animated || goal == m_progress) {
        m_progress = goal;
        emit liftChanged();
        return;
    }
    m_liftAnimation = new QVariantAnimation(this);
    m_liftAnimation->setStartValue(m_progress);
    m_liftAnimation->setEndValue(goal);
    m_liftAnimation->setDuration(std::max(1, qRound(liftMilliseconds * std::abs(goal - m_progress))));
    connect(m_liftAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toReal();
        emit liftChanged();
    });
    m_liftAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

void HoverState::runShimmer() {
    m_shimmer = std::make_unique<QVariantAnimation>(this);
    m_shimmer->setStartValue(m_phase);
    m_shimmer->setEndValue(m_phase + 1);
    m_shimmer->setDuration(shimmerMilliseconds);
    m_shimmer->setLoopCount(-1);
    connect(m_shimmer.get(), &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_phase = std::fmod(value.toReal(), 1.0);
        emit phaseChanged();
    });
    m_shimmer->start();
}

} // namespace sv
