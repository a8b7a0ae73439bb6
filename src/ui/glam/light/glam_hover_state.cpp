/*
 * Moves hover, press, sheen and twinkle as plain progress between 0 and 1, and eases them only
 * when they are read. The setters change the targets; a Ticker then feeds elapsed time to advance,
 * which steps the values and emits moved. The Ticker lives only while isMoving holds, so whatever
 * changes the state must end in updateTicker.
 */
#include "ui/glam/light/glam_hover_state.h"

#include "ui/theme/motion.h"

#include <QAbstractAnimation>
#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace sv {
namespace {

constexpr qreal hoverTime = 220;
constexpr qreal sweepTime = 750;
constexpr qreal twinkleTime = 1400;
constexpr qreal pressTime = 110;
constexpr qreal releaseTime = 320;

bool calm() {
    return Motion::instance().reduced();
}

qreal eased(QEasingCurve::Type curve, qreal progress) {
    return QEasingCurve(curve).valueForProgress(progress);
}

qreal stepped(qreal value, qreal step) {
    return std::clamp(value + step, 0.0, 1.0);
}

} // namespace

class GlamHoverState::Ticker final : public QAbstractAnimation {
public:
    explicit Ticker(GlamHoverState& state) : QAbstractAnimation(&state), state_(state) {}
    // A duration of -1 runs until it is stopped.
    int duration() const override { return -1; }

private:
    // The animation reports total time, while advance wants the time since the last tick.
    void updateCurrentTime(int time) override { state_.advance(time - std::exchange(last_, time)); }

    GlamHoverState& state_;
    int last_ = 0;
};

void GlamHoverState::setActive(bool active) {
    active_ = active;
    rest();
}

void GlamHoverState::setHovered(bool hovered) {
    // Only the change from not hovered to hovered starts the sheen; repeating the same value does
    // not.
    if (std::exchange(hovered_, hovered) != hovered && hovered && active_ && !calm())
        sweep_ = 0;
    updateTicker();
}

void GlamHoverState::setPressed(bool pressed) {
    // A touch brings no hover, so the press itself flashes the sheen.
    if (std::exchange(pressed_, pressed) != pressed && pressed && active_ && !calm() && hover_ == 0)
        sweep_ = 0;
    updateTicker();
}

qreal GlamHoverState::liftScale() const {
    if (calm())
        return 1;
    // With a lift of 1.03, full hover gives 1.03, and a full press on top of it 0.995.
    return 1 + (lift_ - 1) * eased(QEasingCurve::OutCubic, hover_) -
           0.035 * eased(QEasingCurve::OutQuad, press_);
}

qreal GlamHoverState::glow() const {
    return std::min(1.0, eased(QEasingCurve::OutCubic, hover_) + 0.8 * eased(QEasingCurve::OutQuad, press_));
}

qreal GlamHoverState::sweep() const {
    // A progress of 1 means both finished and never started, so it reads as no band.
    return sweep_ < 1 ? eased(QEasingCurve::InOutQuad, sweep_) : -1;
}

void GlamHoverState::advance(int milliseconds) {
    if (!active_)
        return;
    // A negative time turns the step round: 110 ms moves hover by 0.5 up or down.
    hover_ = stepped(hover_, milliseconds / (hovered_ ? hoverTime : -hoverTime));
    press_ = stepped(press_, milliseconds / (pressed_ ? pressTime : -releaseTime));
    sweep_ = stepped(sweep_, milliseconds / sweepTime);
    if (hovered_ && !calm())
        twinkle_ = std::fmod(twinkle_ + milliseconds / twinkleTime, 1.0);
    emit moved();
    updateTicker();
}

void GlamHoverState::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        rest();
}

void GlamHoverState::rest() {
    hover_ = press_ = 0;
    sweep_ = 1;
    emit moved();
    updateTicker();
}

bool GlamHoverState::isMoving() const {
    // Exact comparison works because stepped clamps onto 0 and 1 themselves.
    const bool settled = hover_ == (hovered_ ? 1 : 0) && press_ == (pressed_ ? 1 : 0) && sweep_ == 1;
    // A hovered item keeps ticking after it has settled, for the twinkle, unless motion is
    // reduced.
    return active_ && isVisible() && (!settled || (hovered_ && !calm()));
}

void GlamHoverState::updateTicker() {
    if (isMoving() && !ticker_) {
        ticker_ = new Ticker(*this);
        ticker_->start(QAbstractAnimation::DeleteWhenStopped);
    } else if (!isMoving() && ticker_) {
        // The pointer is cleared first, as a stopped Ticker deletes itself.
        std::exchange(ticker_, nullptr)->stop();
    }
}

} // namespace sv
