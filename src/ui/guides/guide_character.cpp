/*
 * Picks which of the two guides speaks for a screen id, and gives that speaker's portrait and
 * name. The id tables win over the caller's preference. The portrait and name functions test only
 * for `Vevu`, so whatever else a QML int is cast to is shown as Vuv.
 */
#include "ui/guides/guide_character.h"

#include "core/language/tr.h"

#include <QSet>

namespace sv {

// Whole ids are compared, case included: "lookbook-films" gives Vuv even when Vevu is preferred.
// An id listed in both sets would go to Vuv, whose set is asked first.
GuideCharacter::Value guideCharacterFor(const QString& screenId, GuideCharacter::Value preferred) {
    // clang-format off
    static const QSet<QString> ofVuv{
        "gallery-account", "saved-result-notice", "creation-account", "creation-flow-error",
        "first-image-availability", "first-image-owner", "first-image-file", "archive-unavailable", "photo-source",
        "template-detail-error", "lookbook-films", "makeup-film-account", "comparison-account", "comparison-image",
        "asset-error", "makeup-plan-error", "video-edit-status", "style-selection"};
    static const QSet<QString> ofVevu{
        "my-empty", "lookbook", "video-result", "saved-results", "saved-result-detail", "help-topics",
        "creative-coach", "creative-training", "creative-photo", "edit-choose-video", "film-source-next",
        "makeup-film-intro", "film-studio-welcome", "film-set-no-field", "film-sample-view", "idol-concept-framing",
        "idol-plan-next", "makeup-history", "my-member", "my-guest", "montage-export", "montage-save",
        "montage-compose", "scene-result", "scene-review-actions", "training-start", "training-field-picked",
        "edit-film-ready", "edit-film-source", "edit-film-draft", "coaching-intake", "coaching-shoot", "coach-notes",
        "studio-lookbook"};
    // clang-format on
    if (ofVuv.contains(screenId))
        return GuideCharacter::Vuv;
    // The prefix covers a family of ids without an entry for each: "video-lookbook-3" goes to
    // Vevu, while "video-lookbook" has no final hyphen and falls through to `preferred`.
    if (ofVevu.contains(screenId) || screenId.startsWith("video-lookbook-"))
        return GuideCharacter::Vevu;
    return preferred;
}

QString guidePortraitAsset(GuideCharacter::Value character) {
    return character == GuideCharacter::Vevu ? "assets/images/vevu_gold_3d.png"
                                             : "assets/images/vuv_gold_3d.png";
}

QString guideName(GuideCharacter::Value character) {
    return character == GuideCharacter::Vevu ? koEn("루미", "Vevu") : koEn("리오", "Vuv");
}

} // namespace sv
