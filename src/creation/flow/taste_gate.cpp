/*
 * Supplies the taste stage with its example pictures, filters them, and works out the new list of
 * taste images after a tap or an import. The lists are passed in and returned, not kept here, so
 * the caller has to store each result in the draft. Images are matched by "id" throughout, while
 * categories and filters are matched by their Korean source texts.
 */
#include "creation/flow/taste_gate.h"

namespace sv {
namespace {

// Ids are compared as JSON values, so the string "1" and the number 1 do not match.
bool holds(const Json& images, const Json& id) {
    return std::ranges::any_of(images, [&](const Json& image) { return valueAt(image, "id") == id; });
}

} // namespace

// Built on the first call and shared afterwards. QT_TR_NOOP only marks a text for translation and
// leaves it as it is, so the records hold the Korean source. A category has to be spelled exactly
// as in tasteCategories(), or its example cannot be found under its own filter.
const Json& tasteExamples() {
    static const Json examples = [] {
        Json list = Json::array();
        const auto add = [&](const char* id, const char* category, const char* label, const char* asset) {
            list.push_back(Json{{"id", id}, {"category", category}, {"label", label}, {"asset", asset}});
        };
        add("taste-mono", QT_TR_NOOP("분위기"), QT_TR_NOOP("흑백 · 차분한 인물"),
            "assets/images/landing-lookbook-mono.png");
        add("taste-neon", QT_TR_NOOP("분위기"), QT_TR_NOOP("네온 · 도시의 빛"),
            "assets/images/landing-lookbook-neon.png");
        add("taste-stage", QT_TR_NOOP("인물"), QT_TR_NOOP("무대 · 선명한 표현"),
            "assets/images/landing-lookbook-stage.png");
        add("taste-hair-pink", QT_TR_NOOP("헤어"), QT_TR_NOOP("핑크 단발 · 밝은 스타일"),
            "assets/images/style-practice-02-v1.webp");
        add("taste-denim", QT_TR_NOOP("의상"), QT_TR_NOOP("데님 · 편안한 스타일"),
            "assets/images/style-practice-01-v1.webp");
        add("taste-eye", QT_TR_NOOP("메이크업"), QT_TR_NOOP("눈매 · 은은한 컬러"),
            "assets/images/makeup-campaign-11.png");
        add("taste-black", QT_TR_NOOP("의상"), QT_TR_NOOP("블랙 · 간결한 실루엣"),
            "assets/images/style-practice-08-v1.webp");
        return list;
    }();
    return examples;
}

const QStringList& tasteCategories() {
    static const QStringList categories = {
        QT_TR_NOOP("전체"), QT_TR_NOOP("인물"),   QT_TR_NOOP("헤어"),         QT_TR_NOOP("메이크업"),
        QT_TR_NOOP("의상"), QT_TR_NOOP("분위기"), QT_TR_NOOP("선택한 이미지")};
    return categories;
}

// Keeps the order of the examples: "의상" gives taste-denim, then taste-black. "선택한 이미지" also goes
// through the packaged examples alone, so an imported image with another id does not appear there.
// An unknown filter shows nothing.
Json filteredTasteExamples(const QString& filter, const Json& tasteImages) {
    Json shown = Json::array();
    for (const Json& example : tasteExamples()) {
        // Fixed: the filter's keys are the categories' source texts.
        const bool passes = filter == u"전체"            ? true
                            : filter == u"선택한 이미지" ? holds(tasteImages, example["id"])
                                                         : textAt(example, "category") == filter;
        if (passes)
            shown.push_back(example);
    }
    return shown;
}

Json toggledTasteImages(const Json& tasteImages, const Json& example) {
    // Anything but an array counts as no images yet.
    Json images = tasteImages.is_array() ? tasteImages : Json::array();
    // The example must have an "id": the const operator[] does not add a missing key.
    const Json& id = example["id"];
    if (holds(images, id)) {
        // Rebuilding the list removes duplicates of the id in one go. With A and B held, toggling
        // A leaves B; toggling A again gives B, A, since a new pick goes to the end.
        Json kept = Json::array();
        for (const Json& image : images) {
            if (valueAt(image, "id") != id)
                kept.push_back(image);
        }
        return kept;
    }
    Json taste = example;
    taste["role"] = "taste";
    images.push_back(std::move(taste));
    return images;
}

std::optional<Json> importedTasteImages(const Json& stylePreferences) {
    if (!stylePreferences.is_object())
        return std::nullopt;
    // From here on the result is a list, even if an empty one when no entry is usable. That keeps
    // "nothing selected" apart from "no selection record", which is nullopt.
    Json images = Json::array();
    for (const Json& entry : listAt(stylePreferences, "selected")) {
        if (!entry.is_object())
            continue;
        // The entry keeps its other keys; only "label" is set. Unlike a toggled example, it is
        // given no "role" here.
        Json image = entry;
        image["label"] = textAt(entry, "title", textForm(valueAt(entry, "id")));
        images.push_back(std::move(image));
    }
    return images;
}

// Question and answer are joined into one key, as in "mood:chic"; a pair that is not in the table
// gives an empty string.
QString optionImage(const QString& key, const QString& value) {
    static const std::map<QString, QString> images = {
        {"mood:fresh", "assets/clips/template-my-arrival.jpg"},
        {"mood:chic", "assets/images/category-dance-ravo-d02.png"},
        {"mood:natural", "assets/images/category-acting.png"},
        {"outcome:profile", "assets/images/category-acting.png"},
        {"outcome:makeup", "assets/images/r76-closing-portrait.webp"},
        {"outcome:teaser", "assets/images/category-dance-ravo-d02.png"},
        {"outcome:training", "assets/images/category-dance.png"}};
    const auto found = images.find(key + ":" + value);
    return found == images.end() ? QString() : found->second;
}

} // namespace sv
