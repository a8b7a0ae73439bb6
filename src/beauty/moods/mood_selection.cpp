/*
 * Ties three fixed moods to pictures of a catalogue and turns a chosen mood into the texts and
 * JSON that requests carry. The presets supply the wording and `moodIndex` supplies the picture,
 * both for the catalogue and for the packaged archive. `selectionId` then identifies the pair of
 * mood and picture in the film plan. Nothing here keeps state, so equal input gives equal moods as
 * long as the catalogue and its order stay the same.
 */
#include "beauty/moods/mood_selection.h"

#include "cloud/catalogs/stage_assets.h"
#include "cloud/content/published_content.h"
#include "core/language/tr.h"

namespace sv {
namespace {

struct Preset {
    const char* id;
    const char* title;
    const char* tone;
    const char* korean;
    const char* english;
};

// The position counts as well as the content: it is the `i` of `moodIndex`, so reordering the
// presets gives each mood another picture. `beautyMoodTitles` repeats the titles in this order.
constexpr std::array<Preset, 3> presets{{
    {"rose", "ROSE GLOW", "rose", "은은한 로즈 컬러와 부드러운 빛의 화보 분위기.",
     "Soft rose colors and gentle editorial light."},
    {"icy", "ICY AURA", "nude", "차분한 피부 표현과 선명한 윤곽의 세련된 화보 분위기.",
     "Refined editorial styling, understated makeup and clear contours."},
    {"stage", "STAGE SHINE", "chic", "무대 조명처럼 빛나는 포인트와 자신감 있는 화보 분위기.",
     "Confident editorial styling with luminous stage-inspired accents."},
}};

/// The i-th mood's place among `count` pictures, starting from the look's place (−1 when it has none).
int moodIndex(int start, int i, int count) {
    // `count` must not be zero, as it is the divisor. With start −1 and ten pictures the moods get
    // 5, 12 % 10 = 2 and 19 % 10 = 9. The step of 7 keeps three pictures apart unless `count`
    // divides 7 or 14; with seven pictures all moods share one.
    return ((std::max(start, 0) + 5 + 7 * i) % count + count) % count;
}

} // namespace

// Keeps only what follows the last slash of the image reference: mood "rose" with "a/b/c.webp"
// becomes "idol-mood-v1:rose:c.webp". The folder therefore does not distinguish two selections.
QString BeautyMoodSelection::selectionId() const {
    return "idol-mood-v1:" + id + ":" + image.section('/', -1);
}

QString BeautyMoodSelection::imageWish() const {
    if (languageCode() == "ko")
        // Fixed: the wish that the service reads; the English one follows.
        return title + ". " + korean +
               " 제 사진의 얼굴, 나이, 피부색은 유지하고 자연스러운 피부 표현으로 만들어 주세요.";
    // Every language other than Korean gets the English wish.
    return title + ". " + english +
           " Preserve my face, apparent age and skin tone, with natural skin texture.";
}

// The title serves as keyword and as source title, while `selectionId` ties the plan to the exact
// picture.
Json BeautyMoodSelection::filmPlan(const QString& field) const {
    return {{"field", field},
            {"keywords", title},
            {"seconds", 8},
            {"filmTemplate", "magazine"},
            {"sourceSelectionId", selectionId()},
            {"sourceSelectionTitle", title}};
}

// The instructions are English whatever the current language is. Only the id and title come from
// the mood; the creative choices are the same for all three, so "look" stays "chic" even where the
// tone is "rose" or "nude".
Json BeautyMoodSelection::filmSurvey(const QString& field, const QString& coachId) const {
    const Json scene = {
        {"id", "idol-mood-" + id},
        {"field", field},
        {"title", title},
        {"reference", "The attached source image is the exact image selected in the Glimra gallery."},
        {"challenge",
         "Animate the chosen image as an editorial film, preserving its person, outfit, accessories, "
         "setting and color palette."},
        {"focus", {"selected image identity", "outfit and accessories", "original scene mood"}},
        {"cue",
         "Use restrained, physically plausible movement. Keep the source composition and visible styling "
         "recognizable."}};
    return {
        {"field", field},
        {"coachId", coachId},
        {"creativeChoices", {{"look", "chic"}, {"framing", "half"}}},
        {"scene", scene},
        {"productionDirection",
         "Use the attached source image as the sole identity and scene source. Preserve its face, apparent "
         "age, "
         "hairstyle, clothing, accessories, location and color palette. Do not substitute a different "
         "gallery "
         "image or a generic beauty scene. Create subtle editorial motion with natural anatomy and keep the "
         "selected styling recognizable. Only the title entered by the user may be added as new text."}};
}

// The order of these six texts is the contract with `from`, which reads them back by index. All
// are strings, so a swap would compile and silently mix up the fields.
BeautyMoodSnapshot BeautyMoodSelection::snapshot() const {
    return {{id, title, image, tone, korean, english}};
}

BeautyMoodSelection BeautyMoodSelection::from(const BeautyMoodSnapshot& snapshot) {
    const auto& t = snapshot.texts;
    return {t[0], t[1], t[2], t[3], t[4], t[5]};
}

QList<BeautyMoodSelection> beautyMoodSelections(const QList<IdolStageEntry>& catalogue,
                                                const PublishedContent& content, const QString& image) {
    const int count = int(catalogue.size());
    if (count == 0)
        return {};
    // The look may be given by its catalogue image or by a reference whose packaged original is an
    // entry's fallback, so both are compared below.
    const QString packaged = content.original(image);
    int start = -1;
    // The first match ends the loop. Without one `start` stays −1, which `moodIndex` treats like
    // the first place.
    for (int i = 0; i < count && start < 0; ++i)
        if (catalogue[i].image == image || catalogue[i].fallback == packaged)
            start = i;
    QList<BeautyMoodSelection> moods;
    for (int i = 0; i < int(presets.size()); ++i) {
        const Preset& p = presets[i];
        moods.append({p.id, p.title, catalogue[moodIndex(start, i, count)].image, p.tone,
                      QString::fromUtf8(p.korean), p.english});
    }
    return moods;
}

QStringList beautyPreviewAssets(const QString& packagedPath) {
    const QStringList& archive = idolArchiveAssets();
    // A path outside the archive gives −1 and so the same previews as the archive's first path.
    const int start = int(archive.indexOf(packagedPath));
    QStringList previews;
    for (int i = 0; i < 3; ++i)
        previews << archive[moodIndex(start, i, int(archive.size()))];
    return previews;
}

// An empty variant adds no trailing colon: "a" gives "quickStudioR4:a", and "a" with "b" gives
// "quickStudioR4:a:b".
QString quickStudioSelectionKey(const QString& selection, const QString& variant) {
    return "quickStudioR4:" + selection + (variant.isEmpty() ? QString() : ":" + variant);
}

const QStringList& beautyMoodTitles() {
    static const QStringList titles{"ROSE GLOW", "ICY AURA", "STAGE SHINE"};
    return titles;
}

} // namespace sv
