/*
 * Computes the position of the before-and-after divider, its spoken text and the sizes the view
 * needs.
 */
#include "beauty/views/before_after_state.h"

namespace sv {
namespace {

constexpr double handleRadius = 24;

double bounded(double fraction) {
    // NaN is caught first because `std::clamp` would let it through.
    return std::isnan(fraction) ? 0.5 : std::clamp(fraction, 0.0, 1.0);
}

} // namespace

BeforeAfterState::BeforeAfterState(QQuickItem* parent) : ScreenPart(parent) {
    connect(this, &BeforeAfterState::filesChanged, this, [this] { setFraction(0.5); });
}

void BeforeAfterState::setFraction(double fraction) {
    // Compares bounded values, so dragging on past an edge emits nothing.
    if (std::exchange(fraction_, bounded(fraction)) != bounded(fraction))
        emit changed();
}

QString BeforeAfterState::comparisonValue(double fraction) {
    const long source = std::lround(bounded(fraction) * 100);
    // Subtracting keeps the sum at 100: 0.304 gives 30% and 70%.
    return tr("원본") + " " + QString::number(source) + "%, " + tr("결과") + " " +
           QString::number(100 - source) + "%";
}

double BeforeAfterState::pictureWidth(double available, double screenHeight, double aspectRatio) {
    // A screen height of 800 gives a limit of 440; at ratio 0.75 the picture is at most 330 wide.
    const double heightLimit = std::clamp(screenHeight * 0.55, 180.0, 520.0);
    return std::max(0.0, std::min(available, heightLimit * aspectRatio));
}

double BeforeAfterState::handleCentre(double fraction, double pictureWidth) {
    // Below 48 the clamp's limits would cross, so a width of 40 gives 20.
    if (pictureWidth < 2 * handleRadius)
        return pictureWidth / 2;
    return std::clamp(fraction * pictureWidth, handleRadius, pictureWidth - handleRadius);
}

} // namespace sv
