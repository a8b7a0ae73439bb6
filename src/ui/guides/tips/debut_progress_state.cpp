/*
 * Rotates the waiting lines while the item is visible. Completion connects the signals and starts
 * the rotation; each change of visibility starts it over from the first line. Every tick only
 * raises a counter and emits `changed`, upon which the getters work out speaker and line anew.
 */
#include "ui/guides/tips/debut_progress_state.h"

#include <algorithm>

namespace sv {

void DebutProgressState::componentComplete() {
    ScreenPart::componentComplete();
    connect(this, &DebutProgressState::configured, this, &DebutProgressState::changed);
    connect(this, &DebutProgressState::visibleChanged, this, &DebutProgressState::restart);
    restart();
}

void DebutProgressState::restart() {
    counter_ = 0;
    rotation_.stop();
    if (isVisible()) {
        rotation_ = services().get<Clock>().every(3200ms, [this] {
            ++counter_;
            emit changed();
        });
    }
    // Emitted when hidden as well, since the counter has gone back to 0 and the line with it.
    emit changed();
}

QString DebutProgressState::stepLine() const {
    // A step of 0 shows as 1, and a step of 12 as 8.
    return koEn("글로우업 %1/%2 · 보통 1분 안팎", "Glow-up %1/%2 · about 1 min")
        .arg(std::clamp(step_, 1, 8))
        .arg(total_);
}

std::pair<GuideCharacter::Value, QString> DebutProgressState::line() const {
    using enum GuideCharacter::Value;
    const QString extra =
        withPhoto_ ? koEn("글로우업 진행 중… 거의 다 왔어요 🔥", "Glow-up in progress… almost there 🔥")
                   : koEn("다음엔 내 사진도 넣어 줘요. 내 얼굴로 글로우업 시켜 드릴게요!",
                          "Add your photo next time for your own glow-up!");
    const std::pair<GuideCharacter::Value, QString> lines[] = {
        {Vuv, koEn("촬영장 세팅 중이에요. 조명 켜는 중!", "Setting up the studio. Lights on!")},
        {Vevu, extra},
        {Vevu, koEn("고른 룩에서 제일 예쁜 포인트 찾는 중 ✨", "Finding the best point of your look ✨")},
        {Vuv, koEn("카메라 각도 잡고 있어요. 움직이지 마세요~", "Framing the camera angle. Hold still~")},
        {Vevu, koEn("헤어랑 메이크업 톤 맞추는 중 💄", "Matching hair and makeup tones 💄")},
        {Vevu, extra},
        {Vuv, koEn("배경 정리하고 있어요. 거의 왔어요!", "Cleaning up the background. Almost there!")},
        {Vevu, koEn("이 포즈 완전 느좋… 살짝만 더 다듬을게요", "Love this pose… just a little more polish")},
        {Vuv, koEn("마지막 보정 중이에요. 조금만 기다려 줘요", "Final retouch. Just a moment")},
    };
    // The nine lines take 28.8 seconds at 3.2 seconds each, then repeat: a counter of 10 gives
    // index 1, the line that depends on the photo.
    return lines[size_t(counter_) % std::size(lines)];
}

} // namespace sv
