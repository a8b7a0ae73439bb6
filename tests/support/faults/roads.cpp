#include "support/faults/road.h"

#include "support/basics/wait.h"

#include "routes/beauty_routes.h"
#include "routes/coach_routes.h"
#include "routes/practice_routes.h"
#include "routes/studio_routes.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>

namespace sv::test {
namespace {

QVariant shown(WindowDriver& screen, const char* key, const char* property) {
    const QQuickItem* item = screen.find(key);
    return item ? item->property(property) : QVariant();
}

bool isUsable(WindowDriver& screen, const char* key) {
    return shown(screen, key, "enabled").toBool();
}

bool isSignedIn(WindowDriver& screen) {
    return shown(screen, "pc-account", "iconName") == "verified_user" && !screen.shows("login-close");
}

QString loginComplaint(WindowDriver& screen) {
    for (const char* notice : {"member-recovery", "login-error"}) {
        if (isUsable(screen, notice))
            return shown(screen, notice, "body").toString();
    }
    return {};
}

// Photo Select makes them right after its first frame.
QStringList shownCards(WindowDriver& screen) {
    QStringList cards;
    for (const QQuickItem* item : screen.shownItems()) {
        if (item->objectName().startsWith("style-card-"))
            cards << item->objectName();
    }
    return cards;
}

QString photoSelectComplaint(WindowDriver& screen) {
    const QQuickItem* words = screen.find("selection-guide-text");
    return words && words->parentItem()->property("alert").toBool() ? words->property("text").toString()
                                                                    : QString();
}

const Step start{.name = "start",
                 .isDone = [](WindowDriver& screen) { return screen.shows("pc-account"); },
                 .take = [](Walker&) {}};

const Step signIn{
    .name = "sign in",
    .isDone = [](WindowDriver& screen) { return isSignedIn(screen) || isUsable(screen, "login-continue"); },
    .take =
        [](Walker& walker) {
            if (!walker.screen.shows("login-email"))
                walker.screen.press("pc-account");
            walker.screen.type("login-email", walker.email);
            walker.screen.type("login-password", walker.password);
            walker.screen.press("email-submit");
        },
    .complaint = loginComplaint};

const Step leaveLogin{.name = "leave the login page",
                      .isDone = isSignedIn,
                      .take =
                          [](Walker& walker) {
                              if (walker.screen.shows("member-recovery"))
                                  walker.screen.press("enrollment-close");
                              walker.screen.press("login-continue");
                          },
                      .complaint = loginComplaint};

const Step openPhotoSelect{.name = "open Photo Select",
                           .isDone = [](WindowDriver& screen) { return !shownCards(screen).isEmpty(); },
                           .take = [](Walker& walker) { walker.screen.press("pc-photo-select"); }};

const Step pickImages{
    .name = "pick images",
    .isDone = [](WindowDriver& screen) { return shown(screen, "selection-count", "text") == "2 / 5"; },
    .take =
        [](Walker& walker) {
            for (const QString& card : shownCards(walker.screen).mid(0, 2))
                walker.screen.press(card);
        },
    .keptOncePaid = true};

const Step addPhoto{.name = "add a photo",
                    .isDone = [](WindowDriver& screen) { return isUsable(screen, "selection-remove-photo"); },
                    .take =
                        [](Walker& walker) {
                            walker.answerDialog(walker.photo);
                            walker.screen.press("selection-upload-photo");
                        },
                    .complaint = photoSelectComplaint,
                    .keptOncePaid = true};

const Step createImage{.name = "create the image",
                       .isDone = [](WindowDriver& screen) { return screen.shows("result-save-image"); },
                       .take = [](Walker& walker) { walker.screen.press("selection-create-image"); },
                       .complaint = photoSelectComplaint};

const Step saveImage{.name = "save the image",
                     .isDone = [](WindowDriver& screen) { return screen.showsText("이미지를 저장했어요."); },
                     .take =
                         [](Walker& walker) {
                             walker.answerDialog(walker.resultFile);
                             walker.screen.press("result-save-image");
                         },
                     .complaint =
                         [](WindowDriver& screen) {
                             return isUsable(screen, "result-save-image")
                                        ? shown(screen, "result-status", "text").toString()
                                        : QString();
                         }};

// The film studio's road: music is asked for on the task page, followed, kept in the archive and exported.
// Connected: the connect button has gone.
bool isTaskPageReady(WindowDriver& screen) {
    return (isUsable(screen, "studio-task-music") ||
            shown(screen, "studio-task-music", "selected").toBool()) &&
           !screen.shows("film-connect");
}

bool listsAJob(WindowDriver& screen) {
    for (const QQuickItem* item : screen.shownItems()) {
        if (item->objectName().startsWith("studio-job-"))
            return true;
    }
    return false;
}

QString studioComplaint(WindowDriver& screen) {
    if (const QString refused = loginComplaint(screen); !refused.isEmpty())
        return refused;
    // A check that ended without an answer leaves the connect button for another try.
    if (isUsable(screen, "film-connect"))
        return shown(screen, "film-connection-status", "text").toString() + " " +
               shown(screen, "film-connection-error", "text").toString();
    return isUsable(screen, "studio-refresh") || isUsable(screen, "studio-send-again")
               ? shown(screen, "studio-notice", "text").toString()
               : QString();
}

const Step openTaskPage{.name = "open the AI task page",
                        .isDone = isTaskPageReady,
                        .take =
                            [](Walker& walker) {
                                WindowDriver& screen = walker.screen;
                                if (screen.shows("enrollment-close"))
                                    screen.press("enrollment-close");
                                if (screen.shows("studio-tasks")) {
                                    if (isUsable(screen, "film-connect"))
                                        screen.press("film-connect");
                                    return;
                                }
                                if (!screen.shows("my-server-coaching")) {
                                    if (!screen.shows("my-works"))
                                        screen.press("pc-tab-4");
                                    screen.press("my-works");
                                }
                                screen.press("my-server-coaching");
                            },
                        .complaint = studioComplaint};

const Step askForMusic{.name = "ask for music",
                       .isDone = listsAJob,
                       .take =
                           [](Walker& walker) {
                               WindowDriver& screen = walker.screen;
                               // A registration check that found no answer ends the request quietly.
                               if (screen.shows("enrollment-close")) {
                                   screen.press("enrollment-close");
                                   for (int looks = 0; looks < 500 && !isUsable(screen, "studio-send");
                                        ++looks) {
                                       walker.meanwhile();
                                       screen.settle(40);
                                   }
                               }
                               if (isUsable(screen, "studio-send-again")) {
                                   screen.press("studio-send-again");
                                   return;
                               }
                               if (!shown(screen, "studio-task-music", "selected").toBool()) {
                                   if (!isUsable(screen, "studio-task-music"))
                                       return;
                                   screen.press("studio-task-music");
                               }
                               screen.type("studio-prompt", "A bright synth pop chorus");
                               if (!shown(screen, "studio-consent", "checked").toBool())
                                   screen.press("studio-consent");
                               if (isUsable(screen, "studio-send"))
                                   screen.press("studio-send");
                           },
                       .complaint = studioComplaint};

const Step awaitMusic{.name = "wait for the music",
                      .isDone = [](WindowDriver& screen) { return screen.shows("studio-save-film"); },
                      .take =
                          [](Walker& walker) {
                              if (isUsable(walker.screen, "studio-refresh"))
                                  walker.screen.press("studio-refresh");
                          },
                      .complaint = studioComplaint};

const Step keepMusic{.name = "keep and play the music",
                     .isDone = [](WindowDriver& screen) { return screen.shows("video-page-export"); },
                     .take = [](Walker& walker) { walker.screen.press("studio-save-film"); },
                     .complaint = studioComplaint};

// The notice is looked for in Korean and in English, whichever the program speaks.
bool showsEither(WindowDriver& screen, const char* korean, const char* english) {
    return screen.showsText(korean) || screen.showsText(english);
}

bool showsExportFailure(WindowDriver& screen) {
    return showsEither(screen, "내보내기를 완료하지 못했습니다. 원본은 앱 보관함에 유지됩니다.",
                       "The export did not finish. The original stays in the app's library.");
}

const Step exportMusic{
    .name = "export the music",
    .isDone =
        [](WindowDriver& screen) {
            return showsEither(screen, "선택한 위치에 내보냈습니다.", "Exported to the place you chose.");
        },
    .take =
        [](Walker& walker) {
            // The notice of an earlier failure goes first, so that it is not taken for this try's outcome.
            for (int looks = 0; looks < 500 && showsExportFailure(walker.screen); ++looks) {
                walker.meanwhile();
                walker.screen.settle(40);
            }
            walker.answerDialog(walker.resultFile);
            walker.screen.press("video-page-export");
        },
    .complaint =
        [](WindowDriver& screen) {
            return showsExportFailure(screen) ? QString("export failed") : QString();
        }};

const Step keepSelection{.name = "keep the selection",
                         .isDone = [](WindowDriver& screen) { return !screen.shows("style-pc-page"); },
                         .take = [](Walker& walker) { walker.screen.press("selection-save-only"); },
                         .complaint = photoSelectComplaint};

// MY DEBUT has no control that leads to it.
const Step openDebut{.name = "open MY DEBUT",
                     .isDone = [](WindowDriver& screen) { return screen.shows("taste-generate"); },
                     .take = [](Walker& walker) { walker.open("taste-entry", {}); }};

const Step consult{.name = "answer the consultation",
                   .isDone = [](WindowDriver& screen) { return screen.shows("vevu-answer-2"); },
                   .take =
                       [](Walker& walker) {
                           WindowDriver& screen = walker.screen;
                           // Each answer is stored before the next question shows; one that could not be
                           // stored is asked again.
                           for (int press = 0; press < 6 && !screen.shows("vevu-answer-2"); ++press) {
                               for (int look = 0; look < 100 && screen.shows("consultation-option-0") &&
                                                  !isUsable(screen, "consultation-option-0");
                                    ++look) {
                                   walker.meanwhile();
                                   screen.settle(40);
                               }
                               if (!isUsable(screen, "consultation-option-0"))
                                   return;
                               screen.press("consultation-option-0");
                           }
                       },
                   .complaint =
                       [](WindowDriver& screen) {
                           const QString failed = "답변을 저장하지 못했어요. 다시 선택해 주세요.";
                           if (screen.showsText(failed) ||
                               screen.showsText("Your answer could not be saved. Please choose again."))
                               return failed;
                           // A question that still waits once the page is idle, as after a failed request.
                           return isUsable(screen, "consultation-option-0")
                                      ? shown(screen, "consultation-question", "text").toString()
                                      : QString();
                       }};

const Step shootDebut{.name = "shoot the debut photo",
                      .isDone = [](WindowDriver& screen) { return screen.shows("taste-status"); },
                      // An image still being made is only asked about, so the member gives it a moment.
                      .take =
                          [](Walker& walker) {
                              for (int pause = 0; pause < 3; ++pause)
                                  walker.meanwhile();
                              walker.screen.press("taste-generate");
                          },
                      .complaint =
                          [](WindowDriver& screen) {
                              if (!isUsable(screen, "taste-generate"))
                                  return QString();
                              const QString notice = shown(screen, "taste-notice", "text").toString();
                              return notice.isEmpty() ? shown(screen, "taste-guide", "text").toString()
                                                      : notice;
                          }};

QString debutSaveKey(WindowDriver& screen) {
    for (const QQuickItem* item : screen.shownItems()) {
        if (item->objectName().startsWith("taste-save-"))
            return item->objectName();
    }
    return {};
}

const Step saveDebut{
    .name = "save the debut photo",
    // The save button speaks Korean or English.
    .isDone =
        [](WindowDriver& screen) { return screen.showsText("저장했어요.") || screen.showsText("Saved."); },
    .take =
        [](Walker& walker) {
            walker.answerDialog(walker.resultFile);
            walker.screen.press(debutSaveKey(walker.screen));
        },
    .complaint =
        [](WindowDriver& screen) {
            for (const char* failed : {"저장하지 못했어요.", "Could not save."}) {
                if (screen.showsText(failed))
                    return QString(failed);
            }
            return QString();
        }};

// The drama set: the DRAMA view's strip leads to a plain set, where one face photo is shot by five cameras.
QString dramaSaveKey(WindowDriver& screen) {
    for (const QQuickItem* item : screen.shownItems()) {
        if (item->objectName().startsWith("drama-save-") && item->objectName().endsWith("-cam2.img"))
            return item->objectName();
    }
    return {};
}

// A camera that has ended shows its spinner until its still has come down, which the page fetches again at
// its next read; only a page that waits for nothing has something to say.
QString dramaComplaint(WindowDriver& screen) {
    if (!isUsable(screen, "drama-shoot") || screen.shows("drama-monitor-rendering"))
        return {};
    return shown(screen, "drama-status", "text").toString();
}

const Step openDramaSet{.name = "open a drama set",
                        .isDone = [](WindowDriver& screen) { return screen.shows("drama-shoot"); },
                        .take =
                            [](Walker& walker) {
                                if (!walker.screen.shows("pc-tab-3"))
                                    walker.screen.press("home.gate.idol");
                                walker.screen.press("pc-tab-3");
                                walker.screen.press("pc-drama-set-3");
                            }};

const Step pickDramaPhoto{
    .name = "pick a face photo",
    .isDone = [](WindowDriver& screen) { return shown(screen, "drama-pick", "ready").toBool(); },
    .take =
        [](Walker& walker) {
            walker.answerDialog(walker.photo);
            walker.screen.press("drama-pick");
        },
    // A set that a restart took up says how far it is, which is no complaint of the pick.
    .complaint =
        [](WindowDriver& screen) {
            const QString status = shown(screen, "drama-status", "text").toString();
            const bool progress = status == "CAM 1–5 스틸을 만들고 있어요 (1–2분)" ||
                                  status == "Making CAM 1–5 stills (1–2 min)" ||
                                  status == "CAM 1–5 스틸을 저장하고 있어요…" ||
                                  status == "Saving the CAM 1–5 stills…";
            return progress ? QString() : status;
        }};

const Step consentDrama{
    .name = "consent to the photo",
    .isDone = [](WindowDriver& screen) { return shown(screen, "drama-consent", "checked").toBool(); },
    .take = [](Walker& walker) { walker.screen.press("drama-consent"); }};

const Step shootDrama{.name = "shoot the set",
                      .isDone = [](WindowDriver& screen) { return !dramaSaveKey(screen).isEmpty(); },
                      .take =
                          [](Walker& walker) {
                              if (isUsable(walker.screen, "drama-shoot"))
                                  walker.screen.press("drama-shoot");
                          },
                      .complaint = dramaComplaint};

// What a save-now button says of its save.
bool showsSavedNow(WindowDriver& screen) {
    return screen.showsText("저장했어요.") || screen.showsText("Saved.");
}

QString saveNowFailure(WindowDriver& screen) {
    for (const char* failed : {"저장하지 못했어요.", "Could not save."}) {
        if (screen.showsText(failed))
            return QString(failed);
    }
    return QString();
}

const Step saveDramaStill{.name = "save a still",
                          .isDone = showsSavedNow,
                          .take =
                              [](Walker& walker) {
                                  walker.answerDialog(walker.resultFile);
                                  walker.screen.press(dramaSaveKey(walker.screen));
                              },
                          .complaint = saveNowFailure};

// The makeup diary's road: from the makeup view to a film of the member's photo, with the camera stills that
// its quote needs made on the page's own camera picker.
// The clip pack of the motions' samples is declined, so that only the service's files come.
void declineClips(WindowDriver& screen) {
    if (isUsable(screen, "glam-video-later"))
        screen.press("glam-video-later");
}

bool diaryShows(WindowDriver& screen, const char* key) {
    return screen.shows("makeup-film") && !screen.shows("glam-video-download") &&
           !screen.shows("identity-makeover") && screen.shows(key);
}

// The camera is chosen in a dialog over the diary, which has to be closed before the diary's own controls.
void closeCameraDialog(WindowDriver& screen) {
    if (!isUsable(screen, "diary-camera-close"))
        return;
    screen.press("diary-camera-close");
    for (QDeadlineTimer patience(5000); screen.shows("diary-camera") && !patience.hasExpired();)
        screen.settle(40);
}

// The offer of the clips stands in the way, so the step is taken again, past it.
QString offerComplaint(WindowDriver& screen) {
    return isUsable(screen, "glam-video-later") ? QString("clips offered") : QString();
}

// The cost button is off while the service's offer loads, and stays off when it could not be read. The
// member gives it some seconds before reopening the diary.
bool costLongUnusable(WindowDriver& screen) {
    static QElapsedTimer since;
    if (isUsable(screen, "film-cost") || !since.isValid()) {
        since.start();
        return false;
    }
    if (since.elapsed() < 15000)
        return false;
    since.invalidate();
    return true;
}

bool diaryBusy(WindowDriver& screen) {
    const QQuickItem* page = screen.find("makeup-film");
    const QObject* model = page ? page->property("model").value<QObject*>() : nullptr;
    return model && model->property("busy").toBool();
}

QString diaryNotice(WindowDriver& screen) {
    return shown(screen, "makeup-film-notice", "text").toString();
}

// The service's offer could not be read: the diary asks again when it is opened again. A press that came
// while a dialog over the diary was still going leaves the diary open, and the next try closes it.
void reopenDiary(WindowDriver& screen) {
    screen.press("overlay-back");
    if (!waitUntil([&] { return !screen.shows("makeup-film"); }))
        return;
    if (!screen.shows("makeup-start"))
        screen.press("home.gate.makeup");
    screen.press("makeup-start");
}

const Step openDiary{.name = "open the makeup diary",
                     .isDone = [](WindowDriver& screen) { return diaryShows(screen, "film-change-photo"); },
                     .take =
                         [](Walker& walker) {
                             WindowDriver& screen = walker.screen;
                             declineClips(screen);
                             if (screen.shows("makeup-film"))
                                 return;
                             if (!screen.shows("makeup-start"))
                                 screen.press("home.gate.makeup");
                             screen.press("makeup-start");
                         },
                     .complaint = offerComplaint};

const Step pickDiaryPhoto{
    .name = "pick the diary's photo",
    .isDone = [](WindowDriver& screen) { return diaryShows(screen, "film-photo"); },
    .take =
        [](Walker& walker) {
            WindowDriver& screen = walker.screen;
            // The glow up follows the pick; the diary is what this road is about.
            if (screen.shows("identity-makeover")) {
                screen.press("overlay-back");
                return;
            }
            declineClips(screen);
            if (!isUsable(screen, "film-change-photo"))
                return;
            walker.answerDialog(walker.photo);
            screen.press("film-change-photo");
        },
    .complaint =
        [](WindowDriver& screen) {
            if (screen.shows("identity-makeover"))
                return QString("the glow up opened");
            if (showsEither(screen, "사진을 불러오지 못했어요.", "Could not load the photo."))
                return QString("photo not kept");
            return offerComplaint(screen);
        },
    .keptOncePaid = true};

const Step makeStills{
    .name = "make the camera stills",
    .isDone =
        // The quote needs the stills job, which a still of the chosen camera proves. A film
        // under way, as after a restart, has had them.
    [](WindowDriver& screen) { return diaryShows(screen, "camera-still") || diaryShows(screen, "film-job"); },
    .take =
        [](Walker& walker) {
            WindowDriver& screen = walker.screen;
            declineClips(screen);
            // A picker that failed starts afresh when its dialog is opened again.
            if (screen.shows("camera-cell-text"))
                closeCameraDialog(screen);
            if (!screen.shows("orbit-camera-picker")) {
                // A film under way keeps its camera; the step ends when the diary shows it.
                if (!isUsable(screen, "film-camera-button"))
                    return;
                screen.press("film-camera-button");
            }
            if (isUsable(screen, "cam-2"))
                screen.press("cam-2");
        },
    .complaint =
        [](WindowDriver& screen) {
            if (const QString offer = offerComplaint(screen); !offer.isEmpty())
                return offer;
            return diaryShows(screen, "camera-cell-text")
                       ? shown(screen, "camera-cell-text", "text").toString()
                       : QString();
        }};

const Step quoteFilm{.name = "ask for the film's cost",
                     .isDone =
                         [](WindowDriver& screen) {
                             return diaryShows(screen, "film-consent") || diaryShows(screen, "film-job");
                         },
                     .take =
                         [](Walker& walker) {
                             WindowDriver& screen = walker.screen;
                             // The glow up, opened by the photo's pick, stands over the diary.
                             if (screen.shows("identity-makeover")) {
                                 screen.press("overlay-back");
                                 return;
                             }
                             declineClips(screen);
                             closeCameraDialog(screen);
                             if (isUsable(screen, "film-cost"))
                                 screen.press("film-cost");
                             else if (!diaryBusy(screen) && isUsable(screen, "overlay-back"))
                                 reopenDiary(screen);
                         },
                     .complaint =
                         [](WindowDriver& screen) {
                             if (const QString offer = offerComplaint(screen); !offer.isEmpty())
                                 return offer;
                             if (!screen.shows("makeup-film"))
                                 return QString("the diary closed");
                             if (screen.shows("film-consent") || diaryBusy(screen))
                                 return QString();
                             if (isUsable(screen, "film-cost"))
                                 return "quote again: " + diaryNotice(screen);
                             return costLongUnusable(screen) ? QString("no quote offered") : QString();
                         }};

const Step createFilm{.name = "create the film",
                      .isDone = [](WindowDriver& screen) { return diaryShows(screen, "film-job"); },
                      .take =
                          [](Walker& walker) {
                              WindowDriver& screen = walker.screen;
                              declineClips(screen);
                              if (!screen.shows("film-consent")) {
                                  if (isUsable(screen, "film-cost"))
                                      screen.press("film-cost");
                                  return;
                              }
                              if (!shown(screen, "film-consent", "checked").toBool())
                                  screen.press("film-consent");
                              if (isUsable(screen, "film-create"))
                                  screen.press("film-create");
                          },
                      // A create that was not sent leaves it usable; a forgotten request asks for a quote and
                      // the consent again.
                      .complaint =
                          [](WindowDriver& screen) {
                              if (const QString offer = offerComplaint(screen); !offer.isEmpty())
                                  return offer;
                              if (screen.shows("film-job"))
                                  return QString();
                              if (isUsable(screen, "film-create"))
                                  return "create again: " + diaryNotice(screen);
                              if (isUsable(screen, "film-cost") && !screen.shows("film-consent"))
                                  return "quote again: " + diaryNotice(screen);
                              if (screen.shows("film-consent") && isUsable(screen, "film-consent") &&
                                  !shown(screen, "film-consent", "checked").toBool())
                                  return QString("consent again");
                              return QString();
                          }};

const Step awaitFilm{.name = "wait for the film",
                     .isDone = [](WindowDriver& screen) { return diaryShows(screen, "film-view"); },
                     // The page follows the job by itself, also after failures.
                     .take = [](Walker& walker) { declineClips(walker.screen); },
                     .complaint = offerComplaint};

const Step saveFilm{
    .name = "save the film",
    .isDone =
        [](WindowDriver& screen) { return screen.showsText("저장했어요.") || screen.showsText("Saved."); },
    .take =
        [](Walker& walker) {
            declineClips(walker.screen);
            walker.answerDialog(walker.resultFile);
            walker.screen.press("makeup-film-save");
        },
    .complaint =
        [](WindowDriver& screen) {
            if (const QString offer = offerComplaint(screen); !offer.isEmpty())
                return offer;
            for (const char* failed : {"저장하지 못했어요.", "Could not save."}) {
                if (screen.showsText(failed))
                    return QString(failed);
            }
            return QString();
        }};

// The quick studio: a photo and a look become a brief, a project and its first picture, which the studio
// keeps among the saved results. The action bar always offers the one next step, so each step reads its
// label.
QString barLabel(WindowDriver& screen) {
    return shown(screen, "beauty-primary-action", "label").toString();
}

bool barIdle(WindowDriver& screen) {
    const QQuickItem* bar = screen.find("beauty-primary-action");
    return bar && bar->isEnabled() && !bar->property("busy").toBool();
}

/// How far the studio has come: 0 to 6, from its connection to a kept result.
int quickStage(WindowDriver& screen) {
    if (screen.showsText("원본과 결과를 이 기기의 내 결과에 보관했어요."))
        return 6;
    if (screen.shows("quick-archive-state"))
        return 5;
    static const QStringList labels{"연결 다시 확인", "내 사진 선택", "이 분위기로 시작하기",
                                    "안내 · 제작 방식 확인하기", "나의 첫 이미지 만들기"};
    const QString label = barLabel(screen);
    if (label == "접수한 제작 연결")
        return 4;
    const qsizetype stage = labels.indexOf(label);
    return stage < 0 ? 5 : int(stage);
}

// An idle bar that offers what the step has not done yet: the page waits for the member, after a failure or
// after a step of its own.
QString quickComplaint(WindowDriver& screen) {
    if (!barIdle(screen) || barLabel(screen) == "진행 상태 확인")
        return {};
    const QQuickItem* page = screen.find("quick-studio");
    const QObject* model = page ? page->property("model").value<QObject*>() : nullptr;
    const QString status = model ? model->property("statusLines").toStringList().join(' ') : QString();
    return status.isEmpty() ? barLabel(screen) : status;
}

// The lookbook's looks name no training field, so no control leads to the studio's set-up.
const Step openQuickStudio{
    .name = "open the quick studio",
    .isDone = [](WindowDriver& screen) { return screen.shows("quick-studio"); },
    .take =
        [](Walker& walker) {
            walker.open(QuickStudioRoute::name,
                        QuickStudioRoute{.previewImage = "assets/images/faculty-v1-pro-v1.webp",
                                         .field = "dance",
                                         .entryId = "road"});
        }};

const Step pickQuickPhoto{.name = "pick the studio's photo",
                          .isDone = [](WindowDriver& screen) { return quickStage(screen) >= 2; },
                          .take =
                              [](Walker& walker) {
                                  if (!barIdle(walker.screen))
                                      return;
                                  if (barLabel(walker.screen) == "내 사진 선택")
                                      walker.answerDialog(walker.photo);
                                  walker.screen.press("beauty-primary-action");
                              },
                          .complaint = quickComplaint};

const Step askForBrief{.name = "ask for the brief",
                       .isDone = [](WindowDriver& screen) { return quickStage(screen) >= 3; },
                       .take =
                           [](Walker& walker) {
                               if (barIdle(walker.screen))
                                   walker.screen.press("beauty-primary-action");
                           },
                       .complaint = quickComplaint};

const Step acceptBrief{.name = "accept the brief's terms",
                       .isDone = [](WindowDriver& screen) { return quickStage(screen) >= 4; },
                       .take =
                           [](Walker& walker) {
                               for (const char* consent : {"quick-guidance", "quick-rights", "quick-data"}) {
                                   if (!shown(walker.screen, consent, "checked").toBool())
                                       walker.screen.press(consent);
                               }
                           },
                       .complaint = quickComplaint};

// A shown result is only ever filed again: the bar's next offers would pay for a film.
const Step createQuickImage{.name = "create the first picture",
                            .isDone = [](WindowDriver& screen) { return quickStage(screen) >= 6; },
                            .take =
                                [](Walker& walker) {
                                    WindowDriver& screen = walker.screen;
                                    static const QStringList paidOrWaiting{
                                        "진행 상태 확인", "마음에 들어요 · 영상으로", "이 영상으로 확정",
                                        "이 모습으로 AI 쇼츠 만들기", "제작 다시 시도"};
                                    // What the bar offers comes first, such as the result's files, and only
                                    // then can they be filed.
                                    if (barIdle(screen) && !paidOrWaiting.contains(barLabel(screen)))
                                        screen.press("beauty-primary-action");
                                    else if (isUsable(screen, "quick-save"))
                                        screen.press("quick-save");
                                },
                            .complaint = quickComplaint};

// The coach chat: consent, five answers by chip, a face photo and a free debut photo, which the chat shows.
const QObject* chat(WindowDriver& screen) {
    const QQuickItem* page = screen.find("coach-engine");
    return page ? page->property("model").value<QObject*>() : nullptr;
}

bool chatSays(WindowDriver& screen, const char* property) {
    const QObject* model = chat(screen);
    return model && model->property(property).toBool();
}

QString chatComplaint(WindowDriver& screen) {
    const QObject* model = chat(screen);
    return model && !model->property("busy").toBool() ? model->property("error").toString() : QString();
}

/// A debut photo that the service has made; `loaded` also asks for its bytes, which only save it.
bool showsADebutPhoto(WindowDriver& screen, bool loaded) {
    for (const QQuickItem* item : screen.shownItems()) {
        if (item->objectName().startsWith("coach-save-") && (!loaded || item->isEnabled()))
            return true;
    }
    return false;
}

const Step openChat{.name = "open the coach chat",
                    .isDone =
                        [](WindowDriver& screen) {
                            return chat(screen) && !chatSays(screen, "loading") &&
                                   (chatSays(screen, "offersStart") || chatSays(screen, "hasSession"));
                        },
                    .take =
                        [](Walker& walker) {
                            WindowDriver& screen = walker.screen;
                            // A chat that could not be read is left and opened again, which reads it anew.
                            if (screen.shows("coach-engine")) {
                                if (chatComplaint(screen).isEmpty())
                                    return;
                                screen.press("overlay-back");
                                for (int looks = 0; looks < 100 && screen.shows("coach-engine"); ++looks)
                                    screen.settle(40);
                            }
                            if (!screen.shows("casting-featured-start-coach_c01"))
                                screen.press("home.gate.casting");
                            screen.press("casting-featured-start-coach_c01");
                        },
                    .complaint = chatComplaint};

// The chat may still be reading its status, or a session kept from before, when the step begins.
const Step beginChat{.name = "begin the chat",
                     .isDone = [](WindowDriver& screen) { return chatSays(screen, "hasSession"); },
                     .take =
                         [](Walker& walker) {
                             WindowDriver& screen = walker.screen;
                             for (int looks = 0; looks < 200 && !isUsable(screen, "coach-consent"); ++looks) {
                                 if (chatSays(screen, "hasSession") || !chatComplaint(screen).isEmpty())
                                     return;
                                 walker.meanwhile();
                                 screen.settle(40);
                             }
                             if (!chatSays(screen, "consent") && isUsable(screen, "coach-consent"))
                                 screen.press("coach-consent");
                             if (isUsable(screen, "coach-begin"))
                                 screen.press("coach-begin");
                         },
                     .complaint = chatComplaint};

const Step answerTheCoach{.name = "answer the five questions",
                          .isDone = [](WindowDriver& screen) { return chatSays(screen, "complete"); },
                          .take =
                              [](Walker& walker) {
                                  WindowDriver& screen = walker.screen;
                                  // Each answer waits for the coach's reply before the next question's chips
                                  // show.
                                  for (int looks = 0; looks < 500 && !chatSays(screen, "complete"); ++looks) {
                                      const QObject* model = chat(screen);
                                      const QStringList chips =
                                          model ? model->property("chips").toStringList() : QStringList();
                                      if (!model || model->property("busy").toBool() || chips.isEmpty()) {
                                          if (!chatComplaint(screen).isEmpty())
                                              return;
                                          walker.meanwhile();
                                          screen.settle(40);
                                          continue;
                                      }
                                      screen.press("coach-chip-" + chips.first());
                                  }
                              },
                          .complaint = chatComplaint};

const Step chooseFacePhoto{.name = "choose a face photo",
                           .isDone = [](WindowDriver& screen) { return chatSays(screen, "facePhotoChosen"); },
                           .take =
                               [](Walker& walker) {
                                   walker.answerDialog(walker.photo);
                                   walker.screen.press("coach-photo");
                               },
                           .complaint = chatComplaint};

const Step makeDebutPhoto{.name = "make the debut photo",
                          .isDone = [](WindowDriver& screen) { return showsADebutPhoto(screen, false); },
                          .take =
                              [](Walker& walker) {
                                  if (!chatSays(walker.screen, "busy"))
                                      walker.screen.press("coach-free-image");
                              },
                          .complaint = chatComplaint};

// A picture whose download failed is asked for again at the chat's next step, such as its next opening.
const Step seeDebutPhoto{.name = "see the debut photo",
                         .isDone = [](WindowDriver& screen) { return showsADebutPhoto(screen, true); },
                         .take =
                             [](Walker& walker) {
                                 WindowDriver& screen = walker.screen;
                                 for (int pause = 0; pause < 3 && !showsADebutPhoto(screen, true); ++pause) {
                                     walker.meanwhile();
                                     screen.settle(40);
                                 }
                                 if (showsADebutPhoto(screen, true))
                                     return;
                                 screen.press("overlay-back");
                                 screen.press("casting-featured-start-coach_c01");
                             }};

// The open stage: a still of camera 1, then a camera film of it, saved.
const Step openStudio{.name = "open the open studio",
                      .isDone = [](WindowDriver& screen) { return screen.shows("public-cam-1"); },
                      .take =
                          [](Walker& walker) {
                              if (!walker.screen.shows("pc-tab-18"))
                                  walker.screen.press("home-hero-idol");
                              walker.screen.press("pc-tab-18");
                              walker.screen.press("pc-part-primary");
                          }};

QString cameraComplaint(WindowDriver& screen) {
    return screen.shows("camera-cell-text") ? shown(screen, "camera-cell-text", "text").toString()
                                            : QString();
}

// The films of this still, newest first, by key and state.
QList<std::pair<QString, QString>> shownFilms(WindowDriver& screen) {
    QList<std::pair<QString, QString>> films;
    for (QQuickItem* item : screen.shownItems()) {
        if (item->objectName().startsWith("camera-film-row-"))
            films.append({item->objectName().mid(QString("camera-film-row-").size()),
                          item->property("filmState").toString()});
    }
    return films;
}

// The newest film that the service has not taken up, or has left unfinished: asking for its state settles it.
QString unsettledFilm(WindowDriver& screen) {
    const auto films = shownFilms(screen);
    if (films.isEmpty())
        return {};
    const auto& [key, state] = films.first();
    return state == "unknown" || state == "ready" || state == "attention" ? key : QString();
}

bool showsFilmUnderWay(WindowDriver& screen) {
    const auto films = shownFilms(screen);
    return !films.isEmpty() && unsettledFilm(screen).isEmpty() && films.first().second != "completed" &&
           films.first().second != "failed";
}

const Step shootStill{
    .name = "shoot a still",
    .isDone =
        [](WindowDriver& screen) {
            // The panel under the still is ready, or says that it cannot be. A film asked for before a
            // restart blocks the same request until its state is known.
            const QString status = shown(screen, "camera-video-status", "text").toString();
            return screen.shows("camera-still") &&
                   (isUsable(screen, "camera-video-shoot") || status.contains("연결을 확인하고") ||
                    !shownFilms(screen).isEmpty());
        },
    .take = [](Walker& walker) { walker.screen.press("public-cam-1"); },
    // A tap: after a restart the still comes from the journal, but the tap may be needed again.
    .complaint = cameraComplaint};

QString filmComplaint(WindowDriver& screen) {
    const QString status = shown(screen, "camera-video-status", "text").toString();
    if (status.contains("연결을 확인하고")) // Nothing can be shot until the panel opens again.
        return status;
    const QString film = unsettledFilm(screen);
    const bool settled = film.isEmpty()
                             ? isUsable(screen, "camera-video-shoot")
                             : isUsable(screen, ("camera-film-recover-" + film).toUtf8().constData());
    const bool failed = status.contains("확인해 주세요") || status.contains("확인하지 못했어요");
    return settled && failed ? status : QString();
}

// The panel may still be reading the service's engines. The world moves on meanwhile, so that a read that
// stalls runs out of time and the panel says so; true once the shoot can be pressed.
bool awaitShoot(Walker& walker) {
    WindowDriver& screen = walker.screen;
    for (int looks = 0; looks < 500 && !isUsable(screen, "camera-video-shoot"); ++looks) {
        if (!filmComplaint(screen).isEmpty() || !shownFilms(screen).isEmpty())
            return false;
        walker.meanwhile();
        screen.settle(40);
    }
    return isUsable(screen, "camera-video-shoot");
}

// The camera film panel under a still; `reopen` opens the panel again from the page below it.
void takeFilm(Walker& walker, void (*reopen)(WindowDriver&)) {
    // Without the service's engines the panel offers nothing until it is opened again.
    if (shown(walker.screen, "camera-video-status", "text").toString().contains("연결을 확인하고")) {
        walker.screen.press("overlay-back");
        // The page below takes a press only once this one has gone, which a busy machine draws late.
        std::ignore = waitUntil([&] { return !walker.screen.shows("camera-video-status"); });
        reopen(walker.screen);
        if (awaitShoot(walker))
            walker.screen.press("camera-video-shoot");
    } else if (const QString film = unsettledFilm(walker.screen); !film.isEmpty())
        walker.screen.press("camera-film-recover-" + film);
    else if (!showsFilmUnderWay(walker.screen) &&
             awaitShoot(walker)) // One that the service makes comes by itself.
        walker.screen.press("camera-video-shoot");
}

const Step shootFilm{.name = "shoot a camera film",
                     .isDone = [](WindowDriver& screen) { return screen.shows("camera-video-save"); },
                     .take =
                         [](Walker& walker) {
                             takeFilm(walker, [](WindowDriver& screen) {
                                 screen.press("pc-part-primary");
                                 screen.press("public-cam-1");
                             });
                         },
                     .complaint = filmComplaint};

// A drama film: the selected camera's still of a drama set, filmed on a page of its own over the set.
const Step openDramaFilm{.name = "open the drama film",
                         .isDone = [](WindowDriver& screen) { return screen.shows("drama-film-page"); },
                         .take = [](Walker& walker) { walker.screen.press("drama-film"); }};

const Step shootDramaFilm{
    .name = "shoot the drama film",
    .isDone = [](WindowDriver& screen) { return screen.shows("camera-video-save"); },
    .take =
        [](Walker& walker) { takeFilm(walker, [](WindowDriver& screen) { screen.press("drama-film"); }); },
    .complaint = filmComplaint};

const Step saveCameraFilm{.name = "save the camera film",
                          .isDone =
                              [](WindowDriver& screen) {
                                  return screen.showsText("영상을 저장했어요!") ||
                                         screen.showsText("Video saved!");
                              },
                          .take =
                              [](Walker& walker) {
                                  walker.answerDialog(walker.resultFile);
                                  walker.screen.press("camera-video-save");
                              },
                          .complaint =
                              [](WindowDriver& screen) {
                                  const bool failed = screen.showsText("영상을 저장하지 못했어요") ||
                                                      screen.showsText("Could not save the video");
                                  return failed && isUsable(screen, "camera-video-save")
                                             ? QString("영상을 저장하지 못했어요.")
                                             : QString();
                              }};

// The coach check-in: a photo, the discipline, a goal and consent, three rounds of questions, no final note,
// and the first practice that the service writes from the answers. No control leads to it but the creation
// wizard's, so it is opened by its route.
const QObject* checkIn(WindowDriver& screen) {
    const QQuickItem* page = screen.find("coach-check-in");
    return page ? page->property("model").value<QObject*>() : nullptr;
}

QVariant checkInSays(WindowDriver& screen, const char* property) {
    const QObject* model = checkIn(screen);
    return model ? model->property(property) : QVariant();
}

/// The form is behind it: a record, or a create request that waits to be checked.
bool checkInBegun(WindowDriver& screen) {
    return checkInSays(screen, "hasRecord").toBool() || checkInSays(screen, "pending").toBool();
}

bool checkInIdle(WindowDriver& screen) {
    return checkIn(screen) && !checkInSays(screen, "busy").toBool();
}

QString checkInComplaint(WindowDriver& screen) {
    return checkInIdle(screen) ? checkInSays(screen, "message").toString() : QString();
}

constexpr auto checkInGoal = "카메라 앞에서 자연스럽게 자기소개하기";

// What the form lacks, filled in; a failed save of the draft may have taken some of it back.
void fillCheckIn(Walker& walker) {
    WindowDriver& screen = walker.screen;
    if (!checkInIdle(screen) || checkInBegun(screen))
        return;
    if (checkInSays(screen, "photo").toString().isEmpty()) {
        walker.answerDialog(walker.photo);
        screen.press("intake-photo");
        return;
    }
    if (checkInSays(screen, "field").toString() != "dance") {
        screen.press("intake-field-dance");
        return;
    }
    if (checkInSays(screen, "goal").toString().trimmed().isEmpty())
        screen.type("intake-goal", checkInGoal);
    if (!checkInSays(screen, "consent").toBool())
        screen.press("intake-consent");
}

const Step openCheckIn{
    .name = "open the coach check-in",
    .isDone = checkInIdle,
    .take =
        [](Walker& walker) {
            if (walker.screen.shows("coach-check-in"))
                return;
            walker.open(CoachCheckInRoute::name,
                        CoachCheckInRoute{.field = "dance", .coachId = "coach_d01", .coachName = "SORA"});
        },
    .complaint = checkInComplaint};

const Step pickCheckInPhoto{
    .name = "pick the check-in's photo",
    .isDone = [](WindowDriver& screen) { return checkInBegun(screen) || screen.shows("intake-photo-view"); },
    .take = fillCheckIn,
    .complaint = checkInComplaint};

const Step chooseDiscipline{
    .name = "choose the discipline",
    .isDone =
        [](WindowDriver& screen) { return checkInBegun(screen) || checkInSays(screen, "field") == "dance"; },
    .take = fillCheckIn,
    .complaint = checkInComplaint};

const Step writeGoal{.name = "write the goal",
                     .isDone =
                         [](WindowDriver& screen) {
                             return checkInBegun(screen) ||
                                    !checkInSays(screen, "goal").toString().trimmed().isEmpty();
                         },
                     .take = fillCheckIn,
                     .complaint = checkInComplaint};

const Step consentToKeeping{
    .name = "consent to the keeping",
    .isDone =
        [](WindowDriver& screen) { return checkInBegun(screen) || checkInSays(screen, "consent").toBool(); },
    .take = fillCheckIn,
    .complaint = checkInComplaint};

// "같은 요청 확인" is the same button: a create whose answer was lost is checked with its journalled bytes.
const Step startQuestions{.name = "start the questions",
                          .isDone =
                              [](WindowDriver& screen) {
                                  return checkInIdle(screen) && checkInSays(screen, "hasRecord").toBool() &&
                                         !checkInSays(screen, "pending").toBool();
                              },
                          .take =
                              [](Walker& walker) {
                                  fillCheckIn(walker);
                                  if (checkInSays(walker.screen, "mainEnabled").toBool())
                                      walker.screen.press("intake-continue");
                              },
                          .complaint = checkInComplaint};

/// The first option of each shown question that has none chosen yet.
QStringList unansweredChoices(WindowDriver& screen) {
    static const QRegularExpression option("^intake-(r\\d+q\\d+)-");
    QMap<QString, QString> firstOf;
    QSet<QString> answered;
    for (const QQuickItem* item : screen.shownItems()) {
        const QRegularExpressionMatch match = option.match(item->objectName());
        if (!match.hasMatch())
            continue;
        if (item->property("selected").toBool())
            answered << match.captured(1);
        if (!firstOf.contains(match.captured(1)))
            firstOf.insert(match.captured(1), item->objectName());
    }
    QStringList choices;
    for (auto question = firstOf.cbegin(); question != firstOf.cend(); ++question) {
        if (!answered.contains(question.key()))
            choices << question.value();
    }
    return choices;
}

bool atTheFinalNote(WindowDriver& screen) {
    return checkInIdle(screen) && !checkInSays(screen, "pending").toBool() &&
           (checkInSays(screen, "optionalFinal").toBool() || checkInSays(screen, "completed").toBool());
}

// Each round waits for the service's next questions; answers whose send failed are checked by the same
// button.
const Step answerRounds{.name = "answer the rounds of questions",
                        .isDone = atTheFinalNote,
                        .take =
                            [](Walker& walker) {
                                WindowDriver& screen = walker.screen;
                                for (int looks = 0; looks < 500 && !atTheFinalNote(screen); ++looks) {
                                    if (!checkInIdle(screen)) {
                                        walker.meanwhile();
                                        screen.settle(40);
                                        continue;
                                    }
                                    if (!checkInComplaint(screen).isEmpty() && looks > 0)
                                        return;
                                    const QStringList choices = unansweredChoices(screen);
                                    if (!checkInSays(screen, "pending").toBool() && !choices.isEmpty()) {
                                        for (const QString& choice : choices)
                                            screen.press(choice);
                                    } else if (checkInSays(screen, "mainEnabled").toBool())
                                        screen.press("intake-continue");
                                    else
                                        return;
                                }
                            },
                        .complaint = checkInComplaint};

const Step skipFinalNote{.name = "skip the final note",
                         .isDone =
                             [](WindowDriver& screen) {
                                 const QVariantMap result = checkInSays(screen, "result").toMap();
                                 return checkInIdle(screen) && screen.shows("intake-result") &&
                                        !result.value("practiceTitle").toString().isEmpty();
                             },
                         .take =
                             [](Walker& walker) {
                                 if (checkInSays(walker.screen, "pending").toBool())
                                     walker.screen.press("intake-continue");
                                 else if (isUsable(walker.screen, "intake-skip"))
                                     walker.screen.press("intake-skip");
                             },
                         .complaint = checkInComplaint};

// The makeup studio's project: the set-up opens with route arguments only, so the road opens it; the brief,
// the guidance, the free usage and the photo consent, then one project, followed until the service has made
// it.
const QObject* makeupStudio(WindowDriver& screen) {
    for (const char* key : {"beauty-studio-set-up", "beauty-studio-project"}) {
        if (const QQuickItem* page = screen.find(key))
            return page->property("model").value<QObject*>();
    }
    return nullptr;
}

QVariant makeupSays(WindowDriver& screen, const char* property) {
    const QObject* model = makeupStudio(screen);
    return model ? model->property(property) : QVariant();
}

bool makeupIdle(WindowDriver& screen) {
    return makeupStudio(screen) && !makeupSays(screen, "busy").toBool();
}

bool makeupSubmitted(WindowDriver& screen) {
    return screen.shows("beauty-studio-project") || makeupSays(screen, "hasPending").toBool();
}

// The project page follows the service by itself, and says so while the connection fails.
QString makeupComplaint(WindowDriver& screen) {
    if (!makeupIdle(screen) || screen.shows("beauty-studio-project"))
        return {};
    return makeupSays(screen, "message").toString();
}

const Step openMakeupStudio{
    .name = "open the makeup studio's set-up",
    .isDone =
        [](WindowDriver& screen) {
            return makeupIdle(screen) &&
                   (makeupSubmitted(screen) || isUsable(screen, "beauty-prepare-brief"));
        },
    .take =
        [](Walker& walker) {
            if (walker.screen.shows("beauty-studio-load")) {
                walker.screen.press("beauty-studio-load");
                return;
            }
            walker.open(BeautyStudioRoute::name, BeautyStudioRoute{.resume = true, .photo = walker.photo});
        },
    .complaint = makeupComplaint};

const Step prepareMakeupBrief{.name = "prepare the makeup brief",
                              .isDone =
                                  [](WindowDriver& screen) {
                                      return makeupIdle(screen) && (makeupSubmitted(screen) ||
                                                                    makeupSays(screen, "briefHeld").toBool());
                                  },
                              .take =
                                  [](Walker& walker) {
                                      if (isUsable(walker.screen, "beauty-prepare-brief"))
                                          walker.screen.press("beauty-prepare-brief");
                                  },
                              .complaint = makeupComplaint};

bool makeupTermsAccepted(WindowDriver& screen) {
    return makeupSays(screen, "guidanceAccepted").toBool() && makeupSays(screen, "usage").toInt() == 1 &&
           makeupSays(screen, "photoConsent").toBool();
}

const Step acceptMakeupTerms{
    .name = "accept the makeup terms",
    .isDone = [](WindowDriver& screen) { return makeupSubmitted(screen) || makeupTermsAccepted(screen); },
    .take =
        [](Walker& walker) {
            WindowDriver& screen = walker.screen;
            if (!makeupSays(screen, "guidanceAccepted").toBool())
                screen.press("beauty-guidance");
            if (makeupSays(screen, "usage").toInt() != 1)
                screen.press("beauty-usage-free");
            if (!makeupSays(screen, "photoConsent").toBool())
                screen.press("beauty-photo-consent");
        },
    .complaint = makeupComplaint};

// A request whose answer was lost waits in the journal, and only its own button sends it again.
const Step submitMakeupProject{
    .name = "submit the makeup project",
    .isDone = [](WindowDriver& screen) { return screen.shows("beauty-studio-project"); },
    .take =
        [](Walker& walker) {
            WindowDriver& screen = walker.screen;
            if (!makeupIdle(screen))
                return;
            if (isUsable(screen, "beauty-retry-pending"))
                screen.press("beauty-retry-pending");
            else if (isUsable(screen, "beauty-create"))
                screen.press("beauty-create");
        },
    .complaint = makeupComplaint};

const Step awaitMakeupProject{.name = "wait for the makeup project",
                              .isDone =
                                  [](WindowDriver& screen) {
                                      return screen.shows("beauty-studio-project") && makeupIdle(screen) &&
                                             !makeupSays(screen, "results").toList().isEmpty();
                                  },
                              .take = [](Walker&) {}};

// The theater: a photo, its glow up approved, then a template film of it, saved. The create opens the glow up
// again for the same photo, which resumes the makeover of the upload, so two passes pay for one makeover.
QObject* theater(WindowDriver& screen) {
    const QQuickItem* page = screen.find("template-h3");
    return page ? page->property("model").value<QObject*>() : nullptr;
}

bool theaterIdle(WindowDriver& screen) {
    const QObject* model = theater(screen);
    return model && !model->property("busy").toBool() && !screen.shows("identity-makeover");
}

QString theaterError(WindowDriver& screen) {
    return shown(screen, "template-error", "text").toString();
}

// The glow up waits for the member: to start it, again after a failure, or to approve its result.
QString makeoverWaits(WindowDriver& screen) {
    if (!screen.shows("identity-makeover"))
        return {};
    if (isUsable(screen, "makeover-approve"))
        return "approve the makeover " + shown(screen, "makeover-error", "text").toString();
    if (screen.shows("makeover-start") && isUsable(screen, "makeover-consent"))
        return "start the makeover " + shown(screen, "makeover-error", "text").toString();
    return {};
}

void driveMakeover(WindowDriver& screen) {
    if (isUsable(screen, "makeover-approve")) {
        screen.press("makeover-approve");
    } else if (screen.shows("makeover-start") && isUsable(screen, "makeover-consent")) {
        if (!shown(screen, "makeover-consent", "checked").toBool())
            screen.press("makeover-consent");
        screen.press("makeover-start");
    }
}

// The member comes back to the theater, which reads its catalogue and the held job again.
void reopenTheater(WindowDriver& screen) {
    if (screen.shows("template-h3") && isUsable(screen, "overlay-back"))
        screen.press("overlay-back");
    if (!screen.shows("debut-template-0")) {
        if (!screen.shows("guidebook-step-debut"))
            screen.press("home.gate.guide");
        screen.press("guidebook-step-debut");
    }
    screen.press("debut-template-0");
}

// A job that the service has taken up: its status shows while it runs, or it has finished.
bool showsTheaterJob(WindowDriver& screen) {
    return theaterIdle(screen) && (screen.shows("template-watch") ||
                                   (screen.shows("template-check") &&
                                    !shown(screen, "template-status", "text").toString().isEmpty()));
}

const Step openTheater{.name = "open the theater",
                       .isDone =
                           [](WindowDriver& screen) {
                               return screen.shows("template-generate") || screen.shows("template-check") ||
                                      screen.shows("template-another");
                           },
                       .take = [](Walker& walker) { reopenTheater(walker.screen); }};

// Without a request the theater keeps no photo across a restart, so the upload is made again; the glow up
// finds the makeover of the same bytes.
const Step uploadTheaterPhoto{
    .name = "upload the film's photo",
    .isDone =
        [](WindowDriver& screen) {
            return screen.shows("identity-makeover") ||
                   (theaterIdle(screen) && shown(screen, "template-photo-preview", "visible").toBool()) ||
                   showsTheaterJob(screen);
        },
    .take =
        [](Walker& walker) {
            if (!isUsable(walker.screen, "template-upload"))
                return;
            walker.answerDialog(walker.photo);
            walker.screen.press("template-upload");
        },
    .complaint =
        [](WindowDriver& screen) {
            return theaterIdle(screen) && isUsable(screen, "template-upload") ? theaterError(screen)
                                                                              : QString();
        }};

const Step glowUpPhoto{.name = "approve the photo's makeover",
                       .isDone = [](WindowDriver& screen) { return theaterIdle(screen); },
                       .take = [](Walker& walker) { driveMakeover(walker.screen); },
                       .complaint = makeoverWaits};

const Step consentToFilm{.name = "consent to the film",
                         .isDone =
                             [](WindowDriver& screen) {
                                 return shown(screen, "template-consent", "checked").toBool() ||
                                        screen.shows("template-check");
                             },
                         .take =
                             [](Walker& walker) {
                                 if (isUsable(walker.screen, "template-consent"))
                                     walker.screen.press("template-consent");
                             }};

bool theaterHasPhoto(WindowDriver& screen) {
    return shown(screen, "template-photo-preview", "visible").toBool();
}

// The theater reads its catalogue when it opens, and keeps no photo across a reopening without a request.
void uploadForFilm(Walker& walker) {
    walker.answerDialog(walker.photo);
    walker.screen.press("template-upload");
}

const Step createTheaterFilm{
    .name = "create the theater's film",
    .isDone = showsTheaterJob,
    .take =
        [](Walker& walker) {
            WindowDriver& screen = walker.screen;
            if (screen.shows("identity-makeover"))
                return driveMakeover(screen);
            if (!theaterIdle(screen))
                return;
            // A read of the held job failed: the member asks for it.
            if (screen.shows("template-check"))
                return screen.press("template-check");
            if (screen.shows("template-another")) {
                screen.press("template-another");
            } else if (!screen.shows("template-check") && !isUsable(screen, "template-generate") &&
                       !theaterError(screen).isEmpty()) {
                reopenTheater(screen);
                return uploadForFilm(walker);
            }
            if (!theaterHasPhoto(screen))
                return uploadForFilm(walker);
            if (!shown(screen, "template-consent", "checked").toBool())
                screen.press("template-consent");
            if (isUsable(screen, "template-generate"))
                screen.press("template-generate");
        },
    // Nothing to say while the catalogue loads.
    .complaint =
        [](WindowDriver& screen) {
            if (const QString makeover = makeoverWaits(screen); !makeover.isEmpty())
                return makeover;
            if (!theaterIdle(screen))
                return QString();
            if (screen.shows("template-check"))
                return isUsable(screen, "template-check") ? theaterError(screen) : QString();
            if (screen.shows("template-another"))
                return "make another: " + theaterError(screen);
            const bool loading = theaterHasPhoto(screen) &&
                                 shown(screen, "template-consent", "checked").toBool() &&
                                 !isUsable(screen, "template-generate") && theaterError(screen).isEmpty();
            return loading ? QString() : "create again: " + theaterError(screen);
        }};

// The page reads the job every 8 seconds by itself, also after failures.
const Step awaitTheaterFilm{.name = "await the theater's film",
                            .isDone = [](WindowDriver& screen) { return screen.shows("template-watch"); },
                            .take = [](Walker&) {},
                            .complaint =
                                [](WindowDriver& screen) {
                                    return theaterIdle(screen) && screen.shows("template-another") &&
                                                   !screen.shows("template-watch")
                                               ? "the job was forgotten: " + theaterError(screen)
                                               : QString();
                                }};

const Step saveTheaterFilm{.name = "save the theater's film",
                           .isDone = showsSavedNow,
                           .take =
                               [](Walker& walker) {
                                   walker.answerDialog(walker.resultFile);
                                   walker.screen.press("template-save");
                               },
                           .complaint = saveNowFailure};

// The scene review: a practice session's flow imports a take on the shoot page, whose review is asked for
// with consent and shows its summary. The review lives in the store; nothing is saved to a file.
const Json practiceSession = {{"id", "interest-road"},
                              {"field", "dance"},
                              {"coachId", "coach_d01"},
                              {"coachName", "SORA"},
                              {"scene", {{"title", "첫 무대"}}}};

// No control leads to the flow of a session that was never started on this machine.
const Step openPracticeFlow{.name = "open the practice flow",
                            .isDone = [](WindowDriver& screen) { return screen.shows("coaching-flow"); },
                            .take =
                                [](Walker& walker) {
                                    walker.open(CoachingFlowRoute::name,
                                                CoachingFlowRoute{.session = practiceSession});
                                }};

// An idle shoot page that is still there: the clip was not brought in, or its take could not be saved.
QString shootComplaint(WindowDriver& screen) {
    if (!screen.shows("shoot-page") || shown(screen, "shoot-busy", "visible").toBool())
        return {};
    if (screen.shows("shoot-retry") && isUsable(screen, "shoot-retry"))
        return "RETRY SAVE";
    return isUsable(screen, "shoot-import") ? QString("IMPORT CLIP") : QString();
}

const Step importTake{.name = "import a take",
                      .isDone = [](WindowDriver& screen) { return screen.shows("scene-review"); },
                      .take =
                          [](Walker& walker) {
                              WindowDriver& screen = walker.screen;
                              if (!screen.shows("shoot-page"))
                                  screen.press("coaching-flow-record");
                              if (screen.shows("shoot-retry") && isUsable(screen, "shoot-retry")) {
                                  screen.press("shoot-retry");
                                  return;
                              }
                              walker.answerDialog(walker.clip);
                              screen.press("shoot-import");
                          },
                      .complaint = shootComplaint};

const QObject* sceneReview(WindowDriver& screen) {
    const QQuickItem* page = screen.find("scene-review");
    return page ? page->property("model").value<QObject*>() : nullptr;
}

// What the idle page says went wrong; a job that is still running only says so, and is read again by itself.
QString reviewComplaint(WindowDriver& screen) {
    if (const QString registration = loginComplaint(screen); !registration.isEmpty())
        return registration;
    const QObject* model = sceneReview(screen);
    if (!model || model->property("busy").toBool())
        return {};
    QStringList lines = model->property("guideLines").toStringList();
    lines.removeAll("영상을 확인하고 있습니다.");
    return lines.join(' ');
}

const Step reviewTake{
    .name = "review the take",
    .isDone = [](WindowDriver& screen) { return screen.shows("scene-review-summary"); },
    .take =
        [](Walker& walker) {
            WindowDriver& screen = walker.screen;
            // A registration check that found no answer ends the request quietly.
            if (screen.shows("enrollment-close")) {
                screen.press("enrollment-close");
                for (int looks = 0; looks < 500 && !isUsable(screen, "scene-review-action"); ++looks) {
                    walker.meanwhile();
                    screen.settle(40);
                }
            }
            const QObject* model = sceneReview(screen);
            if (!model || model->property("busy").toBool())
                return;
            if (screen.shows("scene-review-consent") && !model->property("consent").toBool())
                screen.press("scene-review-consent");
            if (isUsable(screen, "scene-review-action"))
                screen.press("scene-review-action");
        },
    .complaint = reviewComplaint};

// Survey coaching: the check-in's three rounds of answers are coached on its result, which shows the summary.

QString surveyCoachingComplaint(WindowDriver& screen) {
    if (const QString registration = loginComplaint(screen); !registration.isEmpty())
        return registration;
    return screen.shows("survey-coaching-error") ? shown(screen, "survey-coaching-error", "text").toString()
                                                 : QString();
}

const Step askForSurveyCoaching{
    .name = "ask for survey coaching",
    .isDone = [](WindowDriver& screen) { return screen.shows("survey-coaching-summary"); },
    .take =
        [](Walker& walker) {
            WindowDriver& screen = walker.screen;
            // A registration check that found no answer ends the request quietly.
            if (screen.shows("enrollment-close")) {
                screen.press("enrollment-close");
                for (int looks = 0; looks < 500 && !screen.shows("survey-coaching"); ++looks) {
                    walker.meanwhile();
                    screen.settle(40);
                }
            }
            if (screen.shows("survey-coaching-consent") &&
                !shown(screen, "survey-coaching-consent", "checked").toBool())
                screen.press("survey-coaching-consent");
            for (const char* action :
                 {"survey-coaching-request", "survey-coaching-confirm", "survey-coaching-check"}) {
                if (screen.shows(action) && isUsable(screen, action)) {
                    screen.press(action);
                    return;
                }
            }
        },
    .complaint = surveyCoachingComplaint};

// The scene composition: a packaged stage scene and the member's portrait are proved to the service, which
// composes on its own schedule; nothing is started, paid or saved.
constexpr auto stageScene = "assets/images/idol-archive-30.png";

const QObject* sceneComposition(WindowDriver& screen) {
    const QQuickItem* page = screen.find("scene-composition");
    return page ? page->property("model").value<QObject*>() : nullptr;
}

QString sceneComplaint(WindowDriver& screen) {
    const QObject* model = sceneComposition(screen);
    return model && !model->property("busy").toBool() ? model->property("message").toString() : QString();
}

const Step openSceneComposition{
    .name = "open the scene composition",
    .isDone = [](WindowDriver& screen) { return sceneComposition(screen) != nullptr; },
    .take =
        [](Walker& walker) {
            walker.open(SceneCompositionRoute::name, SceneCompositionRoute{.sceneSource = stageScene});
        }};

const Step pickScenePhoto{.name = "pick the scene's portrait",
                          .isDone =
                              [](WindowDriver& screen) {
                                  const QObject* model = sceneComposition(screen);
                                  return model && !model->property("photo").toString().isEmpty();
                              },
                          .take =
                              [](Walker& walker) {
                                  walker.answerDialog(walker.photo);
                                  walker.screen.press("scene-photo");
                              },
                          .complaint = sceneComplaint};

const Step proveScene{.name = "prove the scene and the portrait",
                      .isDone =
                          [](WindowDriver& screen) {
                              return showsEither(screen, "사진과 장면을 확인했어요. 제작 전 확인이 필요해요.",
                                                 "Photo and scene checked. Please confirm before creating.");
                          },
                      .take = [](Walker& walker) { walker.screen.press("scene-create"); },
                      .complaint = sceneComplaint};

} // namespace

const std::vector<Road>& roads() {
    static const std::vector<Road> table{
        {"main", {start, signIn, leaveLogin, openPhotoSelect, pickImages, addPhoto, createImage, saveImage}},
        {"film", {start, signIn, leaveLogin, openTaskPage, askForMusic, awaitMusic, keepMusic, exportMusic}},
        {.name = "debut",
         .steps = {start, signIn, leaveLogin, openPhotoSelect, pickImages, addPhoto, keepSelection, openDebut,
                   consult, shootDebut, saveDebut},
         .insideTheTestOnly = true},
        {"drama_stills",
         {start, signIn, leaveLogin, openDramaSet, pickDramaPhoto, consentDrama, shootDrama, saveDramaStill}},
        // The set's stills and the film of one of them are each paid once.
        {"drama_film",
         {start, signIn, leaveLogin, openDramaSet, pickDramaPhoto, consentDrama, shootDrama, openDramaFilm,
          shootDramaFilm, saveCameraFilm},
         2},
        {.name = "makeup",
         .steps = {start, signIn, leaveLogin, openDiary, pickDiaryPhoto, makeStills, quoteFilm, createFilm,
                   awaitFilm, saveFilm},
         .jobs = 2},
        // The debut photo stays on the service and shows in the chat; nothing of it is written to the disk.
        {.name = "coach",
         .steps = {start, signIn, leaveLogin, openChat, beginChat, answerTheCoach, chooseFacePhoto,
                   makeDebutPhoto, seeDebutPhoto},
         .savesAFile = false},
        // The project's creation and its first operation are each paid once; the road ends with the picture
        // kept among the saved results, which no dialog saves elsewhere.
        {.name = "quick",
         .steps = {start, signIn, leaveLogin, openQuickStudio, pickQuickPhoto, askForBrief, acceptBrief,
                   createQuickImage},
         .jobs = 2,
         .insideTheTestOnly = true,
         .savesAFile = false},
        {"stills", {start, signIn, leaveLogin, openStudio, shootStill, shootFilm, saveCameraFilm}, 2},
        // The check-in pays for nothing; what it shows is the first practice, which stays in the account.
        {.name = "coach_check_in",
         .steps = {start, signIn, leaveLogin, openCheckIn, pickCheckInPhoto, chooseDiscipline, writeGoal,
                   consentToKeeping, startQuestions, answerRounds, skipFinalNote},
         .jobs = 0,
         .insideTheTestOnly = true,
         .savesAFile = false},
        // The project is kept on the service and listed by the makeup history; the page shows what it made.
        {.name = "makeup_project",
         .steps = {start, signIn, leaveLogin, openMakeupStudio, prepareMakeupBrief, acceptMakeupTerms,
                   submitMakeupProject, awaitMakeupProject},
         .insideTheTestOnly = true,
         .savesAFile = false},
        // The makeover and the film are each paid once.
        {"theater",
         {start, signIn, leaveLogin, openTheater, uploadTheaterPhoto, glowUpPhoto, consentToFilm,
          createTheaterFilm, awaitTheaterFilm, saveTheaterFilm},
         2},
        // The review is kept in the store and shown on the page; the take is the member's own clip.
        // The coaching is kept in the store and shown on the check-in's result.
        {.name = "survey_coaching",
         .steps = {start, signIn, leaveLogin, openCheckIn, pickCheckInPhoto, chooseDiscipline, writeGoal,
                   consentToKeeping, startQuestions, answerRounds, skipFinalNote, askForSurveyCoaching},
         .insideTheTestOnly = true,
         .savesAFile = false},
        // Both are proved to the service, which keeps the portrait; no composition is started.
        {.name = "scene_composition",
         .steps = {start, signIn, leaveLogin, openSceneComposition, pickScenePhoto, proveScene},
         .jobs = 0,
         .insideTheTestOnly = true,
         .savesAFile = false,
         .stageScene = stageScene},
        {.name = "scene_review",
         .steps = {start, signIn, leaveLogin, openPracticeFlow, importTake, reviewTake},
         .insideTheTestOnly = true,
         .savesAFile = false},
    };
    return table;
}

} // namespace sv::test
