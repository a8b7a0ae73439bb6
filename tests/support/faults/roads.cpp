#include "support/faults/road.h"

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
                     .take = [](Walker& walker) { walker.open("taste-entry"); }};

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
                           if (screen.showsText(failed))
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

const Step shootFilm{
    .name = "shoot a camera film",
    .isDone = [](WindowDriver& screen) { return screen.shows("camera-video-save"); },
    .take =
        [](Walker& walker) {
            // Without the service's engines the panel offers nothing until it is opened again.
            if (shown(walker.screen, "camera-video-status", "text").toString().contains("연결을 확인하고")) {
                walker.screen.press("overlay-back");
                walker.screen.press("pc-part-primary");
                walker.screen.press("public-cam-1");
                walker.screen.press("camera-video-shoot");
            } else if (const QString film = unsettledFilm(walker.screen); !film.isEmpty())
                walker.screen.press("camera-film-recover-" + film);
            else if (!showsFilmUnderWay(walker.screen)) // One that the service makes comes by itself.
                walker.screen.press("camera-video-shoot");
        },
    .complaint = filmComplaint};

const Step saveFilm{.name = "save the camera film",
                    .isDone =
                        [](WindowDriver& screen) {
                            return screen.showsText("영상을 저장했어요!") || screen.showsText("Video saved!");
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

} // namespace

const std::vector<Road>& roads() {
    static const std::vector<Road> table{
        {"main", {start, signIn, leaveLogin, openPhotoSelect, pickImages, addPhoto, createImage, saveImage}},
        {"film", {start, signIn, leaveLogin, openTaskPage, askForMusic, awaitMusic, keepMusic, exportMusic}},
        {.name = "debut",
         .steps = {start, signIn, leaveLogin, openPhotoSelect, pickImages, addPhoto, keepSelection, openDebut,
                   consult, shootDebut, saveDebut},
         .insideTheTestOnly = true},
        {"stills", {start, signIn, leaveLogin, openStudio, shootStill, shootFilm, saveFilm}, 2},
    };
    return table;
}

} // namespace sv::test
