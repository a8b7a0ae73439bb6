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

} // namespace

const std::vector<Road>& roads() {
    static const std::vector<Road> table{
        {"main", {start, signIn, leaveLogin, openPhotoSelect, pickImages, addPhoto, createImage, saveImage}},
        {.name = "debut",
         .steps = {start, signIn, leaveLogin, openPhotoSelect, pickImages, addPhoto, keepSelection, openDebut,
                   consult, shootDebut, saveDebut},
         .insideTheTestOnly = true},
    };
    return table;
}

} // namespace sv::test
