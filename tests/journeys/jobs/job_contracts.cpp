// The contract of every page that starts a paid job: a row a page and a fault, and what must follow it.
// A new job page adds its rows at the end of `contracts`, next to its rows in scripts/faults.
#include "base/files.h"
#include "base/media/image_type.h"
#include "base/media/whole_media.h"
#include "cloud/vault/temporary_result_vault.h"
#include "journeys/jobs/job_contract.h"
#include "support/journey/main_road.h"

#include <QDirIterator>
#include <QProcess>

#include <cerrno>

namespace sv::test {
namespace {

using sandbox::Fault;
using enum JobRoad::Outcome;
using enum Step;

const std::vector<JobContract> contracts = {
    // Photo Select: the portrait and the style sheet go up, then one image is made of them.
    {.name = "PhotoSelect_Finishes", .road = photoSelectRoad, .outcomes = {Finished}, .uploads = 2},
    {.name = "PhotoSelect_CreateAnswerDropped",
     .road = photoSelectRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .outcomes = {Finished},
     .uploads = 2},
    {.name = "PhotoSelect_CreateNeverArrived",
     .road = photoSelectRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 2},
    {.name = "PhotoSelect_PaymentRefused",
     .road = photoSelectRoad,
     .fault = onStart({Fault::status(402)}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 2},
    {.name = "PhotoSelect_ResetDuringTheUpload",
     .road = photoSelectRoad,
     .fault = onUpload({Fault::reset()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .uploads = 3},
    {.name = "PhotoSelect_KillWhilePolling",
     .road = photoSelectRoad,
     .steps = {KillWhilePolling, Start},
     .outcomes = {Finished},
     .uploads = 2},
    {.name = "PhotoSelect_Attention",
     .road = photoSelectRoad,
     .fault = attention,
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .oneRequestId = false,
     .charges = 2,
     .uploads = 2,
     .shown = "이미지를 생성하지 못했습니다."},
    {.name = "PhotoSelect_UnknownOnResume",
     .road = photoSelectRoad,
     .fault =
         [](Journey& app, const JobRoad&) {
             app.sandbox.inject(MainRoad::jobPaths, Fault::status(404).only("GET").always());
         },
     .steps = {Start, Start},
     .outcomes = {Offered, Offered},
     .uploads = 2,
     .results = 0},

    // The glow up: one photo goes up and comes back restyled.
    {.name = "GlowUp_Finishes", .road = glowUpRoad, .outcomes = {Finished}},
    {.name = "GlowUp_StartAnswerDroppedThenRestart",
     .road = glowUpRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Restart, Look},
     .outcomes = {Finished, Finished}},
    {.name = "GlowUp_StartNeverTaken",
     .road = glowUpRoad,
     .fault = onStart({Fault::status(429), Fault::reset()}),
     .steps = {Start, Leave, Start, Start},
     .outcomes = {Offered, Offered, Finished},
     .starts = 3,
     .uploads = 2,
     .shown = "(429)"},
    {.name = "GlowUp_KillWhilePolling",
     .road = glowUpRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished}},
    {.name = "GlowUp_PaymentRefused",
     .road = glowUpRoad,
     .fault = onStart({Fault::status(402)}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 2},
    {.name = "GlowUp_Attention",
     .road = glowUpRoad,
     .fault = attention,
     .outcomes = {Held},
     .shown = "중복 생성하지 않고 기존 요청을 보존했습니다.",
     .results = 0},

    // The quick studio: a project is created once, and its first picture is made without a further press.
    // The creation and each operation are charged under their own request ids.
    {.name = "QuickStudio_Finishes", .road = quickStudioRoad, .outcomes = {Finished}, .charges = 2},
    {.name = "QuickStudio_CreateAnswerDroppedThenRestart",
     .road = quickStudioRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Restart, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .charges = 2},
    {.name = "QuickStudio_CreateNeverArrived",
     .road = quickStudioRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .charges = 2},
    {.name = "QuickStudio_OperationFailed",
     .road = quickStudioRoad,
     .fault = attention,
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .charges = 3},

    // The coach chat's debut photo. Its request id lives only in memory, so a request that never arrived is
    // asked for anew; one whose answer was lost is followed through the session.
    {.name = "CoachImage_Finishes", .road = coachImageRoad, .outcomes = {Finished}, .results = 0},
    {.name = "CoachImage_AnswerDropped",
     .road = coachImageRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .outcomes = {Finished},
     .results = 0},
    {.name = "CoachImage_NeverArrived",
     .road = coachImageRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .oneRequestId = false,
     .uploads = 2,
     .shown = "Still making it. Come back shortly.",
     .results = 0},
    {.name = "CoachImage_PaymentRefused",
     .road = coachImageRoad,
     .fault = onStart({Fault::status(402)}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .oneRequestId = false,
     .uploads = 2,
     .results = 0},
    {.name = "CoachImage_Attention",
     .road = coachImageRoad,
     .fault = attention,
     .outcomes = {Held},
     .shown = "Could not make the photo. Points were returned.",
     .results = 0},

    // MY DEBUT: five references and the portrait go up once, then one image at a time of that plan.
    {.name = "Debut_Finishes", .road = debutRoad, .outcomes = {Finished}, .uploads = 6},
    {.name = "Debut_CreateAnswerDropped",
     .road = debutRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .outcomes = {Finished},
     .uploads = 6},
    {.name = "Debut_CreateAnswerDroppedThenRestart",
     .road = debutRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Restart, Look},
     .outcomes = {Finished, Finished},
     .uploads = 6},
    // The service never heard of the sequence, so its plan is made and uploaded again, under the same id.
    {.name = "Debut_CreateNeverArrived",
     .road = debutRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 12},
    {.name = "Debut_PaymentRefused",
     .road = debutRoad,
     .fault = onStart({Fault::status(402)}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 12},
    {.name = "Debut_ResetDuringTheUpload",
     .road = debutRoad,
     .fault = onUpload({Fault::reset()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .uploads = 7},
    // Killed while the first image is made: the page restarts holding it, and a press shows it.
    {.name = "Debut_KillWhilePolling",
     .road = debutRoad,
     .steps = {KillWhilePolling, Look, Start},
     .outcomes = {Held, Finished},
     .uploads = 6},
    // A step whose outcome the service does not know is only ever asked about.
    {.name = "Debut_UnknownIsNotSentAgain",
     .road = debutRoad,
     .fault = attention,
     .steps = {Start, Start},
     .outcomes = {Offered, Offered},
     .uploads = 6,
     .results = 0},

    // The makeup project: a portrait goes up, and the request passes the journal before it is sent.
    {.name = "MakeupProject_Accepted", .road = makeupProjectRoad, .outcomes = {Finished}, .results = 0},
    {.name = "MakeupProject_AnswerDropped",
     .road = makeupProjectRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .results = 0},
    {.name = "MakeupProject_AnswerDroppedThenRestart",
     .road = makeupProjectRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Restart, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .results = 0},
    {.name = "MakeupProject_PaymentRefused",
     .road = makeupProjectRoad,
     .fault = onStart({Fault::status(402)}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .oneRequestId = false,
     .uploads = 2,
     .results = 0},
    // A kill once the project is accepted: the service keeps it for the makeup history, and the set-up opens
    // anew without charging again.
    {.name = "MakeupProject_KillWhilePolling",
     .road = makeupProjectRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Offered},
     .results = 0},

    // The film studio's task page: music, sent only after its request id is kept, and only ever under that
    // id.
    {.name = "StudioMusic_Finishes",
     .road = studioMusicRoad,
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0},
    {.name = "StudioMusic_AnswerDroppedIsSentAgainUnderItsId",
     .road = studioMusicRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Start},
     .outcomes = {Held, Finished},
     .starts = 2,
     .uploads = 0,
     .results = 0},
    {.name = "StudioMusic_AnswerDroppedThenRestart",
     .road = studioMusicRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Restart, Look},
     .outcomes = {Held, Finished},
     .uploads = 0,
     .results = 0},
    {.name = "StudioMusic_DailyLimitDropsTheKeptRequest",
     .road = studioMusicRoad,
     .fault = onStart(
         {Fault::status(429, "오늘의 제작 한도에 도달했습니다. 무료 제작권은 유지됩니다. 다음 한도 갱신 후 "
                             "다시 시도해 주세요.")}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .oneRequestId = false,
     .uploads = 0,
     .results = 0},

    // The scene review: a take's video is sent, and only a press sends the kept body again, under its id.
    {.name = "SceneReview_Finishes",
     .road = sceneReviewRoad,
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0},
    {.name = "SceneReview_AnswerDroppedIsSentAgainOnAPress",
     .road = sceneReviewRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 0,
     .results = 0},
    {.name = "SceneReview_NeverArrivedWaitsForAPressAfterARestart",
     .road = sceneReviewRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Restart, Look, Start},
     .outcomes = {Offered, Offered, Finished},
     .starts = 2,
     .uploads = 0,
     .results = 0},
    // Killed while the job is followed: the reopened review reads the kept job at once.
    {.name = "SceneReview_KillWhilePolling",
     .road = sceneReviewRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0},
    {.name = "SceneReview_FailedJobIsNotSentAgain",
     .road = sceneReviewRoad,
     .fault = attention,
     .steps = {Start, Start},
     .outcomes = {Held, Held},
     .uploads = 0,
     .results = 0},

    // The makeup diary: the photo's camera stills went up before, so a film is a quote and one create. A lost
    // create is asked for by its request id; a payment refusal drops the id, and the next quote starts anew.
    {.name = "MakeupFilm_Finishes", .road = makeupFilmRoad, .outcomes = {Finished}, .uploads = 0},
    {.name = "MakeupFilm_CreateAnswerDropped",
     .road = makeupFilmRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .outcomes = {Finished},
     .uploads = 0},
    {.name = "MakeupFilm_CreateAnswerDroppedThenRestart",
     .road = makeupFilmRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Restart, Look},
     .outcomes = {Finished, Finished},
     .uploads = 0},
    // A create that never arrived is given up once the service has long not known it; the next press is a
    // new film, paid once.
    {.name = "MakeupFilm_CreateNeverArrived",
     .road = makeupFilmRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .oneRequestId = false,
     .uploads = 0},
    {.name = "MakeupFilm_PaymentRefused",
     .road = makeupFilmRoad,
     .fault = onStart({Fault::status(402)}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .oneRequestId = false,
     .uploads = 0},
    {.name = "MakeupFilm_Failed",
     .road = makeupFilmRoad,
     .fault = attention,
     .outcomes = {Offered},
     .uploads = 0,
     .shown = "We couldn't make your film. Tap Create another concept to start again.",
     .results = 0},

    // The drama set: a face photo goes up, the job is created under its stored id and each camera started.
    // A lost create is read by that id; a camera whose start was lost is started when the page takes the
    // job up again; a create that the service never heard of is forgotten.
    {.name = "DramaStills_Finishes", .road = dramaStillsRoad, .outcomes = {Finished}, .results = 0},
    {.name = "DramaStills_CreateAnswerDropped",
     .road = dramaStillsRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .outcomes = {Finished},
     .results = 0},
    {.name = "DramaStills_CreateAnswerDroppedThenRestart",
     .road = dramaStillsRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Restart, Look},
     .outcomes = {Finished, Finished},
     .results = 0},
    // The stored request that never arrived goes again under its own id, with the photo already sent.
    {.name = "DramaStills_CreateNeverArrived",
     .road = dramaStillsRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 1,
     .results = 0},
    {.name = "DramaStills_PaymentRefused",
     .road = dramaStillsRoad,
     .fault = onStart({Fault::status(402, "포인트가 부족합니다.")}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .oneRequestId = false,
     .uploads = 2,
     .results = 0},
    // Every start of the shoot is lost; the next read sends them again.
    {.name = "DramaStills_CameraStartsLost",
     .road = dramaStillsRoad,
     .fault =
         [](Journey& app, const JobRoad&) {
             Fault lost = Fault::reset().only("POST").after(1);
             lost.times = 5;
             app.sandbox.inject("/v1/drama/*", lost);
         },
     .outcomes = {Finished},
     .results = 0},
    {.name = "DramaStills_KillWhilePolling",
     .road = dramaStillsRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished},
     .results = 0},
    // A member who presses whatever is offered pays for one set, and keeps each of its stills, also after a
    // kill while they come down.
    {.name = "DramaStills_StartedEagerly",
     .road = dramaStillsRoad,
     .steps = {StartEagerly},
     .outcomes = {Finished},
     .results = 0,
     .kept = 5},
    {.name = "DramaStills_KillWhileFetching",
     .road = dramaStillsRoad,
     .steps = {KillWhileFetching, StartEagerly},
     .outcomes = {Finished},
     .results = 0,
     .keptWhole = true,
     .kept = 5},
    // A set that the service does not know for longer than a minute stays stored, and the next opening finds
    // it and keeps its stills.
    {.name = "DramaStills_UnknownForAWhileThenFound",
     .road = dramaStillsRoad,
     .fault = unknownForAWhile,
     .steps = {Start, Leave, Wait, Look},
     .outcomes = {Offered, Finished},
     .shown = "The earlier set could not be found yet. This page keeps looking for it.",
     .goneLines = {"Making CAM 1–5 stills (1–2 min)", "Saving the CAM 1–5 stills…"},
     .results = 0,
     .kept = 5},
    {.name = "DramaStills_Attention",
     .road = dramaStillsRoad,
     .fault = attention,
     .outcomes = {Offered},
     .results = 0},
    // The theater's template film from an approved picture: its request id is kept before the create, so a
    // lost answer is found by the next read; a refused create is unknown to the service, which leaves the
    // way to another film.
    {.name = "TheaterFilm_Finishes", .road = theaterFilmRoad, .outcomes = {Finished}, .uploads = 0},
    {.name = "TheaterFilm_CreateAnswerDropped",
     .road = theaterFilmRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .outcomes = {Finished},
     .uploads = 0},
    {.name = "TheaterFilm_CreateAnswerDroppedThenRestart",
     .road = theaterFilmRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Restart, Look},
     .outcomes = {Finished, Finished},
     .uploads = 0},
    // A create that never arrived is given up once the service has long not known it; the same film then
    // goes again under its id, and is paid once.
    {.name = "TheaterFilm_CreateNeverArrived",
     .road = theaterFilmRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 0},
    {.name = "TheaterFilm_CreateRefused",
     .road = theaterFilmRoad,
     .fault = onStart({Fault::status(403)}),
     .outcomes = {Offered},
     .charges = 0,
     .uploads = 0,
     .results = 0},
    {.name = "TheaterFilm_Failed",
     .road = theaterFilmRoad,
     .fault = attention,
     .outcomes = {Offered},
     .uploads = 0,
     .results = 0},

    // The open studio's stills: the journal holds the request id before the create, so a lost answer, a
    // restart or a kill leads back to the one job; a create that never arrived goes again under its id.
    {.name = "CameraStills_Finishes", .road = cameraStillsRoad, .outcomes = {Finished}, .results = 0},
    {.name = "CameraStills_CreateAnswerDroppedThenRestart",
     .road = cameraStillsRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Restart, Start},
     .outcomes = {Offered, Finished},
     .results = 0},
    {.name = "CameraStills_CreateNeverArrivedThenLeave",
     .road = cameraStillsRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Leave, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .results = 0},
    {.name = "CameraStills_KillWhilePolling",
     .road = cameraStillsRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished},
     .results = 0},
    // Angles that need attention end the job; a tap reads it again and creates nothing.
    {.name = "CameraStills_Attention",
     .road = cameraStillsRoad,
     .fault = attention,
     .steps = {Start, Start},
     .outcomes = {Held, Held},
     .shown = "카메라 생성 결과를 확인해 주세요.",
     .results = 0},

    // Killed while the task page follows its music: the reopened page finds the job by the kept request.
    {.name = "StudioMusic_KillWhilePolling",
     .road = studioMusicRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0},
    // Killed while the first picture is made: both charges stay the only ones. A studio opened with a photo
    // starts anew by design and pays for nothing; the project stays listed as owed, and the opened page reads
    // it on until its picture is made and kept, however far the killed program had come.
    {.name = "QuickStudio_KillWhilePolling",
     .road = quickStudioRoad,
     .steps = {KillWhilePolling, Look, Wait},
     .outcomes = {Held},
     .charges = 2,
     .results = 1},

    // A camera film of the open studio's still: the still is a job of its own, paid once. The film's row is
    // stored before the create, so a lost answer leaves it "unknown" until the member asks for its state,
    // which submits the film that the service took; a create that never arrived goes again under its id.
    {.name = "CameraFilm_Finishes", .road = cameraFilmRoad, .outcomes = {Finished}, .charges = 2},
    {.name = "CameraFilm_CreateAnswerDropped",
     .road = cameraFilmRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Start},
     .outcomes = {Held, Finished},
     .charges = 2},
    {.name = "CameraFilm_CreateNeverArrivedThenRestart",
     .road = cameraFilmRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Restart, Start},
     .outcomes = {Held, Finished},
     .starts = 2,
     .charges = 2},
    {.name = "CameraFilm_Failed",
     .road = cameraFilmRoad,
     .fault = attention,
     .outcomes = {Offered},
     .charges = 2,
     .results = 0},

    // Killed while each film or photo is followed: the reopened page finds the one job that was paid for.
    // The theater and the diary take up their kept request; the camera film's row stays under its still. The
    // coach chat follows an image only when the answer to its request was lost; the id of that request lives
    // in memory only, and the image is found through the session.
    {.name = "MakeupFilm_KillWhilePolling",
     .road = makeupFilmRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished},
     .uploads = 0},
    {.name = "TheaterFilm_KillWhilePolling",
     .road = theaterFilmRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished},
     .uploads = 0},
    {.name = "CoachImage_KillWhilePolling",
     .road = coachImageRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished},
     .results = 0},
    {.name = "CameraFilm_KillWhilePolling",
     .road = cameraFilmRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished},
     .charges = 2},

    // Survey coaching on a check-in's answers: the body is kept as unconfirmed before it is posted, so a
    // lost answer is confirmed under the same request id, and a kept job is read again when the check-in
    // reopens, also after a restart or a kill. A failed analysis is kept and not asked for again.
    {.name = "SurveyCoaching_Finishes",
     .road = surveyCoachingRoad,
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0},
    {.name = "SurveyCoaching_AnswerDroppedIsConfirmedUnderItsId",
     .road = surveyCoachingRoad,
     .fault = onStart({Fault::dropAnswer()}),
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 0,
     .results = 0},
    {.name = "SurveyCoaching_NeverArrivedThenRestart",
     .road = surveyCoachingRoad,
     .fault = onStart({Fault::reset()}),
     .steps = {Start, Restart, Look, Start},
     .outcomes = {Offered, Offered, Finished},
     .starts = 2,
     .uploads = 0,
     .results = 0},
    {.name = "SurveyCoaching_LeaveWhilePolling",
     .road = surveyCoachingRoad,
     .steps = {Start, Leave, Look},
     .outcomes = {Finished, Finished},
     .uploads = 0,
     .results = 0},
    {.name = "SurveyCoaching_KillWhilePolling",
     .road = surveyCoachingRoad,
     .steps = {KillWhilePolling, Look},
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0},
    {.name = "SurveyCoaching_FailedIsNotSentAgain",
     .road = surveyCoachingRoad,
     .fault = attention,
     .steps = {Start, Start},
     .outcomes = {Held, Held},
     .uploads = 0,
     .results = 0},

    // Every paid road: one "not found" while the job is followed is not the end of a job that the service
    // took, so the one job finishes and nothing more is paid.
    {.name = "PhotoSelect_UnknownOnce",
     .road = photoSelectRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .uploads = 2},
    {.name = "GlowUp_UnknownOnce", .road = glowUpRoad, .fault = unknownOnce, .outcomes = {Finished}},
    {.name = "QuickStudio_UnknownOnce",
     .road = quickStudioRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .charges = 2},
    {.name = "CoachImage_UnknownOnce",
     .road = coachImageRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .results = 0},
    {.name = "Debut_UnknownOnce",
     .road = debutRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .uploads = 6},
    {.name = "MakeupProject_UnknownOnce",
     .road = makeupProjectRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .results = 0},
    {.name = "StudioMusic_UnknownOnce",
     .road = studioMusicRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0},
    {.name = "SceneReview_UnknownOnce",
     .road = sceneReviewRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0},
    {.name = "MakeupFilm_UnknownOnce",
     .road = makeupFilmRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .uploads = 0},
    {.name = "DramaStills_UnknownOnce",
     .road = dramaStillsRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .results = 0},
    {.name = "TheaterFilm_UnknownOnce",
     .road = theaterFilmRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .uploads = 0},
    // A film that the service has not known for a while leaves the way to another, with no word of the state
    // that its last answer told; the same film asked for again goes under its kept id and costs nothing more.
    {.name = "TheaterFilm_UnknownForAWhileThenFound",
     .road = theaterFilmRoad,
     .fault = unknownForAWhile,
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .uploads = 0,
     .shown = "The earlier film could not be found.",
     .shownGoes = true,
     .goneLines = {"대기열에서 순서를 기다리고 있어요.", "템플릿 영상을 만들고 있어요.", "영상 제작 상태"}},
    {.name = "CameraStills_UnknownOnce",
     .road = cameraStillsRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .results = 0},
    // A job that the service did not know for more than a minute is still the member's: the page keeps it
    // and finds it once the service knows it again.
    {.name = "CameraStills_UnknownForAWhile",
     .road = cameraStillsRoad,
     .fault = unknownForAWhile,
     .outcomes = {Finished},
     .results = 0},
    // The open studio's stills: a tap while they come down reads the job and pays for nothing, and a kill
    // while they come down leaves the job to the next visit, which brings every still of it.
    {.name = "CameraStills_PressedWheneverOffered",
     .road = cameraStillsRoad,
     .steps = {StartEagerly},
     .outcomes = {Finished},
     .results = 0,
     .kept = 3},
    {.name = "CameraStills_KillWhileFetching",
     .road = cameraStillsRoad,
     .steps = {KillWhileFetching, Look},
     .outcomes = {Finished},
     .results = 0,
     .kept = 3},
    // The same of the five-camera picker, whose main job serves cameras 1 to 4.
    {.name = "FiveCameraStills_Finishes", .road = fiveCameraStillsRoad, .outcomes = {Finished}, .results = 0},
    {.name = "FiveCameraStills_PressedWheneverOffered",
     .road = fiveCameraStillsRoad,
     .steps = {StartEagerly},
     .outcomes = {Finished},
     .results = 0,
     .kept = 4},
    {.name = "FiveCameraStills_KillWhileFetching",
     .road = fiveCameraStillsRoad,
     .steps = {KillWhileFetching, Look},
     .outcomes = {Finished},
     .results = 0,
     .kept = 4},
    {.name = "CameraFilm_UnknownOnce",
     .road = cameraFilmRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .charges = 2},
    {.name = "SurveyCoaching_UnknownOnce",
     .road = surveyCoachingRoad,
     .fault = unknownOnce,
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0},

    // A job that makes several results is the member's only once each is kept: its paid start is not
    // offered while one still comes down, and a kill then leaves it to be fetched at the next opening.
    {.name = "Debut_PressedWheneverOffered",
     .road = debutRoad,
     .steps = {StartEagerly},
     .outcomes = {Finished},
     .uploads = 6,
     .keptWhole = true},
    {.name = "Debut_KilledWhileTheImageComesDown",
     .road = debutRoad,
     .steps = {KillWhileFetching, Look},
     .outcomes = {Finished},
     .uploads = 6,
     .keptWhole = true},

    // A service that does not know a job for longer than a page waits, 95 seconds, and then knows it again:
    // the page says in its own words that the earlier result is not found yet, keeps the paid job, and
    // finds it when the member checks again, with nothing paid twice.
    {.name = "PhotoSelect_NotFoundFor95SecondsThenFound",
     .road = photoSelectRoad,
     .fault = unknownForAWhile,
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .uploads = 2,
     .shown = "앞서 만든 이미지를 아직 찾지 못했어요. 잠시 후 다시 만들면 같은 요청을 다시 찾아봐요.",
     .shownGoes = true},
    {.name = "GlowUp_NotFoundFor95SecondsThenFound",
     .road = glowUpRoad,
     .fault = unknownForAWhile,
     .steps = {Start, Start},
     .outcomes = {Offered, Finished},
     .starts = 2,
     .shown = "앞서 만든 변신 결과를 아직 찾지 못했어요. 다시 시작하면 같은 요청을 다시 찾아봐요.",
     .shownGoes = true},
    // Once the step is given up, the page offers the press that asks for it again, with no state of it beside
    // its words; the member waits, and the press finds it.
    {.name = "Debut_NotFoundFor95SecondsThenFound",
     .road = debutRoad,
     .fault = unknownForAWhile,
     .steps = {Start, Wait, Start},
     .outcomes = {Offered, Finished},
     .uploads = 6,
     .shown = "앞서 만든 화보를 아직 찾지 못했어요. 잠시 후 다시 누르면 같은 화보를 다시 찾아봐요.",
     .shownGoes = true,
     .goneLines =
         {"차례를 기다리고 있어요.", "이미지를 만들고 있어요.",
          "제작 가능 여부를 아직 확인하지 못했어요. 다시 확인하거나 이전 화면으로 돌아갈 수 있어요."}},
    {.name = "SceneReview_NotFoundFor95SecondsThenFound",
     .road = sceneReviewRoad,
     .fault = unknownForAWhile,
     .steps = {Start, Start},
     .outcomes = {Held, Finished},
     .uploads = 0,
     .shown = "앞서 요청한 장면 리뷰를 아직 찾지 못했어요. 잠시 후 CHECK로 다시 확인해 주세요.",
     .shownGoes = true,
     .goneLines = {"영상을 확인하고 있습니다."},
     .results = 0},
    {.name = "SurveyCoaching_NotFoundFor95SecondsThenFound",
     .road = surveyCoachingRoad,
     .fault = unknownForAWhile,
     .steps = {Start, Start},
     .outcomes = {Held, Finished},
     .uploads = 0,
     .shown = "앞서 요청한 분석을 아직 찾지 못했어요. 잠시 후 분석 상태를 다시 확인해 주세요.",
     .shownGoes = true,
     .goneLines = {"답변을 바탕으로 첫 연습을 정리하고 있습니다."},
     .results = 0},

    // The service says "not found" for longer than a page waits, then knows the job again: the paid job's id
    // stays, the page says that its result could not be found yet, and finds it when the member checks again
    // or opens the page again, with nothing paid twice.
    // The quick studio gives a project up only after sixteen reads at its 4-second pace, which time passed in
    // steps of five seconds need not reach within 95 seconds.
    {.name = "QuickStudio_UnknownForAWhileThenFound",
     .road = quickStudioRoad,
     .fault = unknownFor(150s),
     .steps = {Start, Start},
     .outcomes = {Held, Finished},
     .charges = 2,
     .shown = "이전 제작을 아직 찾지 못했어요. 제작 기록은 그대로 두었으니 기존 작업 연결 확인으로 다시 찾아 "
              "주세요. "
              "보관된 사진은 내 결과에서 볼 수 있어요.",
     .goneLines = {"제작 순서를 기다리고 있어요", "선택한 분위기에 맞춰 스타일을 잡고 있어요",
                   "나만의 이미지를 만들고 있어요", "제작 중인 작업은 화면을 나가도 이어집니다."}},
    {.name = "StudioMusic_UnknownForAWhileThenFound",
     .road = studioMusicRoad,
     .fault = unknownFor(95s),
     .steps = {Start, Leave, Look},
     .outcomes = {Held, Finished},
     .uploads = 0,
     .shown = "요청한 작업을 아직 찾지 못했어요.",
     .goneLines = {"새 음악 만들기 · 순서 대기", "새 음악 만들기 · 처리 중", "새 음악 만들기 · AI 요청 중",
                   "새 음악 만들기 · AI 제작 중"},
     .results = 0},
    {.name = "CameraFilm_UnknownForAWhileThenFound",
     .road = cameraFilmRoad,
     .fault = unknownFor(95s),
     .outcomes = {Finished},
     .charges = 2},
    {.name = "MakeupFilm_UnknownForAWhileThenFound",
     .road = makeupFilmRoad,
     .fault = unknownFor(95s),
     .outcomes = {Finished},
     .uploads = 0},

    // The quick studio's picture is kept before a further paid step is offered, also to a member who presses
    // each as soon as it is offered; a kill while it comes down leaves the project owed, and the next opening
    // of the studio keeps it, even one that starts anew. The kill strikes the picture: the project's photo
    // comes down first.
    {.name = "QuickStudio_PressedAsSoonAsOffered",
     .road = quickStudioRoad,
     .steps = {StartEagerly},
     .outcomes = {Finished},
     .charges = 2,
     .kept = 2},
    {.name = "QuickStudio_KilledWhileTheResultsComeDown",
     .road = quickStudioRoad,
     .fault =
         [](Journey& app, const JobRoad& road) {
             app.sandbox.inject(road.resultPath(), Fault::delay(std::chrono::milliseconds(0)).only("GET"));
         },
     .steps = {KillWhileFetching, Look},
     .outcomes = {Held},
     .charges = 2,
     .kept = 2},
    // A task's film is kept before the task is offered again, also to a member who presses it as soon as it
    // is
    // offered, and after a kill while it came down.
    {.name = "StudioMusic_PressedAsSoonAsOffered",
     .road = studioMusicRoad,
     .steps = {StartEagerly},
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0,
     .kept = 1},
    {.name = "StudioMusic_KilledWhileTheFilmComesDown",
     .road = studioMusicRoad,
     .steps = {KillWhileFetching, Look},
     .outcomes = {Finished},
     .uploads = 0,
     .results = 0,
     .kept = 1},

    // Every paid road whose job makes a picture or a film under an asset id: a result under an id that is
    // none is not waited for and says so, and nothing more is paid until the member presses a priced button
    // again.
    // (The coach chat names its media by free text, fetched as one path segment.)
    {.name = "PhotoSelect_UnusableResult",
     .road = photoSelectRoad,
     .fault = unusableAssets,
     .outcomes = {Offered},
     .uploads = 2,
     .results = 0},
    {.name = "GlowUp_UnusableResult",
     .road = glowUpRoad,
     .fault = unusableAssets,
     .outcomes = {Held},
     .shown = "The service sent a result that cannot be fetched.",
     .results = 0},
    {.name = "MakeupFilm_UnusableResult",
     .road = makeupFilmRoad,
     .fault = unusableAssets,
     .outcomes = {Offered},
     .uploads = 0,
     .shown = "Your film came in a form that cannot be fetched. Tap Create another concept to start again.",
     .results = 0},
    {.name = "DramaStills_UnusableResult",
     .road = dramaStillsRoad,
     .fault = unusableAssets,
     .outcomes = {Offered},
     .shown = "The stills of CAM 1, 2, 3, 4, 5 came in a form that cannot be fetched.",
     .results = 0},
    {.name = "TheaterFilm_UnusableResult",
     .road = theaterFilmRoad,
     .fault = unusableAssets,
     .outcomes = {Offered},
     .uploads = 0,
     .shown = "The service sent a result that cannot be fetched.",
     .results = 0},
    {.name = "CameraStills_UnusableResult",
     .road = cameraStillsRoad,
     .fault = unusableAssets,
     .outcomes = {Offered},
     .shown = "카메라 이미지를 확인해 주세요.",
     .results = 0},
    {.name = "QuickStudio_UnusableResult",
     .road = quickStudioRoad,
     .fault = unusableAssets,
     .outcomes = {Offered},
     .charges = 2,
     .shown = "The service sent a result that cannot be fetched.",
     .results = 0},
    {.name = "Debut_UnusableResult",
     .road = debutRoad,
     .fault = unusableAssets,
     .outcomes = {Offered},
     .uploads = 6,
     .shown = "The service sent a result that cannot be fetched.",
     .results = 0},
    {.name = "CameraFilm_UnusableResult",
     .road = cameraFilmRoad,
     .fault = unusableAssets,
     .outcomes = {Offered},
     .charges = 2,
     .shown = "The service sent a result that cannot be fetched.",
     .results = 0},
    // A result whose download is cut short once is fetched again: the page shows it, and no part of a
    // picture or film stays under any name.
    {.name = "PhotoSelect_DownloadCutShort",
     .road = photoSelectRoad,
     .fault = cutDownload,
     .outcomes = {Finished},
     .uploads = 2,
     .keptWhole = true},
    {.name = "GlowUp_DownloadCutShort",
     .road = glowUpRoad,
     .fault = cutDownload,
     .outcomes = {Finished},
     .keptWhole = true},
    {.name = "QuickStudio_DownloadCutShort",
     .road = quickStudioRoad,
     .fault = cutDownload,
     .outcomes = {Finished},
     .charges = 2,
     .keptWhole = true},
    {.name = "Debut_DownloadCutShort",
     .road = debutRoad,
     .fault = cutDownload,
     .outcomes = {Finished},
     .uploads = 6,
     .keptWhole = true},
    {.name = "MakeupFilm_DownloadCutShort",
     .road = makeupFilmRoad,
     .fault = cutDownload,
     .outcomes = {Finished},
     .uploads = 0,
     .keptWhole = true},
    {.name = "DramaStills_DownloadCutShort",
     .road = dramaStillsRoad,
     .fault = cutDownload,
     .outcomes = {Finished},
     .results = 0,
     .keptWhole = true},
    {.name = "TheaterFilm_DownloadCutShort",
     .road = theaterFilmRoad,
     .fault = cutDownload,
     .outcomes = {Finished},
     .uploads = 0,
     .keptWhole = true},
    {.name = "CameraStills_DownloadCutShort",
     .road = cameraStillsRoad,
     .fault = cutDownload,
     .outcomes = {Finished},
     .results = 0,
     .keptWhole = true},
    {.name = "CameraFilm_DownloadCutShort",
     .road = cameraFilmRoad,
     .fault = cutDownload,
     .outcomes = {Finished},
     .charges = 2,
     .keptWhole = true},
};

/// Every road that keeps results, while this computer cannot write their files (a full disk, then a folder
/// that cannot be written): the page says so and holds its paid start, and once the disk can be written the
/// results come without a press, none paid for again.
std::vector<JobContract> withUnwritableRows(std::vector<JobContract> rows) {
    const std::vector<JobContract> roads = {
        // The monitor says what waits: the still is made, and not yet saved.
        {.name = "DramaStills",
         .road = dramaStillsRoad,
         .goneLines = {"Rendering CAM 1…", "Saving the CAM 1 still…"},
         .results = 0,
         .kept = 5},
        {.name = "TheaterFilm", .road = theaterFilmRoad, .uploads = 0},
        {.name = "CameraStills", .road = cameraStillsRoad, .results = 0, .kept = 3},
        {.name = "FiveCameraStills", .road = fiveCameraStillsRoad, .results = 0, .kept = 4},
        // These show the finished job while its results still come down.
        {.name = "Debut", .road = debutRoad, .outcomes = {Finished, Finished}, .uploads = 6},
        {.name = "QuickStudio",
         .road = quickStudioRoad,
         .outcomes = {Finished, Finished},
         .charges = 2,
         .kept = 2},
        {.name = "StudioMusic",
         .road = studioMusicRoad,
         .outcomes = {Finished, Finished},
         .uploads = 0,
         .results = 0,
         .kept = 1},
    };
    for (const auto& [error, fault] :
         {std::pair(ENOSPC, "DiskFull"), std::pair(EACCES, "FolderUnwritable")}) {
        for (JobContract row : roads) {
            row.name += std::string("_") + fault + "WhileTheResultsComeDown";
            row.fault = unwritableDownloads(error);
            // The disk has room again once the first step has settled; the page keeps the results at its
            // own pace.
            row.steps = {Start, Wait, Look};
            if (row.outcomes.empty())
                row.outcomes = {Held, Finished};
            row.shown = cannotSaveText(error);
            row.shownGoes = true;
            row.mend = writableAgain;
            row.shownGoesWithFirstKept = true;
            row.keptWhole = true;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

struct JobContracts : Journey, testing::WithParamInterface<JobContract> {
    /// Results that the road has kept so far: in files of its own, or else in the account's vault.
    std::size_t keptSoFar(const JobRoad& road) {
        if (const std::optional<std::size_t> own = road.keptResults())
            return *own;
        const auto& vault = service<TemporaryResultVault>();
        return std::size_t(std::ranges::count_if(
            vault.visible(), [&](const VaultItem& item) { return QFile::exists(vault.file(item.id)); }));
    }
    /// Runs `DISABLED_TheProgramThatIsKilled` of this row on this machine, and kills it once its job polls,
    /// or once its first result is half way down when `fetching`.
    void killWhilePolling(JobRoad& road, bool fetching) {
        auto environment = QProcessEnvironment::systemEnvironment();
        // The program runs the one row that it is given, whichever share of the table this process runs.
        environment.remove("GTEST_TOTAL_SHARDS");
        environment.remove("GTEST_SHARD_INDEX");
        environment.insert("JOURNEY_DOCUMENTS", machine.platform.folders.documents);
        environment.insert("JOURNEY_SETTINGS", sandbox.settingsFile().c_str());
        environment.insert("JOURNEY_PASSWORD", sandbox.seededMember().password.c_str());
        environment.insert("TMPDIR", machine.root.path());
        environment.insert("JOURNEY_ARRANGED", QString::fromStdString(road.arrange()));
        // The program's service is this sandbox, whose time follows the program's clock.
        const QString clock = machine.path("killed-program-clock");
        environment.insert("JOURNEY_CLOCK", clock);
        Duration followed{0};
        const auto follow = [&] {
            const Duration passed{QFile::exists(clock) ? readFile(clock).toLongLong() : 0};
            if (passed > followed)
                sandbox.advance(passed - std::exchange(followed, passed));
        };
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(
            QCoreApplication::applicationFilePath(),
            {"--gtest_also_run_disabled_tests",
             QString("--gtest_filter=*DISABLED_TheProgramThatIsKilled/%1").arg(GetParam().name.c_str())});
        // A poll is a read of the job's path once its start has gone out, which a page's other reads of that
        // path, such as its capabilities, are not.
        const auto polls = [&] {
            std::size_t count = 0;
            bool started = false;
            for (const auto& request : sandbox.requests()) {
                started = started ||
                          (request.method == "POST" && sandbox::pathMatches(road.startPath(), request.path));
                count +=
                    started && request.method == "GET" && sandbox::pathMatches(road.pollPath(), request.path);
            }
            return count;
        };
        if (fetching)
            sandbox.inject(road.resultPath(), Fault::stall().only("GET").always());
        const auto struck = [&] { return fetching ? sandbox.waiting() > 0 : polls() > 0; };
        std::ignore = waitUntil(
            [&] {
                follow();
                return struck() || program.state() == QProcess::NotRunning;
            },
            fetching ? 300s : 120s);
        ASSERT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();
        // Read before the kill: the killed program's stalled fetch ends with its connection.
        const bool wasStruck = struck();
        program.kill();
        program.waitForFinished();
        if (fetching) {
            sandbox.clearFaults();
            sandbox.release();
        }
        ASSERT_TRUE(wasStruck) << [&] {
            std::string received = "The service received:";
            for (const auto& request : sandbox.requests())
                received += "\n" + request.method + " " + request.path;
            return received;
        }();
    }
};

/// Not a test: the program that `KillWhilePolling` kills. Its clock moves only until the first poll, so
/// it polls once and then waits.
TEST_P(JobContracts, DISABLED_TheProgramThatIsKilled) {
    const QString documents = qEnvironmentVariable("JOURNEY_DOCUMENTS");
    ASSERT_NE(documents, "");
    machine.platform.folders.documents = documents;
    settings = Settings::fromFile(qEnvironmentVariable("JOURNEY_SETTINGS"));
    signIn({.uid = {},
            .email = sandbox.seededMember().email,
            .password = qgetenv("JOURNEY_PASSWORD").toStdString()});
    onAdvance = [clock = qEnvironmentVariable("JOURNEY_CLOCK"), passed = Duration(0)](Duration time) mutable {
        passed += time;
        writeFileAtomically(clock, QByteArray::number(qint64(passed.count())));
    };
    const std::unique_ptr<JobRoad> road = GetParam().road(*this);
    road->adopt(qEnvironmentVariable("JOURNEY_ARRANGED").toStdString());
    road->open();
    road->press();
    // Each step waits a real second first, so that a busy machine has sent the start before the clock moves
    // past the first poll; the test kills the program as soon as it sees that poll. A program killed while
    // its results come down goes on until the first of them is half way.
    const bool fetching = GetParam().steps.front() == KillWhileFetching;
    for (auto second = 0s; second < (fetching ? road->resultsWithin() : road->firstPollWithin()); ++second) {
        settle(fetching ? 500 : 1000);
        advance(1s);
    }
    settle(fetching ? 300'000 : 120'000);
}

/// The files below `folder`, other than a download's or a writer's own, that begin as a picture or a film
/// but are not whole.
QStringList cutMedia(const QString& folder) {
    QStringList cut;
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString file = found.next();
        if (file.endsWith(".part") || file.endsWith(".partial") || file.endsWith(".pending"))
            continue;
        QFile opened(file);
        const QByteArray head = opened.open(QIODevice::ReadOnly) ? opened.read(12) : QByteArray();
        const bool media = imageTypeOf(head) || head.mid(4, 4) == "ftyp";
        if (media && !isWholeMedia(file))
            cut << found.fileName();
    }
    return cut;
}

std::set<std::string> requestIdsOf(const std::vector<sandbox::Received>& requests, const std::string& key) {
    std::set<std::string> ids;
    for (const auto& request : requests)
        ids.insert(textAt(Json::parse(request.body), key).toStdString());
    return ids;
}

TEST_P(JobContracts, HoldsAfterItsFault) {
    const JobContract& row = GetParam();
    const std::unique_ptr<JobRoad> road = row.road(*this);
    // The fault of a kill's row strikes the program that is killed.
    const bool killed = row.steps.front() == KillWhilePolling || row.steps.front() == KillWhileFetching;
    if (killed && row.fault)
        row.fault(*this, *road);
    if (killed)
        ASSERT_NO_FATAL_FAILURE(killWhilePolling(*road, row.steps.front() == KillWhileFetching));
    signIn();
    bool open = false;
    std::vector<JobRoad::Outcome> outcomes;
    for (const Step step : row.steps) {
        if (step == KillWhilePolling || step == KillWhileFetching)
            continue;
        if (step == Wait) {
            for (int pause = 0; pause < 24; ++pause) {
                advance(5s);
                std::ignore = waitUntil([] { return false; }, settleTime / 6);
            }
            continue;
        }
        if (step == Leave || step == Restart) {
            step == Leave ? road->leave() : restart();
            open = false;
            continue;
        }
        if (!std::exchange(open, true)) {
            road->open();
            if (outcomes.empty() && row.fault && !killed)
                row.fault(*this, *road);
        }
        outcomes.push_back(step == Start          ? road->start()
                           : step == StartEagerly ? startEagerly(*this, *road)
                                                  : road->look());
        // A fault that is mended later may strike a moment after the step has settled, as a result that
        // comes down once its job has ended.
        if (outcomes.size() == 1 && !row.shown.isEmpty())
            EXPECT_TRUE(
                row.mend
                    ? waitUntil([&] { return showsText(row.shown) || showsText(sv::tr(row.shown)); }, 10s)
                    : showsText(row.shown) || showsText(sv::tr(row.shown)))
                << row.shown.toStdString();
        for (const QString& line : outcomes.size() == 1 ? row.goneLines : QStringList())
            EXPECT_FALSE(showsText(line) || showsText(sv::tr(line))) << line.toStdString();
        // Once the disk has room, the first result kept ends the words that it cannot be saved: the others
        // are held back half way meanwhile.
        const std::size_t keptBefore = keptSoFar(*road);
        if (outcomes.size() == 1 && row.shownGoesWithFirstKept)
            sandbox.inject(road->resultPath(), sandbox::Fault::stall().only("GET").after(1).always());
        if (outcomes.size() == 1 && row.mend)
            row.mend(*this);
        if (outcomes.size() == 1 && row.shownGoesWithFirstKept) {
            const auto shown = [&] { return showsText(row.shown) || showsText(sv::tr(row.shown)); };
            EXPECT_TRUE(advanceUntil([&] { return keptSoFar(*road) > keptBefore; })) << "a result kept";
            EXPECT_TRUE(waitUntil([&] { return !shown(); }, 10s)) << "with one result kept";
            sandbox.clearFaults();
            sandbox.release();
        }
    }
    EXPECT_EQ(outcomes, row.outcomes);
    if (row.shownGoes)
        EXPECT_FALSE(showsText(row.shown) || showsText(sv::tr(row.shown))) << row.shown.toStdString();

    const auto starts = sandbox.requests("POST", road->startPath());
    EXPECT_EQ(starts.size(), row.starts);
    if (row.oneRequestId)
        EXPECT_EQ(requestIdsOf(starts, road->requestIdKey()).size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), row.charges);
    EXPECT_EQ(sandbox.requests("POST", road->uploadPath()).size(), row.uploads);

    const auto& vault = service<TemporaryResultVault>();
    EXPECT_TRUE(waitUntil([&] {
        const auto kept = vault.visible();
        return kept.size() == row.results && std::ranges::all_of(kept, [&](const VaultItem& item) {
                   return QFile::exists(vault.file(item.id));
               });
    })) << vault.visible().size()
        << " results";
    if (row.kept)
        EXPECT_TRUE(waitUntil([&] { return road->keptResults() == row.kept; }))
            << road->keptResults().value_or(0) << " results kept by the page";
    if (row.keptWhole)
        EXPECT_EQ(cutMedia(store().folder()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(, JobContracts, testing::ValuesIn(withUnwritableRows(contracts)),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace sv::test
