/*
 * Decides whether one hover effect shows, and drives its lift and shimmer. reconfigure settles
 * whether the effect is in force among those around it, then refresh weighs in visibility, the
 * pointer and inner effects and starts or ends the animations. Nested effects are tied by
 * enclosing_, which carries rule changes inwards through scopeChanged, and by suppressed_ and
 * suppressors_, two sides of one link that suppress changes together.
 */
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
    // Cut first, so that signals sent while the base item is taken down cannot reach the slots of
    // a HoverState that is already gone.
    disconnect(this, nullptr, this, nullptr);
    // Otherwise the outer effect would keep a dangling pointer in suppressors_ and never show
    // again.
    suppress(nullptr);
}

qreal HoverState::lift() const {
    // A cubic ease-out: a progress of 0.5 already gives 0.875.
    return 1 - std::pow(1 - progress_, 3);
}

qreal HoverState::glow() const {
    // Rising, the glow flashes to full strength and settles at 0.7.
    const qreal t = lift();
    if (!shown_)
        return 0.7 * t;
    // Reaches 1 at t = 0.6 and 0.7 at t = 1, which is where the falling branch starts from a full
    // lift, so the glow does not jump.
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
    HoverState* state = enclosing_;
    while (state && !state->inForce_)
        state = state->enclosing_;
    return state;
}

void HoverState::findEnclosing() {
    if (enclosing_)
        disconnect(enclosing_, &HoverState::scopeChanged, this, &HoverState::reconfigure);
    enclosing_ = nullptr;
    // The search starts above the parent, because the parent's own effect is this one.
    for (const QQuickItem* item = parentItem(); item && item->parentItem() && !enclosing_;) {
        item = item->parentItem();
        enclosing_ = effectOf(item);
    }
    if (enclosing_)
        connect(enclosing_, &HoverState::scopeChanged, this, &HoverState::reconfigure);
    reconfigure();
}

void HoverState::reconfigure() {
    if (!isComponentComplete())
        return;
    const HoverState* outer = ancestor();
    // Only the nearest effect in force counts: a card directly in a card stands down, but a card
    // in an action in a card stands.
    const bool stands = active_ && !(outer && outer->kind_ == kind_);
    inForce_ = stands && isEnabled();
    // A disabled control keeps its room, so that a page does not jump while a request runs.
    reserving_ = stands && reserveSpace_;
    // Sent before refresh, so the effects inside have already read the new inForce_ and moved
    // their suppression.
    emit scopeChanged();
    refresh();
}

void HoverState::refresh() {
    const bool present = inForce_ && isVisible();
    const bool wanted = present && (hovered_ || pressed_);
    // Depends on wanted and not on shown, so an effect that is itself suppressed still holds down
    // the next one out.
    suppress(wanted ? ancestor() : nullptr);

    const bool shown = wanted && suppressors_.isEmpty();
    // An effect that is no longer present goes on while its progress is above 0, so that the lift
    // is set back to 0.
    if (shown == shown_ && (present || progress_ == 0))
        return;
    shown_ = shown;
    const bool animated = present && !Motion::instance().reduced();
    moveLift(animated);
    shimmer_.reset();
    if (shown && animated)
        runShimmer();
}

void HoverState::suppress(HoverState* target) {
    if (target == suppressed_)
        return;
    if (HoverState* released = std::exchange(suppressed_, target)) {
        released->suppressors_.remove(this);
        released->refresh();
    }
    if (target) {
        target->suppressors_.insert(this);
        target->refresh();
    }
}

void HoverState::moveLift(bool animated) {
    if (liftAnimation_)
        liftAnimation_->stop();
    const qreal goal = shown_ ? 1 : 0;
    if (!animated || goal == progress_) {
        progress_ = goal;
        emit liftChanged();
        return;
    }
    liftAnimation_ = new QVariantAnimation(this);
    liftAnimation_->setStartValue(progress_);
    liftAnimation_->setEndValue(goal);
    // Scaled by the distance left, so turning back at half way takes 100 ms and not 200.
    liftAnimation_->setDuration(std::max(1, qRound(liftMilliseconds * std::abs(goal - progress_))));
    connect(liftAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toReal();
        emit liftChanged();
    });
    liftAnimation_->start(QAbstractAnimation::DeleteWhenStopped);
}

void HoverState::runShimmer() {
    shimmer_ = std::make_unique<QVariantAnimation>(this);
    shimmer_->setStartValue(phase_);
    // Runs one whole turn from where the last shimmer stopped. From 0.3 it goes to 1.3, which
    // wraps to 0.3 again, so neither a restart nor a loop shows a jump.
    shimmer_->setEndValue(phase_ + 1);
    shimmer_->setDuration(shimmerMilliseconds);
    shimmer_->setLoopCount(-1);
    connect(shimmer_.get(), &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        phase_ = std::fmod(value.toReal(), 1.0);
        emit phaseChanged();
    });
    shimmer_->start();
}

} // namespace sv
