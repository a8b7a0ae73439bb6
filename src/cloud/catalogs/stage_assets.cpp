/*
 * Builds the lists of packaged stage images: templates, archive images and heroes. Ids and file
 * paths are derived from running numbers, so a row's position in a table decides which file it
 * names. Each list is made on first use and kept until the program ends, so the references handed
 * out stay valid. Lists that belong together share one order, and callers carry an index from one
 * to the other.
 */
#include "cloud/catalogs/stage_assets.h"

#include "cloud/content/numbering.h"

#include <algorithm>

namespace sv {
namespace {

// Sizes both the archive ids and the archive paths. The tag table for browsing indexes the paths
// by number up to 79, so a smaller value would break it.
constexpr int archiveSize = 79;

// A row's number is its position, counted from 1. Append new rows at the end: one put in between
// would shift the ids and files of all that follow.
struct AddedMedia {
    const char* title;
    const char* format;
};

// Fixed: the templates' titles are shown as written in every language.
constexpr AddedMedia addedMedia[] = {
    {"라벤더 스튜디오의 스타베일", "poster"},
    {"라일락 스튜디오의 스트리트 패션", "photo"},
    {"민트 카디건과 환한 웃음", "photo"},
    {"민트 트랙재킷과 댄스 스텝", "photo"},
    {"민트빛 Y2K 아이돌 댄스", "photo"},
    {"복숭아빛 하트의 스타베일", "poster"},
    {"분홍 후디와 꿀빛 단발의 환한 미소", "photo"},
    {"스타베일, 레트로 팝 댄스", "poster"},
    {"아이스 블루 Y2K 스타베일", "poster"},
    {"아케이드 속 반짝이는 아이돌 룩", "poster"},
    {"청량한 점프의 Y2K 스타베일", "poster"},
    {"파스텔 블루 스튜디오의 산뜻한 미소", "photo"},
    {"파스텔 속 스타베일", "poster"},
    {"핑크 재킷의 허니 블론드 패션", "photo"},
    {"핑크 크롬 스타베일", "poster"},
    {"햇살 테라스에서 돌아보는 옐로 재킷", "photo"},
    {"햇살 테라스에서 웃는 스타베일", "poster"},
    {"허니 블론드의 아이스 블루 윙크", "photo"},
    {"화이트 봄버, 올리브 카고 스타일", "photo"},
    {"화이트 스튜디오의 경쾌한 스트리트 룩", "photo"},
};

// Fixed: the templates' titles are shown as written in every language.
constexpr const char* datedTitles[] = {
    "파스텔 세탁소의 와이드 카고 룩",
    "농구 코트의 윙크 아이돌",
    "헤드폰을 쓴 아이돌 카고 룩",
    "민트 스튜디오의 아이돌 패션",
    "꽃시장 속 데이지 향기, 스타베일",
    "복고 버스정류장의 아이돌 룩",
    "서점의 놀란 아이돌 패션",
    "운하 다리의 스타베일 패션",
    "오렌지 스튜디오 아이돌의 장난스런 스텝",
    "딸기 접시를 든 스트리트 아이돌",
    "포토부스 앞 장난스러운 아이돌 패션",
    "탬버린 든 아이돌, 연습실 패션",
    "빗속 카페의 아이돌 패션",
    "핑크 스튜디오 아이돌 패션",
    "스케이트숍에서 윙크하는 아이돌",
    "정원 피크닉 아이돌 패션",
    "네온 아케이드 속 아이돌 패션",
    "햇살 속 리본과 루프톱 아이돌",
    "비닐 라운지의 블랙 카고 아이돌",
    "노을빛 스타베일 패션",
};

// Joins three groups: the added media, one single look, then the dated titles. The order is also
// that of the ids in `knownStageIds`.
QList<FashionImageTemplate> makeTemplates() {
    QList<FashionImageTemplate> templates;
    for (int count = 0; const auto& [title, format] : addedMedia) {
        // Counts up before use, so the first row is number 1 and not 0.
        const QString number = twoDigits(++count);
        const QString stem = "assets/content_20261031/image-" + number;
        templates.append({"idol.fashion-20261031-" + number,
                          title,
                          stem + ".png",
                          stem + ".webp",
                          {"short-blonde", format}});
    }
    // This look has a format but no appearance. With a single tag it is passed over by the
    // browsing table, which wants exactly two.
    const QString look = "assets/content_20261031/look-20261103-29";
    templates.append({"idol.fashion-20261103-29",
                      "골드 스테이지 · 레드 재킷", // Fixed: a template's title, shown as written
                      look + ".png",
                      look + ".webp",
                      {"photo"}});
    // Counting starts again at 1, since these files have a numbering of their own. Their
    // thumbnails end in "_thumb.webp", unlike those of the groups above.
    for (int count = 0; const char* title : datedTitles) {
        const QString number = twoDigits(++count);
        const QString stem = "assets/image_templates_20261025/fashion_20261025_" + number;
        templates.append({"idol.fashion-20261025-" + number, title, stem + ".png", stem + "_thumb.webp", {}});
    }
    return templates;
}

} // namespace

const QList<FashionImageTemplate>& fashionImageTemplates() {
    static const auto templates = makeTemplates();
    return templates;
}

// Follows the order of `fashionImageTemplates`, so the index of an id here is also the index of
// its template.
const QStringList& fashionImageTemplateIds() {
    static const auto ids = [] {
        QStringList list;
        for (const auto& look : fashionImageTemplates())
            list << look.id;
        return list;
    }();
    return ids;
}

// Compares whole paths, so an address published in place of the picture does not count as a
// template's image.
bool isFashionImageAsset(const QString& reference) {
    return std::ranges::any_of(fashionImageTemplates(),
                               [&](const auto& look) { return look.image == reference; });
}

const QStringList& idolArchiveIds() {
    static const auto ids = numbered("idol.archive-%1", 1, archiveSize);
    return ids;
}

// Made from the same range as the ids, so position i of both lists means the same image.
const QStringList& idolArchiveAssets() {
    static const auto paths = numbered("assets/images/idol-archive-%1.png", 1, archiveSize);
    return paths;
}

// Holds two paths, one for each title in `idolStageHeroes`; that loop indexes this list without a
// check, so both must grow together.
const QStringList& idolHeroAssets() {
    static const auto paths = numbered("assets/images/idol-stage-hero-%1.webp", 1, 2);
    return paths;
}

const QStringList& knownStageIds() {
    static const QStringList ids = fashionImageTemplateIds() + idolArchiveIds();
    return ids;
}

} // namespace sv
