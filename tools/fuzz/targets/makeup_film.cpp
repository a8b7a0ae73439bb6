/*
 * Checks the makeup film's stored lists, clip draft and quote texts against one JSON input. Camera
 * films and the diary texts are read both from the named parts and from the whole document, the
 * clip editor from the document as the account's state. A refused answer or quote is a fair
 * outcome; the checks hold for what was accepted.
 */
#include "fuzz/fuzz.h"
#include "makeup_film/camera_film/camera_film_list.h"
#include "makeup_film/clip_editor/video_edit_draft.h"
#include "makeup_film/diary/film_texts.h"

namespace sv::fuzz {
namespace {

/// The account's camera films of a scene as stored, and an answer of the service to one of them.
void cameraFilms(const Json& stored, const Json& answer) {
    const Json films = readCameraFilms(stored);
    require(films.is_array() && std::ranges::all_of(films, &Json::is_object), "the list holds entries only");
    for (const Json& entry : films) {
        isPendingCameraFilm(entry);
        Json merged;
        if (!readOrRefused([&] { merged = mergeCameraFilmAnswer(entry, answer); }))
            continue;
        require(merged.is_object(), "an accepted answer leaves an entry");
        const Json written = mergeCameraFilm(films, merged);
        // Each merge starts from `films`, not from the last result, so 3 entries become 3 or 4,
        // whichever entry is merged.
        require(written.size() >= films.size() && written.size() <= films.size() + 1,
                "a merge replaces one entry or adds it, and loses none");
    }
    hasOpenCameraFilm(films, {.scene = textAt(answer, "scene"), .sourceId = textAt(answer, "sourceId")});
    require(shownCameraFilms(films, 1'800'000'000'000, 3).size() <= 3, "no more films are shown than asked");
}

void clipEditor(const Json& state) {
    const VideoEditDraft draft = VideoEditDraft::from(valueAt(state, videoEditDraftKey));
    require(draft.seconds >= 4 && draft.seconds <= 10, "a window is 4 to 10 seconds long");
    const Json written = draft.mergedInto(valueAt(state, videoEditDraftKey));
    // Goes through text, as a stored draft does, so a value that JSON cannot carry unchanged shows
    // up here.
    const VideoEditDraft again = VideoEditDraft::from(*parseJson(encodeJson(written)));
    // Both are merged into null, so that only the draft's own fields are compared and not what
    // else the stored value held.
    require(again.mergedInto(Json()) == draft.mergedInto(Json()),
            "a draft that is written back reads the same");
    // The start, a moment inside and the very end of the window; 1.5 lies inside even the
    // shortest, of 4 seconds.
    for (const double t : {0.0, 1.5, double(draft.seconds)})
        captionsAt(draft.captions, t);
    if (const std::optional<Json> job = restoreVideoEditJob(state, "mina"))
        require(job->is_object(), "a restored job is an object");
}

void diary(const Json& quote, const Json& job) {
    QString cost;
    if (readOrRefused([&] { cost = makeupFilmCost(quote); }))
        require(!cost.isEmpty(), "a confirmed cost is shown");
    // Holds one way only: a quote may have a price to show and still not be payable at this time.
    if (isValidMakeupQuote(quote, 1'800'000'000'000))
        require(readOrRefused([&] { makeupFilmCost(quote); }), "a quote that can be paid has a price");
    require(finishedCuts(job) <= cutCount(job), "no more cuts are finished than there are");
    for (const bool recheck : {false, true}) {
        makeupProgressTitle(job, recheck);
        makeupFilmNotice(job, recheck);
    }
}

} // namespace

/// The input is the account's state, or an object with a "stored" list, an "answer", a "quote" and a "job".
void feed(QByteArrayView input) {
    const Json document = jsonOf(input);
    cameraFilms(valueAt(document, "stored"), valueAt(document, "answer"));
    cameraFilms(document, document);
    clipEditor(document);
    diary(valueAt(document, "quote"), valueAt(document, "job"));
    diary(document, document);
}

} // namespace sv::fuzz
