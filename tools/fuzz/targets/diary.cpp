#include "cloud/api/cloud_failure.h"
#include "core/store/corvel_store.h"
#include "fuzz/fuzz.h"
#include "makeup_film/diary/makeup_film_state.h"
#include "support/basics/manual_clock.h"
#include "support/basics/wait.h"

#include <QFile>
#include <QTemporaryDir>

namespace sv::fuzz {
namespace {

/// The service as the input has it: "capabilities", a "job" for every read of a job, and "recover" for a
/// recovery. Whatever the input lacks the service does not know.
Task<Json> answerOf(const Json& document, const QString& path) {
    const char* part = path == "makeup-film/capabilities"     ? "capabilities"
                       : path.endsWith("/recover")            ? "recover"
                       : path.startsWith("makeup-film/jobs/") ? "job"
                                                              : "";
    if (!document.is_object() || !document.contains(part))
        throw CloudFailure("Not found", "service_unavailable", 404);
    co_return valueAt(document, part);
}

} // namespace

/// The input holds the diary's kept draft and history, under their store keys, and the service's answers.
void feed(QByteArrayView input) {
    const Json document = jsonOf(input);
    Json state = {{"version", 1}, {"sessions", Json::array()}, {"takes", Json::array()}};
    for (const char* key : {"makeupFilmV1", "makeupFilmHistoryV1"}) {
        if (document.is_object() && document.contains(key))
            state[key] = document[key];
    }
    // A folder of its own, since the diary writes what it read back into the store.
    const QTemporaryDir folder;
    QFile snapshot(folder.filePath("state-1-0.json"));
    require(snapshot.open(QFile::WriteOnly) && snapshot.write(encodeJson(state)) > 0, "the state is written");
    snapshot.close();
    const auto clock = std::make_shared<test::ManualClock>();
    const auto store = std::make_shared<CorvelStore>(folder.path(), clock, [] { return true; });
    require(test::failureOf<FileError>(store->load()).isEmpty(), "the state loads");

    MakeupFilmState diary(
        {.request = [&document](QString path, std::optional<Json>) { return answerOf(document, path); },
         .sameAccount = [] { return true; },
         .store = store,
         .nowMs = [] { return qint64(1'800'000'000'000); },
         .jobId = textAt(document, "openedJob")});
    readOrRefused([&] { test::await(diary.load()); });
    require(!diary.busy && !diary.loading, "a load ends");
    require(!diary.job || diary.job->is_object(), "a job is an object");
    require(!diary.catalogTemplates || std::ranges::all_of(*diary.catalogTemplates, &Json::is_object),
            "a catalogue lists templates only");
    const Duration delay = diary.pollDelay();
    require(delay >= 3s && delay <= 30s, "a poll waits 3 to 30 seconds");
    diary.phase();
    diary.canSubmit();
    if (diary.mayStartNewConcept() && readOrRefused([&] { test::await(diary.startNewConcept()); })) {
        // A film opened from the history goes back to the member's own draft, whatever runs there.
        require(!diary.job &&
                    diary.requestId == textAt(store->value(diary.draftKey().toStdString()), "requestId"),
                "a new concept forgets the film and shows the draft as kept");
    }
}

} // namespace sv::fuzz
