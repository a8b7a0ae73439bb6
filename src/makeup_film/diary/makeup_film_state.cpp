/*
 * Keeps the draft, quote and job of one makeup film and moves them from a chosen photo to a
 * finished result. The constructor restores a stored draft, `confirmCost` obtains a quote,
 * `submit` turns it into a job, `refresh` follows that job, and `startNewConcept` files it and
 * clears the way for the next. Server answers about a job go through `merge`, and `persist` writes
 * the draft back to the store. `busy` is the shared lock of the four operations from quote to new
 * concept: each returns at once while it is set and has to clear it on every way out. Because the
 * account can change during an await, results are checked against it before they are used.
 */
#include "makeup_film/diary/makeup_film_state.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/catalogs/camera_cut_selection.h"
#include "cloud/jobs/failure_case.h"
#include "cloud/jobs/store_then_send.h"
#include "core/store/corvel_store.h"
#include "makeup_film/diary/film_texts.h"

namespace sv {
namespace {

// The two attention states count as ended too, so `active` is false for them, although
// `mayStartNewConcept` accepts only a completed or failed job.
bool isEnded(const QString& state) {
    return state == "completed" || state == "failed" || state == "attention" || state == "edit_attention";
}

// An empty text is stored as null, so `restore`, which asks for a string, doesn't take a cleared
// photo for a path.
Json textOrNull(const QString& text) {
    return text.isEmpty() ? Json(nullptr) : Json(text.toStdString());
}

// Rethrows the stored exception to learn its type. Failures raised on this side, such as
// StateError, carry no status and give nullopt, which compares unequal to 402 and 404.
std::optional<int> statusOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const BeautyApiException& refusal) {
        return refusal.status;
    } catch (const CloudFailure& refusal) {
        return refusal.status;
    } catch (...) {
        return std::nullopt;
    }
}

// The round trip through CameraCutSelection gives stored, passed-in and newly chosen cameras the
// same form.
Json normalCamera(const Json& camera) {
    return CameraCutSelection::fromJson(camera).toJson();
}

} // namespace

MakeupFilmState::MakeupFilmState(Setup setup) : setup_(std::move(setup)) {
    // Has to be set before the store is read, because `draftKey` is built from it.
    resultKey = setup_.resultKey;
    camera = CameraCutSelection{}.toJson();
    const Json stored = valueAt(*setup_.store->data(), draftKey().toStdString());
    if (!setup_.jobId.isEmpty() && setup_.jobId != textAt(stored, "jobId") &&
        setup_.jobId != textAt(stored, "requestId")) {
        // Opened for an older film: show it, and keep the draft of whatever runs now as it is stored.
        foreign_ = true;
        // `restore` is skipped here, so the photo and request id stay empty; the job is then read
        // by its id in `load`.
        jobId = setup_.jobId;
        return;
    }
    restore(stored, !setup_.photo.isEmpty());
    if (!setup_.jobId.isEmpty())
        jobId = setup_.jobId;
}

// Fills the draft from its stored form, with the setup's photo as the fallback. `callerPhoto` says
// that the caller's photo may win over the stored one, which happens only for the main draft with
// no job or request held.
void MakeupFilmState::restore(const Json& stored, bool callerPhoto) {
    photo = setup_.photo;
    if (stored.is_object()) {
        selected = textAt(stored, "selected", "lipstick");
        if (valueAt(stored, "camera").is_object())
            camera = normalCamera(stored["camera"]);
        jobId = textAt(stored, "jobId");
        requestId = textAt(stored, "requestId");
        const Json& storedPhoto = valueAt(stored, "photo");
        if (storedPhoto.is_string() &&
            (!resultKey.isEmpty() || !callerPhoto || !requestId.isEmpty() || !jobId.isEmpty()))
            photo = QString::fromStdString(storedPhoto.get<std::string>());
        // A source id belongs to one photo, so it is taken over only if the stored photo is the
        // one in use. With stored a.jpg and a caller's b.jpg on an idle draft, the photo is b.jpg
        // and the source id stays empty.
        if (photo == textAt(stored, "photo"))
            sourceId = textAt(stored, "sourceId");
    } else if (!resultKey.isEmpty()) {
        sourceId = resultKey;
    }
    // An idle main draft starts without a source id, and `confirmCost` sets it again. Quote and
    // orbit aren't part of the draft, so that step is needed after a restart anyway.
    if (resultKey.isEmpty() && requestId.isEmpty() && jobId.isEmpty())
        sourceId.clear();
    // A camera passed in by the caller replaces the stored one only while no job or request holds
    // it.
    if (setup_.camera && setup_.camera->is_object() && requestId.isEmpty() && jobId.isEmpty())
        camera = normalCamera(*setup_.camera);
}

QString MakeupFilmState::draftKey() const {
    return resultKey.isEmpty() ? QString("makeupFilmV1") : "makeupFilmResult:" + resultKey;
}

bool MakeupFilmState::active() const {
    return job && !isEnded(textAt(*job, "state"));
}

// `delayed` outranks the job's own state, so a running job shows as delayed after a failed request
// until an answer is merged.
QString MakeupFilmState::phase() const {
    if (delayed)
        return "delayed";
    if (job && !textAt(*job, "state").isEmpty())
        return textAt(*job, "state");
    return "photo";
}

// The quote is checked against the current time on each call, so a confirmed cost can lapse
// without any change to this object.
bool MakeupFilmState::costConfirmed() const {
    return quote && isValidMakeupQuote(*quote, setup_.nowMs());
}

bool MakeupFilmState::canSubmit() const {
    // `costConfirmed` has to come first, as the later terms dereference `quote`. Only an explicit
    // false in `canAfford` blocks; a quote without that field passes. Sharing is required only if
    // the quote says so.
    return enabled && costConfirmed() && valueAt(*quote, "canAfford") != Json(false) && !sourceId.isEmpty() &&
           consent && (!isTrueAt(*quote, "publicSharingRequired") || sharing) && requestId.isEmpty() &&
           !job && !busy;
}

std::optional<QString> MakeupFilmState::previousMaster() const {
    const Json& history = valueAt(*setup_.store->data(), "makeupFilmHistoryV1");
    if (!history.is_array())
        return std::nullopt;
    // `startNewConcept` appends to the history, so walking it backwards finds the latest film
    // first. Entries without a master text are passed over.
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
        if (entry->is_object() && valueAt(*entry, "master").is_string())
            return textAt(*entry, "master");
    }
    return std::nullopt;
}

bool MakeupFilmState::mayStartNewConcept() const {
    if (!job)
        return false;
    const QString state = textAt(*job, "state");
    // A completed job without a master is not released yet; a failed one needs none.
    return (state == "completed" && valueAt(*job, "master").is_string()) || state == "failed";
}

Duration MakeupFilmState::pollDelay() const {
    // Three seconds without errors, five more for each error, at most thirty: 1 error gives 8, 5
    // give 28, and 6 would give 33 but are held at 30.
    return std::chrono::seconds(std::min(30, std::max(3, 5 * errors + 3)));
}

void MakeupFilmState::emitChange() const {
    if (alive())
        setup_.notify();
}

Json MakeupFilmState::draft() const {
    return {{"selected", selected.toStdString()}, {"camera", camera},
            {"sourceId", textOrNull(sourceId)},   {"photo", textOrNull(photo)},
            {"jobId", textOrNull(jobId)},         {"requestId", textOrNull(requestId)}};
}

Task<> MakeupFilmState::persist() {
    // While an older film is shown nothing is written, so its job id cannot replace the one in the
    // member's own draft.
    if (!setup_.sameAccount() || foreign_)
        co_return;
    co_await setup_.store->set(draftKey().toStdString(), draft());
}

Task<> MakeupFilmState::load() {
    if (loading || disposed || !setup_.sameAccount())
        co_return;
    loading = true;
    emitChange();
    try {
        const Json answer = co_await setup_.request("makeup-film/capabilities", std::nullopt);
        if (!alive()) {
            loading = false;
            emitChange();
            co_return;
        }
        enabled = isTrueAt(answer, "enabled");
        background = isTrueAt(answer, "background");
        if (valueAt(answer, "catalog").is_object()) {
            catalog = answer["catalog"];
            if (numberAt(catalog, "revision").value_or(0) > 0) {
                // Collected in a local array first: one malformed entry throws before
                // `catalogTemplates` is replaced, and the catch then turns the feature off.
                Json templates = Json::array();
                for (const Json& entry : listAt(catalog, "templates")) {
                    if (!entry.is_object())
                        throw FormatError("invalid_catalog");
                    templates.push_back(entry);
                }
                catalogTemplates = templates;
            }
        }
    } catch (const std::exception&) {
        enabled = false;
    }
    loading = false;
    emitChange();
    // A held job or request is followed even if the capabilities could not be read.
    if (!requestId.isEmpty() || !jobId.isEmpty())
        co_await refresh();
}

Task<> MakeupFilmState::confirmCost() {
    if (busy || photo.isEmpty() || !enabled || !requestId.isEmpty() || !setup_.sameAccount())
        co_return;
    busy = true;
    emitChange();
    // The photo may be changed while its digest is computed, as `changePhoto` doesn't look at
    // `busy`. The digest of the earlier photo is then dropped. The background task works on its
    // own copy of the path.
    const QString photoAsked = photo;
    try {
        const QString digest = co_await inBackground([path = photo] { return sha256HexOfFile(path); });
        if (!alive() || photo != photoAsked) {
            busy = false;
            emitChange();
            co_return;
        }
        // Camera stills are looked up by the photo's content, not its path, so a renamed copy of
        // the same picture finds the same entry. Without one there is no source to quote, and the
        // catch below marks the state as delayed.
        const Json entry = valueAt(*setup_.store->data(), ("cameraStillsV2:" + digest).toStdString());
        if (!valueAt(entry, "id").is_string() || !valueAt(entry, "sourceId").is_string())
            throw StateError("camera_images_required");
        sourceId = textAt(entry, "sourceId");
        orbit = Json{{"jobId", entry["id"]},
                     {"sourceDigest", digest.toStdString()},
                     {"startCamera", CameraCutSelection::fromJson(camera).camera}};
        const Json answer = co_await setup_.request(
            "makeup-film/quotes", Json{{"sourceId", sourceId.toStdString()}, {"orbit", *orbit}});
        if (setup_.sameAccount() && !disposed) {
            quote = answer;
            delayed = false;
        }
        busy = false;
        emitChange();
    } catch (const std::exception&) {
        // With the quote gone `costConfirmed` is false, so nothing can be submitted on an earlier
        // price.
        quote.reset();
        orbit.reset();
        delayed = true;
        busy = false;
        emitChange();
    }
}

Task<> MakeupFilmState::submit() {
    if (!canSubmit() || !setup_.sameAccount())
        co_return;
    // Set before the body and the draft are built, so both carry the same id and `refresh` can ask
    // for the job by it if the answer is lost.
    requestId = CloudApi::requestId();
    // Busy from here, so that no refresh asks for the request id, or recovers it, while it is being stored
    // and sent; the create button goes at once.
    busy = true;
    emitChange();
    const Json body = {{"sourceId", sourceId.toStdString()},
                       {"quoteId", (*quote)["id"]},
                       {"orbit", orbit.value_or(Json::object())},
                       {"requestId", requestId.toStdString()},
                       {"consent", consent},
                       {"sharing", sharing}};
    // Tells a failure before sending from one after it. Before, the id can be given up; after, the
    // server may already hold the job, so the id has to be kept.
    bool sent = false;
    const auto send = [this, body, &sent]() -> Task<Json> {
        if (!alive())
            throw StateError("owner_changed");
        sent = true;
        return setup_.request("makeup-film/jobs", body);
    };
    std::exception_ptr failure;
    try {
        const Json answer = co_await storeThenSend(setup_.store, draftKey().toStdString(), draft(), send);
        if (alive()) {
            merge(answer);
            co_await persist();
        }
    } catch (const std::exception&) {
        // Kept for later because C++ allows no co_await inside a catch handler, and the handling
        // below has to store the draft.
        failure = std::current_exception();
    }
    if (failure && !sent) {
        // Nothing was sent. After a change of account the stored request id waits for the recovery in
        // `refresh`; a draft that could not be written holds no request id, so none is kept here either.
        busy = false;
        if (!alive())
            co_return;
        requestId.clear();
        emitChange();
        std::rethrow_exception(failure);
    }
    // Payment was refused, so the request id is released in memory and in the store. The quote is
    // marked as unaffordable, which keeps `canSubmit` false until a new one is fetched.
    if (failure && statusOf(failure) == 402) {
        requestId.clear();
        if (quote)
            (*quote)["canAfford"] = false;
        delayed = false;
        try {
            co_await persist();
        } catch (...) {
            busy = false;
            emitChange();
            throw;
        }
    } else if (failure) {
        // The outcome is open: the request id stays, and `refresh` finds out whether a job exists.
        delayed = true;
        ++errors;
    }
    busy = false;
    emitChange();
}

Task<> MakeupFilmState::refresh() {
    if (busy || disposed || !setup_.sameAccount() || (jobId.isEmpty() && requestId.isEmpty()))
        co_return;
    busy = true;
    emitChange();
    const QString path =
        jobId.isEmpty() ? "makeup-film/jobs/request/" + requestId : "makeup-film/jobs/" + jobId;
    std::exception_ptr failure;
    try {
        const Json answer = co_await setup_.request(path, std::nullopt);
        if (!alive()) {
            busy = false;
            emitChange();
            co_return;
        }
        merge(answer);
        co_await persist();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        delayed = true;
        ++errors;
        // Only a 404 that is classified as unknown leads to recovery, and only while no job id is
        // held. Other failures just lengthen the poll delay.
        const bool unknown = classifyFailure(failure) == FailureCase::Unknown && statusOf(failure) == 404;
        if (unknown && jobId.isEmpty() && !requestId.isEmpty()) {
            const QString asked = requestId;
            try {
                const Json answer =
                    co_await setup_.request("makeup-film/jobs/request/" + asked + "/recover", Json::object());
                if (!alive() || requestId != asked) {
                    busy = false;
                    emitChange();
                    co_return;
                }
                // The job was found after all; merging it also clears the delay and the error
                // count set above.
                if (valueAt(answer, "job").is_object()) {
                    merge(answer["job"]);
                    co_await persist();
                } else if (isTrueAt(answer, "recoverable")) {
                    // The request is released, so the draft becomes idle again with its photo,
                    // camera and template. Cost and consent have to be given anew. If the answer
                    // offers neither a job nor this release, the id is kept for the next refresh.
                    requestId.clear();
                    sourceId.clear();
                    quote.reset();
                    orbit.reset();
                    consent = sharing = delayed = false;
                    errors = 0;
                    co_await persist();
                }
            } catch (const std::exception&) {
                // The back-off asks again.
            }
        }
    }
    busy = false;
    emitChange();
}

// Takes over a server answer unless it is older than the job held. With revision 7 held, an answer
// of 6 is dropped, while another 7 is accepted.
void MakeupFilmState::merge(const Json& answer) {
    if (!alive() || !answer.is_object())
        return;
    if (job && numberAt(answer, "revision").value_or(0) < numberAt(*job, "revision").value_or(0))
        return;
    // Completed is final: a later answer in another state doesn't take the finished film away,
    // whatever its revision.
    if (job && textAt(*job, "state") == "completed" && textAt(answer, "state") != "completed")
        return;
    job = answer;
    sourceId = textAt(answer, "sourceId");
    jobId = textAt(answer, "id");
    delayed = false;
    errors = 0;
    emitChange();
}

Task<bool> MakeupFilmState::startNewConcept() {
    if (busy || disposed || !setup_.sameAccount() || !mayStartNewConcept())
        co_return false;
    // A copy, since the store's callback needs the job's values independently of `job`, which is
    // reset further down.
    const Json finished = *job;
    const bool completed = textAt(finished, "state") == "completed";
    busy = true;
    emitChange();
    const std::string key = draftKey().toStdString();
    const bool foreign = foreign_;
    // Template, camera and photo carry over to the next concept; everything tied to the finished
    // job is emptied.
    Json fresh = {{"selected", selected.toStdString()},
                  {"camera", camera},
                  {"photo", textOrNull(photo)},
                  {"sourceId", nullptr},
                  {"jobId", nullptr},
                  {"requestId", nullptr}};
    try {
        // History and draft are altered in the same store change, and the fields here are reset
        // only after it. If it throws, the job is still held and the call can be repeated.
        co_await setup_.store->change([finished, completed, key, fresh, foreign](Json& state) {
            // Only a finished film is filed; a failed one is simply let go.
            if (completed) {
                Json& history = state["makeupFilmHistoryV1"];
                if (!history.is_array())
                    history = Json::array();
                // A film opened from the history is already filed, so its id is looked for first
                // to avoid a second entry.
                const bool known = std::any_of(history.begin(), history.end(), [&](const Json& entry) {
                    return entry.is_object() && valueAt(entry, "id") == valueAt(finished, "id");
                });
                if (!known)
                    history.push_back(finished);
            }
            // A film opened from the history leaves the draft of whatever else runs.
            if (!foreign)
                state[key] = fresh;
        });
    } catch (...) {
        busy = false;
        emitChange();
        throw;
    }
    if (!alive()) {
        busy = false;
        emitChange();
        co_return false;
    }
    job.reset();
    quote.reset();
    orbit.reset();
    jobId.clear();
    requestId.clear();
    sourceId.clear();
    consent = sharing = delayed = false;
    errors = 0;
    if (foreign_) {
        // Back to the member's own draft.
        foreign_ = false;
        // Passing false lets the stored photo win over the setup's. The restored draft may bring
        // back a job or request id, which `refresh` can then follow.
        restore(valueAt(*setup_.store->data(), key), false);
    }
    busy = false;
    emitChange();
    co_return true;
}

Task<> MakeupFilmState::changePhoto(QString file) {
    // Choosing the same file again changes nothing, so an existing quote and consent survive it.
    if (active() || !requestId.isEmpty() || file == photo)
        co_return;
    photo = file;
    // Source, quote and orbit were made for the previous photo, and consent was given for it, so
    // all of them go with it.
    sourceId.clear();
    quote.reset();
    orbit.reset();
    consent = sharing = false;
    co_await persist();
    emitChange();
}

Task<> MakeupFilmState::changeCamera(Json selection) {
    if (active() || !requestId.isEmpty() || !setup_.sameAccount())
        co_return;
    camera = normalCamera(selection);
    // The orbit contains the start camera that was quoted, so a new camera needs a new quote and
    // new consent. The source id stays, because the photo is the same.
    quote.reset();
    orbit.reset();
    consent = sharing = false;
    co_await persist();
    emitChange();
}

Task<> MakeupFilmState::select(QString templateId) {
    // The quote is left alone, as the template is part of neither the quote request nor the job
    // request. For the same reason it can change while a job runs.
    selected = templateId;
    co_await persist();
    emitChange();
}

} // namespace sv
