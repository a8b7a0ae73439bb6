/*
 * Drives the readers of three camera features with arbitrary JSON and checks what must hold
 * between their results, such as a pending camera and an ended job excluding each other. `feed`
 * gives the same document to each feature, so one input may be refused by one and accepted by
 * another. Calls whose results are dropped are there to show that nothing escapes them.
 */
#include "camera/drama/drama_job.h"
#include "camera/stills/still_job.h"
#include "camera/theater/theater_records.h"
#include "fuzz/fuzz.h"

namespace sv::fuzz {
namespace {

void dramaStills(const Json& job) {
    const QList<DramaCam> cams = dramaCams(job);
    require(cams.size() <= qsizetype(listAt(job, "cams").size()), "a camera is read once");
    for (const DramaCam& cam : cams) {
        // No asset is a valid outcome for a camera; an empty name is not.
        if (const std::optional<QString> asset = dramaAssetOf(job, cam.n))
            require(!asset->isEmpty(), "a finished still names its asset");
        dramaCamState(job, cam.n);
    }
    const QList<int> pending = pendingDramaCams(job);
    require(pending.isEmpty() || !isTerminalDrama(job), "a job with cameras to start has not ended");
    dramaQuotaLabel(job);
}

/// The answer is checked whole against the job that the page asked for: its id and photo.
void multiAngleStills(const Json& answer) {
    PublicStudioStillController controller(nullptr, [] { return true; }, nullptr,
                                           {"orbit", "orbitStillsV1", {"front", "left", "right"}});
    // The expected id and photo come from the answer itself, so that it is not turned away merely
    // for belonging to another job and the deeper checks are reached.
    controller.restoreIds("orbitStillsV1:digest", textAt(answer, "id"), textAt(answer, "sourceId"));
    if (!readOrRefused([&] { controller.accept(answer); })) {
        // Nothing was accepted before, so unchanged means that there is still no job.
        require(!controller.job(), "a refused answer leaves the job as it was");
        return;
    }
    require(controller.job() == answer, "an accepted answer is the job");
    controller.terminal();
}

void theater(const Json& stored, const Json& history, const Json& job) {
    if (const std::optional<TheaterDraft> draft = TheaterDraft::resumable(stored)) {
        require(draft->requestId.has_value(), "a draft to resume holds its request");
        // Compares the JSON of both drafts, so a field lost or altered in writing shows up here.
        const auto again = TheaterDraft::resumable(draft->toJson());
        require(again && again->toJson() == draft->toJson(), "a draft that is written back reads the same");
    }
    isEndedTemplateFilm(job);
    const QList<Json> shown = shownTemplateFilms(history);
    require(std::ranges::all_of(shown, &Json::is_object), "only films are shown");
    const Json kept = withFinishedTemplateFilm(history, job);
    // A history that is no array counts as empty, but the result must be an array even then.
    require(kept.is_array() && kept.size() >= (history.is_array() ? history.size() : 0),
            "keeping a film loses none of the history");
    // The asset id comes from the input, so separators and parent folders in it must not survive
    // into the name.
    const QString name = templateFilmFileName(textAt(job, "assetId"));
    require(!name.contains('/') && !name.contains('\\') && !name.contains(".."),
            "a film's file is a plain name");
}

} // namespace

/// The input is an answer of the service or a stored draft; an object with "draft", "history" and "job"
/// drives the theater's readers with its parts.
void feed(QByteArrayView input) {
    const Json document = jsonOf(input);
    dramaStills(document);
    multiAngleStills(document);
    theater(valueAt(document, "draft"), valueAt(document, "history"), valueAt(document, "job"));
    theater(document, document, document);
}

} // namespace sv::fuzz
