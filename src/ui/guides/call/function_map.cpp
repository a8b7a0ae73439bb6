/*
 * Builds a fixed list in two levels, groups that hold rows, out of plain variant maps that QML can
 * read by key. koEn picks the wording while the list is built and nothing is kept between calls,
 * so text in another language needs a new call.
 */
#include "ui/guides/call/function_map.h"

#include "core/language/tr.h"

namespace sv {
namespace {

// The keys are what readers of the list look up, so renaming one means changing them too.
QVariant row(const QString& name, const QString& place) {
    return QVariantMap{{"name", name}, {"place", place}};
}

// Returned as a single QVariant, so that a group stays one entry of the outer list with its rows
// nested inside.
QVariant group(const QString& title, const QVariantList& rows) {
    return QVariantMap{{"title", title}, {"rows", rows}};
}

} // namespace

QVariantList glamFunctionMap() {
    const QString home = koEn("홈", "Home");
    const QString myTab = koEn("마이 탭", "My tab");
    // Groups and rows keep the order written here. A place is only a label to show and may name
    // two spots, as in "Home · GLIMRA".
    return {
        group(koEn("화보", "PHOTOS"),
              {
                  row(koEn("내 데뷔 화보 찍기", "Shoot my debut photo"), home),
                  row(koEn("캐스팅", "Casting"), home),
                  row(koEn("풀메", "Full makeup"), home + " · GLIMRA"),
                  row(koEn("룩북", "Lookbook"), home),
              }),
        group(koEn("영상", "FILMS"),
              {
                  row("GLIMRA · STAGE FILM", home),
                  row(koEn("FILM · 내 사진으로 영상", "FILM · video from my photo"), "PLAY STUDIO · GLIMRA"),
                  row(koEn("숏드 극장", "Short drama theater"), home),
                  row(koEn("MAKEUP 필름", "MAKEUP film"), "GLIMRA"),
              }),
        group(koEn("스튜디오", "STUDIOS"),
              {
                  row("PLAY STUDIO", koEn("아래 탭", "Bottom tab")),
                  row("DRAMA STUDIO", "PLAY STUDIO"),
                  row(koEn("PTZ 컨트롤", "PTZ control"), "GLIMRA"),
                  row("OPEN STUDIO · CROSS-EDIT", "GLIMRA"),
              }),
        group(koEn("내 것", "MINE"),
              {
                  row(koEn("임시 보관함 · 24시간 · 다운로드", "Temporary results · 24 hours · download"),
                      myTab),
                  row(koEn("내 작품 · 사진·영상 결과", "My works · photo and video results"), myTab),
                  row(koEn("제작 기록", "Creation history"), myTab),
                  row(koEn("데뷔 가이드", "Debut guide"), home),
              }),
    };
}

} // namespace sv
