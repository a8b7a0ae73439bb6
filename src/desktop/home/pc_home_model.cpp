/*
 * Puts together what the landing frame shows: the large pictures, the guide's text, the steps, the
 * gates and the cards of the week. Each item is a PcNamedSlot that carries its default picture
 * and, where it can be edited, its key; resolved() then puts in the operator's picture. The lists
 * are built anew on each read from the runtime values, the media library and the lookup. A tap
 * hands the slot back, and its view and filter steer the shell.
 */
#include "desktop/home/pc_home_model.h"

#include "desktop/library/pc_media_library.h"
#include "desktop/runtime/operator_runtime.h"

namespace sv {

using LookFilter = PcShellState::LookFilter;

void PcHomeModel::start() {
    // The guide text and the gates depend on the runtime, the week cards on the library. Without
    // these two the frame would keep showing old content.
    follow(service<OperatorRuntime>(), &OperatorRuntime::changed);
    follow(service<PcMediaLibrary>(), &PcMediaLibrary::changed);
}

// Works on its own copy of the slot. One without an edit key skips the lookup and keeps the image
// it came with, which may be empty.
QVariant PcHomeModel::resolved(PcNamedSlot slot) const {
    if (!slot.editKey.isEmpty())
        slot.image = pcMedia(slot.editKey, "image", slot.image);
    return QVariant::fromValue(slot);
}

QVariantList PcHomeModel::heroes() const {
    QVariantList heroes;
    for (int i = 0; i < heroCount; ++i) {
        // File names count from 1 and edit keys from 0: the first picture is 01.jpg with the key
        // pc.home.hero.0. The fixed "0" in the path suits numbers of one digit only.
        heroes.append(resolved({.image = QString("assets/pc_16x9/01_home_hero/0%1.jpg").arg(i + 1),
                                .editKey = QString("pc.home.hero.%1").arg(i)}));
    }
    return heroes;
}

void PcHomeModel::setHeroIndex(int index) {
    // With five pictures, -1 becomes 0 and 9 becomes 4. The index lives in the shell's state, so
    // the shell sends the signal.
    shell().heroIndex = std::clamp(index, 0, heroCount - 1);
    emit shell().changed();
}

// The operator's "mentor" text replaces the default message, while an "announcement" is added
// after whichever of the two is shown, with a space between.
QString PcHomeModel::guideText() const {
    const Json& values = service<OperatorRuntime>().values();
    QString message = OperatorRuntime::text(valueAt(values, "mentor"));
    if (message.isEmpty()) {
        message =
            pcTr("오른쪽 위 ‘사진선택’에서 마음에 드는 이미지를 고르고 내 사진을 올리면 첫 사진이 나와요. "
                 "코칭·메이크업은 아래 버튼에서 골라요.",
                 "Open ‘Photo Select’ at the top right, pick the images you like and add your photo to get "
                 "your first shot. Pick coaching or makeup from the buttons below.");
    }
    const QString announcement = OperatorRuntime::text(valueAt(values, "announcement"));
    return announcement.isEmpty() ? message : message + ' ' + announcement;
}

// The coach step has no default picture, so its image is empty until one is set for its key. The
// stage and film steps have no view and are therefore not tappable.
QVariantList PcHomeModel::steps() const {
    return {
        resolved({.id = "home.step.coach",
                  .title = pcTr("코치 조언", "Coach"),
                  .caption = pcTr("코치 12명이 내 사진을 보고 조언해요",
                                  "Twelve coaches look at your photo and advise"),
                  .editKey = "pc.home.step.1",
                  .view = PcView::Casting}),
        resolved({.id = "home.step.makeup",
                  .title = pcTr("풀메", "Makeup"),
                  .caption = pcTr("메이크업 전과 후를 내 얼굴로", "Before and after, on your own face"),
                  .image = "assets/pc_16x9/08_makeup/makeup_01.jpg",
                  .editKey = "pc.home.step.2",
                  .view = PcView::Makeup}),
        resolved(
            {.id = "home.step.stage",
             .title = pcTr("무대", "Stage"),
             .caption = pcTr("카메라 5대가 선 무대에 내가 서요", "You stand on a stage with five cameras"),
             .image = "assets/pc_16x9/02_home_steps/03.jpg",
             .editKey = "pc.home.step.3"}),
        resolved(
            {.id = "home.step.film",
             .title = pcTr("5캠 영상", "5-cam film"),
             .caption = pcTr("카메라 5대가 다른 앵글로 찍은 내 영상", "Your film, shot from five angles"),
             .image = "assets/images/public-studio-five-cameras.png",
             .editKey = "pc.home.step.4"}),
    };
}

QVariantList PcHomeModel::gates() const {
    struct Gate {
        const char *id, *korean, *english, *caption, *icon;
        bool gold;
        int view;
        // Last and with a default, so that rows in the table can leave it out. A gate without a
        // feature is always shown.
        const char* feature = nullptr;
    };
    static constexpr Gate table[] = {
        {"home.gate.idol", "GLIMRA", "GLIMRA", "STAGE FILM", "videocam", false, PcView::Idol},
        {"home.gate.casting", "캐스팅", "Casting", "CASTING", "mic", false, PcView::Casting, "coaching"},
        {"home.gate.makeup", "풀메", "Makeup", "MAKEUP", "brush", false, PcView::Makeup},
        {"home.gate.lookbook", "룩북", "Lookbook", "LOOKBOOK", "favorite_border", true, PcView::Lookbook,
         "lookbook"},
        {"home.gate.theater", "숏드 극장", "Theater", "THEATER", "star_border", true, PcView::Theater,
         "templates"},
        {"home.gate.guide", "데뷔 가이드", "Guide", "GUIDE", "info_outline", true, PcView::Guidebook},
    };
    QVariantList gates;
    for (const Gate& gate : table) {
        // A gate whose feature is off is left out entirely. The ids are names and not positions,
        // so the other gates keep theirs.
        if (gate.feature && !service<OperatorRuntime>().feature(gate.feature))
            continue;
        gates.append(resolved({.id = gate.id,
                               .title = pcTr(gate.korean, gate.english),
                               .caption = gate.caption,
                               .icon = gate.icon,
                               .gold = gate.gold,
                               .view = gate.view}));
    }
    return gates;
}

QVariant PcHomeModel::weekAll() const {
    return resolved(
        {.id = "home.week.all", .title = pcTr("룩북 전체 →", "All looks →"), .view = PcView::Lookbook});
}

// The first two tags open the same view and differ only in the filter that tap() sets.
QVariantList PcHomeModel::weekTags() const {
    return {
        resolved({.id = "home.week.images",
                  .title = pcTr("이미지", "Images"),
                  .view = PcView::Lookbook,
                  .filter = LookFilter::Image}),
        resolved({.id = "home.week.videos",
                  .title = pcTr("동영상", "Videos"),
                  .view = PcView::Lookbook,
                  .filter = LookFilter::Video}),
        resolved({.id = "home.week.library",
                  .title = pcTr("라이브러리", "Library"),
                  .view = PcView::VideoLibrary}),
    };
}

QVariantList PcHomeModel::weekCards() const {
    const auto& library = service<PcMediaLibrary>();
    // Pictures of the "look" category come first, then any picture of the library. If there are
    // none at all, the cards fall back to the bundled files.
    QList<PcMediaItem> looks = library.imagesOf("look");
    if (looks.isEmpty())
        looks = library.imagesOf("all");

    QVariantList cards;
    // There are always six cards, so a short list repeats: with four looks, cards 5 and 6 show the
    // first two again. The test for an empty list also keeps the remainder from dividing by zero.
    for (int i = 0; i < 6; ++i) {
        cards.append(
            resolved({.id = QString("home.week.%1").arg(i + 1),
                      .title = QString("THIS WEEK #%1").arg(i + 1),
                      .image = looks.isEmpty() ? QString("assets/pc_16x9/03_home_week/0%1.jpg").arg(i + 1)
                                               : looks.at(i % looks.size()).path,
                      .editKey = QString("pc.home.week.%1").arg(i),
                      .view = PcView::Lookbook}));
    }
    return cards;
}

void PcHomeModel::tap(const QVariant& slot) {
    const auto tapped = slot.value<PcNamedSlot>();
    // Set before the view changes, so that the lookbook opens with the right filter. A value that
    // holds no slot converts to an empty one, and the tap does nothing.
    if (tapped.filter)
        shell().lookFilter = *tapped.filter;
    if (tapped.view)
        go(*tapped.view);
}

} // namespace sv
