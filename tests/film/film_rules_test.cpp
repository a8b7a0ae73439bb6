/*
 * Checks the rules behind the film pages without a window or a service: plain JSON, byte arrays
 * and small structs go in, and the results are compared with fixed values. The subjects are the
 * merging and grouping of jobs, the completeness of an MP4 file, the director's plan, the binding
 * and preview of a reference clip, requests for films from one image, and the bookkeeping of
 * pending requests. Refusals are thrown as exceptions, so small lambdas turn them into their
 * message, and an unexpected exception type still fails the test. Many cases come in pairs on
 * either side of a limit.
 */
#include "base/errors.h"
#include "cloud/api/cloud_failure.h"
#include "film/archive/complete_film.h"
#include "film/jobs/film_job.h"
#include "film/request/director_plan.h"
#include "film/request/kept_request.h"
#include "film/request/reference_clip.h"
#include "film/request/selected_reference.h"
#include "film/request/single_image_film.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>

namespace sv::test {
namespace {

using namespace film;

// The id and status are set last, so they win over the same keys in `more`.
Json job(const char* id, const char* status, Json more = Json::object()) {
    more["id"] = id;
    more["status"] = status;
    return more;
}

QStringList idsOf(const Json& jobs) {
    QStringList ids;
    for (const Json& each : jobs)
        ids << textAt(each, "id");
    return ids;
}

// Archived films come first in their own order, and jobs known to the service alone follow. A
// stays "succeeded" although the service says "expired", because its film is saved here; the
// service's word moves to serverStatus. B takes over the new message and keeps its localSaved
// mark, while C gets no such mark.
TEST(FilmJobs, MergeKeepsArchivedFilmsInPlace) {
    const Json archived = {job("A", "succeeded", {{"localSaved", true}}),
                           job("B", "succeeded", {{"localSaved", true}})};
    const Json server = {job("C", "queued"), job("B", "succeeded", {{"message", "new"}}),
                         job("A", "expired")};
    const Json merged = mergeJobs(server, archived);
    EXPECT_EQ(idsOf(merged), QStringList({"A", "B", "C"}));
    EXPECT_EQ(textAt(merged[0], "status"), "succeeded");
    EXPECT_EQ(textAt(merged[0], "serverStatus"), "expired");
    EXPECT_EQ(textAt(merged[1], "message"), "new");
    EXPECT_TRUE(isTrueAt(merged[1], "localSaved"));
    EXPECT_FALSE(merged[2].contains("localSaved"));
}

TEST(FilmJobs, GroupsLabelsAndOrder) {
    struct Row {
        Json job;
        QString group;
        bool stopped;
        bool resumable;
    };
    // Rows 2 and 3 share the status "unknown": the message about a failed photo analysis alone
    // turns a resumable job into a stopped one. A deleted job still needs attention but offers
    // nothing to resume.
    const std::vector<Row> rows{
        {job("1", "polling"), "active", false, true},
        {job("2", "unknown"), "attention", false, true},
        {job("3", "unknown", {{"message", "사진 분석에 실패했습니다"}}), "attention", true, false},
        {job("4", "failed", {{"message", "사진 분석 불가"}}), "attention", true, false},
        {job("5", "succeeded"), "done", false, false},
        {job("6", "deleted"), "attention", false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(jobGroup(row.job), row.group) << row.job.dump();
        EXPECT_EQ(photoStopped(row.job), row.stopped) << row.job.dump();
        EXPECT_EQ(offersResume(row.job), row.resumable) << row.job.dump();
    }
    EXPECT_EQ(statusLabel("unknown"), "처리 여부 확인 필요");
    // A status without a label of its own is shown as it is.
    EXPECT_EQ(statusLabel("odd"), "odd");

    // The groups come in the order active, attention, done, and finished films run from newest to
    // oldest. "new" has both dates: createdAt, 2026-03, must win, since its created value of 2025
    // would put it last.
    const Json jobs = {job("old", "succeeded", {{"created", "2026-01"}}),
                       job("new", "succeeded", {{"createdAt", "2026-03"}, {"created", "2025"}}),
                       job("mid", "succeeded", {{"created", "2026-02"}}), job("run", "queued"),
                       job("odd", "unknown")};
    EXPECT_EQ(idsOf(visibleJobs(jobs, "all")), QStringList({"run", "odd", "new", "mid", "old"}));
    EXPECT_EQ(idsOf(visibleJobs(jobs, "done")), QStringList({"new", "mid", "old"}));
    EXPECT_EQ(countInGroup(jobs, "attention"), 1);
}

/// A file of top-level boxes, each given as its type and its whole size.
QByteArray boxes(std::initializer_list<std::pair<const char*, quint32>> list, QByteArray tail = {}) {
    QByteArray bytes;
    for (const auto& [type, size] : list) {
        QByteArray box(4, 0);
        qToBigEndian(size, box.data());
        box += type;
        // The declared size includes the 8 bytes of length and type, so size 16 gets 8 bytes of
        // filler. Size 0, which means that the box runs to the end of the file, would give -8 and
        // is held at 0; its content then comes from `tail`.
        box += QByteArray(qMax<int>(0, int(size) - 8), 'x');
        bytes += box;
    }
    return bytes + tail;
}

// A 32-bit size of 1 announces a 64-bit size after the type. The box made here is just that
// 16-byte header, whatever size it declares.
QByteArray largeBox(const char* type, qint64 declared) {
    QByteArray box(4, 0);
    qToBigEndian<quint32>(1, box.data());
    box += type;
    QByteArray size(8, 0);
    qToBigEndian<qint64>(declared, size.data());
    return box + size;
}

TEST(CompleteFilm, WalksTheBoxesToTheEnd) {
    QTemporaryDir dir;
    const auto check = [&](const QByteArray& bytes) {
        const QString path = dir.filePath("film.mp4");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        // Closed before the check, because bytes still in the file's buffer would make the film
        // look shorter than it is.
        file.close();
        return isCompleteFilm(path);
    };
    const QByteArray many = [] {
        QByteArray bytes = boxes({{"ftyp", 16}, {"moov", 8}, {"mdat", 8}});
        // Three boxes are there already, so starting at 3 adds 4093 and gives exactly 4096, the
        // highest number accepted.
        for (int i = 3; i < 4096; ++i)
            bytes += boxes({{"free", 8}});
        return bytes;
    }();
    struct Row {
        const char* what;
        QByteArray bytes;
        bool complete;
    };
    // The first two rows differ by one byte of ftyp, 32 against 31 in all. In "beyond the end" the
    // boxes declare 104 bytes and 64 remain, so mdat claims 80 and has 40. A 64-bit size of 8 is
    // less than its own 16-byte header, and -16 is a huge unsigned number that would lead a
    // careless sum backwards. A size of 16 fits, with an empty content.
    const std::vector<Row> rows{
        {"32 bytes", boxes({{"ftyp", 16}, {"moov", 8}, {"mdat", 8}}), true},
        {"31 bytes", boxes({{"ftyp", 15}, {"moov", 8}, {"mdat", 8}}), false},
        {"no moov", boxes({{"ftyp", 16}, {"free", 8}, {"mdat", 8}}), false},
        {"moov first", boxes({{"moov", 8}, {"ftyp", 16}, {"mdat", 8}}), false},
        {"last to the end", boxes({{"ftyp", 16}, {"moov", 8}, {"mdat", 0}}, QByteArray(12, 'x')), true},
        {"trailing bytes", boxes({{"ftyp", 16}, {"moov", 8}, {"mdat", 8}}, "abc"), false},
        {"beyond the end", boxes({{"ftyp", 16}, {"moov", 8}, {"mdat", 80}}).chopped(40), false},
        {"64-bit below its header", boxes({{"ftyp", 16}, {"moov", 8}}) + largeBox("mdat", 8), false},
        {"64-bit wrapping around", boxes({{"ftyp", 16}, {"moov", 8}}) + largeBox("mdat", -16), false},
        {"64-bit exact", boxes({{"ftyp", 16}, {"moov", 8}}) + largeBox("mdat", 16), true},
        {"4096 boxes", many, true},
        {"4097 boxes", many + boxes({{"free", 8}}), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(check(row.bytes), row.complete) << row.what;
    // A missing file is an incomplete film, not an error.
    EXPECT_FALSE(isCompleteFilm(dir.filePath("missing.mp4")));
}

// Reading is forgiving and validating is strict: fromJson drops or replaces what it cannot use,
// while validate throws at the first part that breaks a rule.
TEST(DirectorPlans, ReadLenientlyAndFallBackWhole) {
    EXPECT_EQ(DirectorPlan::fromJson(Json::object()).toJson(), defaultDirectorPlan().toJson());
    const Json shot = {{"action", "walk"}, {"angle", "low"}, {"camera", "zoom"}, {"framing", "close"}};
    // Four shots go in, the last with an action alone, and three come out. Of two captions, one
    // starts at a fractional 1.5 ms, and one caption is left. The unknown camera "zoom" is read as
    // "push".
    const DirectorPlan read = DirectorPlan::fromJson({{"shots", {shot, shot, shot, {{"action", "turn"}}}},
                                                      {"captions",
                                                       {{{"startMs", 0}, {"endMs", 5000}, {"text", "A"}},
                                                        {{"startMs", 1.5}, {"endMs", 9000}, {"text", "B"}}}},
                                                      {"transition", "fade"}});
    EXPECT_EQ(read.shots.size(), 3u);
    EXPECT_EQ(read.shots[0].camera, "push");
    EXPECT_EQ(read.captions.size(), 1u);
    EXPECT_EQ(read.transition, "fade");

    // An empty answer means that the plan is valid.
    const auto fault = [](DirectorPlan plan) -> QString {
        try {
            plan.validate();
        } catch (const FormatError& error) {
            return error.message();
        }
        return {};
    };
    // Starts from the default plan, so a refusal can come only from the part that was changed.
    const auto with = [](auto change) {
        DirectorPlan plan = defaultDirectorPlan();
        change(plan);
        return plan;
    };
    // Captions may touch: one ends at 5000 and the next starts there. A start at 4000 overlaps,
    // and an end at 15001 is one millisecond past the 15 seconds.
    EXPECT_EQ(fault(with([](DirectorPlan& p) { p.captions = {{0, 5000, "a"}, {5000, 9000, "b"}}; })), "");
    EXPECT_EQ(fault(with([](DirectorPlan& p) { p.captions = {{0, 5000, "a"}, {4000, 9000, "b"}}; })),
              "자막은 겹치지 않게 0~15초, 각 72자 이내로 설정해 주세요.");
    EXPECT_EQ(fault(with([](DirectorPlan& p) { p.captions = {{0, 15001, "a"}}; })),
              "자막은 겹치지 않게 0~15초, 각 72자 이내로 설정해 주세요.");
    // 72 letters and a space make 73 characters: the length counts before any trimming.
    EXPECT_EQ(fault(with([](DirectorPlan& p) { p.captions = {{0, 15000, QString(72, 'a') + ' '}}; })),
              "자막은 겹치지 않게 0~15초, 각 72자 이내로 설정해 주세요.");
    EXPECT_EQ(fault(with([](DirectorPlan& p) {
                  p.captionLayout = {
                      {"size", 52}, {"position", "upper"}, {"alignment", "left"}, {"background", true}};
              })),
              "");
    // The same layout as above but for the half: the size must be a whole number.
    EXPECT_EQ(fault(with([](DirectorPlan& p) {
                  p.captionLayout = {
                      {"size", 52.5}, {"position", "upper"}, {"alignment", "left"}, {"background", true}};
              })),
              "자막 크기와 위치 설정을 확인해 주세요.");
    EXPECT_EQ(fault(with([](DirectorPlan& p) { p.editorial = {{"enabled", true}}; })),
              "모션 디자인 설정을 확인해 주세요.");
    // A design that is switched off is not looked into, so even an unknown key passes. Switched
    // on, it needs its duration and layers, as the case above shows.
    EXPECT_EQ(fault(with([](DirectorPlan& p) { p.editorial = {{"enabled", false}, {"junk", 1}}; })), "");
    // The text is empty and the layer ends at 4001, one past the design's 4000 ms. One message
    // covers both text and time.
    EXPECT_EQ(fault(with([](DirectorPlan& p) {
                  p.editorial = {{"enabled", true},
                                 {"durationMs", 4000},
                                 {"layers", {{{"text", ""}, {"startMs", 0}, {"endMs", 4001}}}}};
              })),
              "모션 디자인 문구와 시간을 확인해 주세요.");
    const Json written = defaultDirectorPlan().toJson();
    EXPECT_EQ(written["version"], 1);
    // No captions are written as an empty array, not left out.
    EXPECT_EQ(written["captions"], Json::array());
}

TEST(SelectedReferences, CompareAndBind) {
    const Json plan = {{"creationMode", "selected-reference-v1"},
                       {"lookbookId", "template-my-arrival"},
                       {"referenceVideoAsset", "assets/clips/template-my-arrival.mp4"},
                       {"referenceSeconds", 8.018345}};
    Json other = plan;
    // A difference of 0.018345 seconds already makes it another reference; the length is not
    // rounded for the comparison.
    other["referenceSeconds"] = 8.0;
    EXPECT_TRUE(sameSelectedReference(plan, plan));
    EXPECT_FALSE(sameSelectedReference(plan, other));
    other = plan;
    // A field that only one side has counts as a difference too.
    other["recommendationTemplateId"] = "cover-star";
    EXPECT_FALSE(sameSelectedReference(plan, other));
    // A plan that names no source selection has nothing to contradict, so any other side matches.
    // Once the key is there it must hold something: two equal but empty ids do not match.
    EXPECT_TRUE(sameExplicitSourceSelection(plan, {{"sourceSelectionId", "x"}}));
    EXPECT_FALSE(sameExplicitSourceSelection({{"sourceSelectionId", ""}}, {{"sourceSelectionId", ""}}));
    EXPECT_TRUE(sameExplicitSourceSelection({{"sourceSelectionId", "s"}}, {{"sourceSelectionId", "s"}}));

    const Json binding = selectedReferenceBinding(plan, "clip");
    EXPECT_EQ(binding["source"], "asset");
    // A SHA-256 digest written as 64 hexadecimal digits.
    EXPECT_EQ(textAt(binding, "sha256").size(), 64);
    const QString uuid = "0123abcd-0123-4567-89ab-0123456789ab";
    // Gives either the source key or the message of the refusal, so one comparison covers both
    // outcomes.
    const auto bind = [&](const QString& reference, QByteArray bytes = "clip") -> QString {
        Json changed = plan;
        changed["referenceVideoAsset"] = reference;
        try {
            return textAt(selectedReferenceBinding(changed, bytes), "sourceKey");
        } catch (const FormatError& error) {
            return error.message();
        }
    };
    const QString address = "선택한 영상의 공개 원본 주소를 확인할 수 없습니다.";
    // The key of a public clip is the id at the end of its address. Upper-case digits, plain http
    // and anything after the id are each refused, and so is a bundled file that lies in the images
    // folder.
    EXPECT_EQ(bind("https://cdn.example/v1/content/media/" + uuid), uuid);
    EXPECT_EQ(bind("https://cdn.example/v1/content/media/" + uuid.toUpper()), address);
    EXPECT_EQ(bind("http://cdn.example/v1/content/media/" + uuid), address);
    EXPECT_EQ(bind("https://cdn.example/v1/content/media/" + uuid + "/x"), address);
    EXPECT_EQ(bind("assets/images/glam-template-pink-debut.mp4"), address);
    // The reference is fine here but there are no bytes to take a digest of, hence the other
    // message.
    EXPECT_EQ(bind("assets/clips/a.mp4", {}), "선택한 영상의 원본 정보를 확인할 수 없습니다.");
}

TEST(ReferencePreview, NeedsTheSameDigestAndASoundRange) {
    const Json binding = {{"sha256", "abc"}};
    // The defaults make an answer that matches the binding, so each case spoils one thing: the end
    // of the range or the digest.
    const auto preview = [](double end, const char* hash = "abc") {
        return Json{
            {"mode", "selected-reference-v1"},
            {"providerReady", true},
            {"engine", "google"},
            {"referenceSourceHash", hash},
            {"referenceRange", {{"startSeconds", 1.0}, {"endSeconds", end}, {"sourceDuration", 8.0}}}};
    };
    // The source lasts 8.0 seconds. An end at 8.1 is still accepted as rounding, while 8.2 below
    // is refused.
    const ReferenceRoute route = ReferenceRoute::from(preview(8.1), binding);
    EXPECT_EQ(route.consent()["engine"], "google");
    EXPECT_THAT(route.confirmation("PINK", 8).toStdString(),
                testing::HasSubstr("단순 장면은 1.0–8.1초 구간을 참고합니다.\n원본 8.0초 · 제작 8초"));
    const auto refusal = [&](const Json& answer) -> QString {
        try {
            ReferenceRoute::from(answer, binding);
        } catch (const CloudFailure& failure) {
            return failure.message();
        }
        return {};
    };
    EXPECT_EQ(refusal(preview(8.2)),
              "선택 영상의 사용 구간을 확인하지 못했습니다. 생성 요청은 보내지 않았습니다.");
    // The range from 1 to 5 is sound, so the digest alone causes this refusal.
    EXPECT_EQ(refusal(preview(5, "other")),
              "선택 영상의 제작 연결을 확인하지 못했습니다. 생성 요청은 보내지 않았습니다.");
}

TEST(SingleImageFilms, CheckLengthModeAndDescription) {
    // In the director mode the description may be empty; in the prompt mode it may not, as the
    // last refusal shows.
    EXPECT_EQ(singleImageFilmRequest("director", "", 8)["prompt"], "");
    // The text is 503 characters with its spaces and passes, because it is trimmed to 500 before
    // it is counted.
    EXPECT_EQ(singleImageFilmRequest("prompt", "  " + QString(500, 'a') + " ", 12)["prompt"],
              std::string(500, 'a'));
    const auto refusal = [](const QString& mode, const QString& prompt, int seconds) -> QString {
        try {
            singleImageFilmRequest(mode, prompt, seconds);
        } catch (const ArgumentError& error) {
            return error.message();
        }
        return {};
    };
    // Mode and length are both wrong, and the length is reported: it is checked first. The next
    // case has a valid length, so the mode's own message appears.
    EXPECT_EQ(refusal("nonsense", "", 6), "영상 길이는 5, 8, 10, 12초로 선택해 주세요.");
    EXPECT_EQ(refusal("camera", "", 5), "영상 연출 방식을 확인해 주세요.");
    EXPECT_EQ(refusal("director", QString(501, 'a'), 5), "영상 설명을 1~500자로 입력해 주세요.");
    EXPECT_EQ(refusal("prompt", " ", 5), "영상 설명을 1~500자로 입력해 주세요.");
    // The price is $0.08 a second: 12 seconds make $0.96 and 5 make $0.40, with both decimals
    // kept.
    EXPECT_THAT(singleImageFilmCostLine(12).toStdString(), testing::HasSubstr("$0.96."));
    EXPECT_THAT(singleImageFilmCostLine(5).toStdString(), testing::HasSubstr("$0.40."));
}

TEST(KeptRequests, TheDailyLimitIsTheServicesOwnWords) {
    // The status 429 does not decide, since the other failure below has it too and is no daily
    // limit. The service's own sentence does, whether it stands in serviceError or, as in the next
    // case, is the message itself.
    CloudFailure english("Could not complete the server request. (429)", "http_error", 429);
    english.serviceError = "오늘의 영상 제작 한도에 도달했습니다.";
    EXPECT_TRUE(isDailyLimit(english));
    EXPECT_TRUE(isDailyLimit(CloudFailure(
        "오늘의 제작 한도에 도달했습니다. 무료 제작권은 유지됩니다. 다음 한도 갱신 후 다시 시도해 주세요.")));
    CloudFailure other("Busy", "http_error", 429);
    other.serviceError = "잠시 후 다시 시도해 주세요.";
    EXPECT_FALSE(isDailyLimit(other));

    Json state = {{"cloudPendingRequest", "r1"},
                  {"cloudPendingSelection", {{"requestId", "r1"}}},
                  {"pendingTemplatePlan", Json::object()},
                  {"pendingDirectorPlan", {{"shots", 1}}}};
    // An id other than the pending one must leave the state alone, so a late answer to an old
    // request cannot clear a newer one. The matching id removes the request together with its
    // selection and both plans.
    dropRequest(state, "r2");
    EXPECT_TRUE(state.contains("cloudPendingRequest"));
    dropRequest(state, "r1");
    EXPECT_EQ(state, Json::object());

    state = {{"cloudPendingRequest", "r1"}, {"pendingDirectorPlan", {{"shots", 1}}}};
    // Settling moves the entries instead of dropping them: the request id and the director's plan
    // are filed under the job's id, and the pending keys are gone.
    settleRequest(state, "job");
    EXPECT_EQ(state, Json({{"cloudRequestJobs", {{"job", "r1"}}},
                           {"cloudDirectorPlans", {{"job", {{"shots", 1}}}}}}));
}

TEST(KeptRequests, KeepingAnAnalysisKeepsWhatPracticeFiledThere) {
    Json state = {{"aiReviews", {{"job", {{"field", "acting"}, {"review", "take 2"}, {"takeId", "t2"}}}}}};
    const Json analysed = {
        {"id", "job"}, {"field", "dance"}, {"created", "today"}, {"analysis", {{"summary", "s"}}}};
    // Kept twice to show that repeating it changes nothing. The analysis overwrites the field,
    // "acting" becoming "dance", and adds its own keys, while the review and takeId that were
    // already there stay. The job's id is the key of the entry and is not repeated inside it.
    keepAnalysis(state, analysed);
    keepAnalysis(state, analysed);
    EXPECT_EQ(state["aiReviews"].size(), 1u);
    EXPECT_EQ(state["aiReviews"]["job"], Json({{"field", "dance"},
                                               {"review", "take 2"},
                                               {"takeId", "t2"},
                                               {"created", "today"},
                                               {"analysis", {{"summary", "s"}}}}));
}

} // namespace
} // namespace sv::test
