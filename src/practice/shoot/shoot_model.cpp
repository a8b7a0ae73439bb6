/*
 * Runs the shoot page, from the light setting and the reference decks to the capture of a clip.
 * runCapture() stores the settings as a pending capture, gets a video from the camera or the
 * picker and passes it to commit(), which imports it as a take and opens the page that follows.
 * When the import fails, the picked file is still held and retrySave() sends it through commit()
 * again. busy_ keeps captures, retries and changes of the light from overlapping.
 */
#include "practice/shoot/shoot_model.h"

#include "core/store/corvel_store.h"
#include "desktop/views/reference_creation.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/lookbook_routes.h"
#include "routes/video_routes.h"
#include "ui/navigation/while_shown.h"

namespace sv {
namespace {

constexpr auto pendingCaptureKey = "pendingCapture";
const QStringList lightChoices = {"DAYLIGHT", "SOFT LIGHT", "LOW KEY"};

} // namespace

ShootModel::ShootModel(ScreenContext context, ShootRoute route)
    : ScreenModel(std::move(context)),
      route_(std::move(route)),
      settings_({{"space", "STUDIO"},
                 {"collaboration", "AI"},
                 {"camera", "SMARTPHONE"},
                 {"lens", "35mm"},
                 {"light", "SOFT LIGHT"}}) {}

QString ShootModel::heading() const {
    return sceneMode() ? sv::tr(textAt(scene(), "title")) : QString("READY FOR YOUR CLOSE-UP?");
}

QString ShootModel::subtitle() const {
    return sv::tr(sceneMode() ? textAt(scene(), "cue") : QString("얼굴에 빛이 닿도록, 카메라는 눈높이에."));
}

QStringList ShootModel::lights() const {
    return lightChoices;
}

QStringList ShootModel::settingLines() const {
    QStringList lines;
    // An entry "lens" with "35mm" becomes "LENS · 35mm".
    for (const auto& [key, value] : settings_.items())
        lines << QString::fromStdString(key).toUpper() + " · " + textForm(value);
    return lines;
}

Json ShootModel::captureMap() const {
    Json map = settings_;
    // The session travels with the settings into both the pending capture and the imported take.
    map["session"] = route_.session;
    return map;
}

void ShootModel::setBusy(bool busy) {
    busy_ = busy;
    emit changed();
}

void ShootModel::chooseLight(const QString& light) {
    if (busy_ || !lightChoices.contains(light))
        return;
    settings_["light"] = light;
    emit changed();
}

void ShootModel::toggleReferences() {
    if (busy_)
        return;
    referencesShown_ = !referencesShown_;
    // The decks are embedded when first shown and then kept, so hiding and showing them again does
    // not build them anew.
    if (referencesShown_ && !lookbook_) {
        lookbook_ = embed(MediaLookbookRoute{.section = "SHOOT",
                                             .onCreate = whileShown(*this, [this](const ArchiveMedia& film) {
                                                 openReferenceCreation(*this, film);
                                             })});
        showcase_ = embed(ShowcaseDeckRoute{.section = "SHOOT"});
    }
    emit changed();
}

void ShootModel::capture(Source source) {
    if (busy_ || !canCapture())
        return;
    launch(runCapture(source));
}

Task<> ShootModel::runCapture(Source source) {
    setBusy(true);
    try {
        const Json map = captureMap();
        // Stored before the camera or picker opens, so the settings are already on record while
        // the member is away from the page.
        co_await store().set(pendingCaptureKey, map);
        // The limit, 15 seconds for a scene and 90 otherwise, goes to the recorder only; a picked
        // video is not measured here.
        const std::chrono::seconds longest(sceneMode() ? 15 : 90);
        const std::optional<QString> picked = source == Source::Camera
                                                  ? co_await recordVideo(platform(), longest)
                                                  : co_await pickVideo(platform());
        if (!picked) {
            co_await store().change([](Json& state) { state.erase(pendingCaptureKey); });
        } else if (isCurrent()) {
            // Both are set before commit(), so that a failed import leaves the clip and its own
            // settings for retrySave().
            pendingFile_ = *picked;
            pendingSettings_ = map;
            co_await commit(map);
        }
    } catch (const Failure&) {
        if (isCurrent())
            message("촬영 또는 저장을 완료하지 못했습니다. 권한과 저장 공간을 확인해 주세요.");
    }
    if (isCurrent())
        setBusy(false);
}

void ShootModel::retrySave() {
    if (busy_ || !pendingFile_)
        return;
    launch(runRetry());
}

Task<> ShootModel::runRetry() {
    setBusy(true);
    try {
        co_await commit(captureMap());
    } catch (const Failure&) {
        if (isCurrent())
            message("저장 공간을 확인한 후 다시 시도해 주세요.");
    }
    if (isCurrent())
        setBusy(false);
}

Task<> ShootModel::commit(Json settings) {
    // The settings of the capture that picked the clip win over the page's later choices.
    const Json kept = pendingSettings_.value_or(std::move(settings));
    const Json take = co_await store().importTake(*pendingFile_, kept);
    // Cleared only after the import has returned: a failure keeps the clip for another try, and a
    // success cannot be imported twice.
    pendingFile_.reset();
    pendingSettings_.reset();
    if (!isCurrent())
        co_return;
    emit changed();
    // A scene take goes on to its review together with the session; any other opens as a plain
    // video by its path in the store.
    if (sceneMode())
        open(SceneReviewRoute{.session = route_.session, .take = take, .autoCreateFilm = false});
    else
        open(VideoPageRoute{.file = store().pathFor(textAt(take, "file")),
                            .title = "TAKE REVIEW",
                            .exportable = true,
                            .finished = false});
}

} // namespace sv
