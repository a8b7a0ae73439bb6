/*
 * Shows one tip at a time from a set chosen by key. Setting a new key draws a random index, `next`
 * draws a different one, and both emit `changed`. Only key and index are stored: speaker and text
 * are looked up afresh at each read, in the language of that moment.
 */
#include "ui/guides/tips/character_tip_state.h"

#include <QRandomGenerator>

namespace sv {
namespace {

struct TipSet {
    GuideCharacter::Value speaker = GuideCharacter::Vevu;
    QStringList tips;
};

TipSet tipSet(const QString& key) {
    if (key == "theater-myfilm") {
        return {
            GuideCharacter::Vevu,
            {koEn("내 사진이나 고른 이미지로 시작해요. 템플릿 하나 고르면 15초 주인공은 바로 나!",
                  "Start with your photo or a picked image. Choose a template and you star in 15 seconds!"),
             koEn("오늘은 어떤 무드? 핑크 데뷔, 네온 매거진, 스트리트 아이콘 중에 골라 봐요 ✨",
                  "What's today's mood? Pink debut, neon magazine or street icon ✨"),
             koEn("사진 한 장이면 충분해요. 15초 안에 나만의 필름 완성!",
                  "One photo is enough. Your own film in 15 seconds!"),
             koEn("템플릿은 골라만 줘요. 연출은 제가 맞춰 볼게요 🎬",
                  "Just pick a template. I will handle the directing 🎬"),
             koEn("이미지 고르고 → 템플릿 고르고 → 끝! 생각보다 쉬워요.",
                  "Pick an image → pick a template → done! Easier than you think.")}};
    }
    if (key == "theater-engine") {
        return {GuideCharacter::Vuv,
                {koEn("새 엔진을 연결하는 중이에요. 지금은 미리보기 영상만 재생돼요.",
                      "Connecting the new engine. Only preview videos play for now."),
                 koEn("미리보기는 처음 볼 때 한 번 받아 두면 다음부터 바로 재생돼요.",
                      "Previews download once, then play instantly next time.")}};
    }
    // An unknown key gives no tips, so `text` finds nothing at the index and returns an empty
    // string.
    return {};
}

qsizetype randomBelow(qsizetype limit) {
    // The limit itself is never drawn. Limits of 0 and 1 skip the generator, as there is nothing
    // to choose.
    return limit > 1 ? QRandomGenerator::global()->bounded(limit) : 0;
}

} // namespace

void CharacterTipState::setTipKey(const QString& key) {
    if (std::exchange(tipKey_, key) == key)
        return;
    index_ = randomBelow(tipSet(key).tips.size());
    emit changed();
}

GuideCharacter::Value CharacterTipState::speaking() const {
    return tipSet(tipKey_).speaker;
}

QString CharacterTipState::text() const {
    return tipSet(tipKey_).tips.value(index_);
}

void CharacterTipState::next() {
    const qsizetype count = tipSet(tipKey_).tips.size();
    if (count < 2)
        return;
    // The step is between 1 and count - 1, so it cannot come back to the same tip. With 5 tips at
    // index 3 the sum is 4 to 7, which gives 4, 0, 1 or 2.
    index_ = (index_ + 1 + randomBelow(count - 1)) % count;
    emit changed();
}

} // namespace sv
