/*
 * Builds the texts of the guidebook as lists of string-keyed maps for QML and turns the id of a
 * step into navigation. Small helpers fix the keys of the maps, so entries of one kind have the
 * same shape. The list functions are static and keep nothing: each call builds its list anew from
 * the Korean and English wording given to koEn.
 */
#include "desktop/guidebook/pc_guidebook_model.h"

namespace sv {
namespace {

// QML reads these map keys by name. A key renamed here alone gives undefined in the view instead
// of an error at build time.
QVariant step(const char* id, const QString& title, const QString& text) {
    return QVariantMap{{"id", id}, {"title", title}, {"text", text}};
}

// `lines` goes in as one value, a string list, so the view gets an array it can repeat over.
QVariant guide(const char* portrait, const QString& name, const QString& role, const QStringList& lines) {
    return QVariantMap{{"portrait", portrait}, {"name", name}, {"role", role}, {"lines", lines}};
}

// Serves both the questions, with the answer as the value, and the rows of the feature map.
QVariant row(const QString& label, const QString& value) {
    return QVariantMap{{"label", label}, {"value", value}};
}

// `rows` holds maps made by row(), which makes the feature map two levels deep.
QVariant group(const QString& title, const QVariantList& rows) {
    return QVariantMap{{"title", title}, {"rows", rows}};
}

} // namespace

// Each id used here is known to guideGo(). A new step needs an entry there too, or choosing it
// does nothing. Numbers in the wording, such as five images or twelve coaches, are plain text:
// when the feature changes, both languages have to be changed by hand.
QVariantList PcGuidebookModel::steps() {
    return {
        step("select", koEn("사진선택", "Photo select"),
             koEn("마음에 드는 이미지를 5장까지 고르고 내 사진을 올려요.",
                  "Pick up to five images you like and add your photo.")),
        step("debut", koEn("데뷔 포토", "Debut photo"),
             koEn("‘이미지 만들기’를 누르면 첫 사진이 나와요. 저장하거나 영상으로 이어가요.",
                  "Tap ‘Create image’ for your first shot. Save it or go on to a film.")),
        step("coaching", koEn("코칭", "Coaching"),
             koEn("코치 12명 중 한 명을 골라 질문에 답하고 조언을 받아요.",
                  "Pick one of twelve coaches, answer their questions and get advice.")),
        step("makeup", koEn("메이크업", "Makeup"),
             koEn("내 얼굴로 메이크업 전과 후를 만들어요.", "Make a before and after on your own face.")),
        step("idol", "Glimra",
             koEn("카메라 5대가 선 멀티캠 스튜디오. 카메라를 고르고 PTZ 콘솔에서 컷 · 팬 · 틸트 · 줌 · 8초 "
                  "녹화.",
                  "A multi-cam studio with five cameras. Pick a camera, then cut, pan, tilt, zoom and record "
                  "8 seconds on the PTZ console.")),
        step("studio", koEn("스튜디오 1 · 2 · 드라마", "Studio 1 · 2 · drama"),
             koEn("무대와 드라마 세트에 내 사진을 넣어 카메라 1–5 사진과 영상을 만들어요.",
                  "Put your photo on a stage or a drama set and make camera 1–5 shots and films.")),
        step("lookbook", koEn("룩북 · 숏드 극장", "Lookbook · theater"),
             koEn("룩북에서 이미지와 영상을 보고, 숏드 극장에서 광고 같은 특이한 영상을 봐요.",
                  "Browse images and films in the lookbook, and special films like commercials in the "
                  "theater.")),
        step("mine", koEn("내 작품", "My works"),
             koEn("만든 사진 · 영상, 보관함, Q&A, 고객센터가 모여 있어요.",
                  "Your photos and films, the vault, Q&A and support in one place.")),
    };
}

// Each guide has a portrait, a name, a role and the lines it speaks, in the order given. The
// portrait is an asset path and the same for both languages, while the name differs between them.
// Statements such as the 24 hours of storage are wording only and must be kept in step with what
// the program does.
QVariantList PcGuidebookModel::guides() {
    return {
        guide("assets/images/vevu_gold_3d.png", koEn("루미", "Vevu"),
              koEn("사용법 · 결과 안내", "How-to · results"),
              {koEn("안녕! 나는 루미야. 처음이라면 오른쪽 위 ‘사진선택’부터 시작해요.",
                    "Hi! I'm Vevu. If you are new, start with ‘Photo Select’ at the top right."),
               koEn("사진 한 장이면 충분해요. 이미지를 고르고 내 사진을 올리면 첫 사진이 나와요.",
                    "One photo is enough. Pick images, add your photo and your first shot appears."),
               koEn("만든 사진은 저장하거나 영상으로 이어갈 수 있어요.",
                    "Save a shot or go on to make a film from it."),
               koEn("화면 오른쪽 가장자리의 동그란 버튼을 누르면 그 화면의 안내를 볼 수 있어요.",
                    "Tap the round button at the right edge to see the guide for that screen.")}),
        guide("assets/images/vuv_gold_3d.png", koEn("리오", "Vuv"),
              koEn("기능 · 기술 안내", "Features · tech"),
              {koEn("제작에 쓴 사진·영상과 결과는 24시간 보관 후 자동 삭제돼요.",
                    "Photos, videos and results you use are kept for 24 hours, then deleted automatically."),
               koEn("완성한 사진·영상은 완성 화면의 저장 버튼이나 내 작품의 임시 보관함에서 받을 수 있어요.",
                    "Save finished photos and films with the save button on the result screen or from the "
                    "vault in My works."),
               koEn("Glimra 스튜디오에서는 카메라 5대 중 하나를 골라 PTZ 콘솔로 연출해요.",
                    "In the Glimra studios you pick one of five cameras and direct it on the PTZ console."),
               koEn("사진과 영상은 AI로 만든 결과물이에요.", "Photos and films are AI-generated results.")}),
    };
}

// The "Q. " stands outside koEn because it is the same in both languages. The rows carry no id, so
// they are only read and lead nowhere.
QVariantList PcGuidebookModel::questions() {
    return {
        row("Q. " + koEn("내 사진과 결과는 어디에 보관되나요?", "Where are my photos and results kept?"),
            koEn("제작한 결과는 내 계정에 비공개로 보관돼요. 다른 사람에게 공개되지 않아요.",
                 "Your results are kept privately in your account.")),
        row("Q. " + koEn("몇 살부터 이용할 수 있나요?", "How old do I need to be?"),
            koEn("만 13세 이상 이용할 수 있어요. 만 13세는 가입할 때 보호자 동의가 먼저 필요해요.",
                 "Ages 13 and over. If you are 13, guardian consent is required when you sign up.")),
        row("Q. " + koEn("만든 영상은 어디에 올릴 수 있나요?", "Where can I post my films?"),
            koEn("완성된 결과를 저장한 뒤 내 SNS나 메신저에 올릴 수 있어요.",
                 "Save a finished result, then post it to your socials or a messenger.")),
    };
}

// In each row the label names a feature and the value tells where to find it or what it holds. The
// places are described in words and not linked to the views, so moving a button or menu means
// editing the text here. The title "GLIMRA" is the same in both languages and needs no koEn.
QVariantList PcGuidebookModel::featureMap() {
    return {
        group(koEn("홈", "HOME"),
              {row(koEn("사진선택 · 데뷔 포토", "Photo select · debut photo"),
                   koEn("오른쪽 위 사진선택", "Photo Select, top right")),
               row(koEn("코칭 · 메이크업", "Coaching · makeup"),
                   koEn("홈의 버튼 · 무대까지 4단계", "Home buttons · four steps")),
               row(koEn("룩북 (이미지 · 영상)", "Lookbook (images · films)"),
                   koEn("위쪽 메뉴 · 홈의 버튼", "Top menu · home button")),
               row(koEn("숏드 극장 · 가이드북", "Theater · guidebook"), koEn("홈의 버튼", "Home buttons"))}),
        group("GLIMRA",
              {row(koEn("필름 · 풀메", "Film · makeup"), koEn("Glimra 위쪽 메뉴", "Glimra top menu")),
               row(koEn("스튜디오 1 · 스튜디오 2", "Studio 1 · studio 2"),
                   koEn("공개 스튜디오 · 음악방송 공개홀 A", "Open studio · music show hall A")),
               row(koEn("드라마 1–10", "Drama 1–10"), koEn("0교시 · 세트 9개", "Period Zero · nine sets")),
               row(koEn("PTZ 콘솔", "PTZ console"),
                   koEn("카메라를 고르고 ‘PTZ 콘솔 열기’", "Pick a camera, then ‘Open PTZ console’"))}),
        group(koEn("내 작품", "MY WORKS"),
              {row(koEn("임시 보관함", "Vault"), koEn("24시간 · 다운로드", "24 hours · download")),
               row(koEn("내 작품 · 제작 기록", "My works · history"),
                   koEn("사진 · 영상 결과", "Photo and film results")),
               row(koEn("Q&A · 기본서류 · 고객센터", "Q&A · documents · support"),
                   koEn("내 작품의 끝", "End of My works"))}),
    };
}

void PcGuidebookModel::guideGo(const QString& id) {
    // Built on the first call and kept for later ones. The ids are those of steps(), not the names
    // of the views: "coaching" leads to Casting, and "studio", whose step also covers the second
    // studio and the drama, leads to StudioOne.
    static const QHash<QString, int> views{{"debut", PcView::Studio},     {"coaching", PcView::Casting},
                                           {"makeup", PcView::Makeup},    {"idol", PcView::Idol},
                                           {"studio", PcView::StudioOne}, {"lookbook", PcView::Lookbook},
                                           {"theater", PcView::Theater},  {"mine", PcView::MyWorks}};
    // Photo selection is a route and not a view number, so it is handled before the table. For the
    // rest, contains() has to come first: value() returns 0 for an unknown id, which could pass
    // for a view number. An unknown id is ignored.
    if (id == "select")
        route("image_select");
    else if (views.contains(id))
        go(views.value(id));
}

} // namespace sv
