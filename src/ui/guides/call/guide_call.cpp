/*
 * Opens the guide over the current screen and supplies its text. GuideCallState follows the
 * navigator's stack to know whether the guide is open, and places the tab that calls it. When
 * called, it reads both characters' lines from the GuideBoard and sends them along in the route,
 * from which GuideCallModel takes them.
 */
#include "ui/guides/call/guide_call.h"

#include "ui/guides/call/function_map.h"
#include "ui/guides/guide_board.h"

#include <algorithm>

namespace sv {

GuideCallState::GuideCallState(QQuickItem* parent) : ScreenPart(parent) {
    connect(this, &QQuickItem::heightChanged, this, &GuideCallState::changed);
}

void GuideCallState::setNavigator(Navigator* navigator) {
    // Without this, a navigator that has been replaced would go on sending changed.
    if (navigator_)
        navigator_->disconnect(this);
    navigator_ = navigator;
    if (navigator)
        connect(navigator, &Navigator::stackChanged, this, &GuideCallState::changed);
    emit changed();
}

bool GuideCallState::isCalling() const {
    return navigator_ && navigator_->names().contains(GuideCallRoute::name);
}

qreal GuideCallState::tabTop() const {
    constexpr qreal highest = 60;
    // std::clamp needs its bounds in order: at a height of 150 the lower limit would be 20, so it
    // is raised to 60.
    return std::clamp(position_ * height(), highest, std::max(highest, height() - 130));
}

void GuideCallState::moveTab(qreal top) {
    // Kept as a share of the height, so the tab holds its relative place on a resize; the 1.0
    // avoids dividing by zero before layout.
    position_ = std::clamp(top / std::max(1.0, height()), 0.0, 1.0);
    emit changed();
}

void GuideCallState::call() {
    if (!navigator_ || isCalling())
        return;
    // Comes before the GuideBoard is fetched from the same services.
    addGuideServices(services());
    const auto& board = services().get<GuideBoard>();
    navigator_->open(GuideCallRoute{board.lines(GuideCharacter::Vevu), board.lines(GuideCharacter::Vuv)});
}

QStringList GuideCallModel::vevuLines() const {
    if (!route_.vevuLines.isEmpty())
        return route_.vevuLines;
    return {koEn("이 화면에는 따로 적어 둔 사용법이 없어요. 아래 기능 지도에서 가고 싶은 곳을 찾아보세요.",
                 "No how-to is written for this screen. Find where you want to go in the map below.")};
}

QStringList GuideCallModel::vuvLines() const {
    if (!route_.vuvLines.isEmpty())
        return route_.vuvLines;
    return {
        koEn("제작에 쓴 사진·영상과 결과는 24시간 보관 후 자동 삭제돼요.",
             "Photos, videos and results you use are kept for 24 hours, then deleted automatically."),
        koEn("완성한 화보·영상은 완성 화면의 저장 버튼이나 마이 탭의 임시 보관함에서 받을 수 있어요.",
             "Save finished photos and videos with the save button on the result screen or from Temporary "
             "results in the My tab.")};
}

QVariantList GuideCallModel::groups() const {
    return glamFunctionMap();
}

} // namespace sv
