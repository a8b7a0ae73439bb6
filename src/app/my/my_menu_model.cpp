/*
 * Turns the keys of the menu entries into navigation and keeps the nickname label up to date. Most
 * entries open a route directly; the style preferences and the survey lounge go through the
 * embedded ShellActions, which start() has to create first. Editing the nickname opens a dialog,
 * waits for its result and writes it to the store, whose change signal then refreshes the label.
 */
#include "app/my/my_menu_model.h"

#include "app/my/my_routes.h"
#include "app/my/nickname_model.h"
#include "app/shell/shell_actions.h"
#include "core/store/corvel_store.h"
#include "routes/account_routes.h"
#include "routes/beauty_routes.h"
#include "routes/common_routes.h"
#include "routes/idol_routes.h"
#include "routes/saving_routes.h"
#include "routes/studio_routes.h"
#include "ui/navigation/while_shown.h"

namespace sv {

void MyMenuModel::start() {
    actions_ = embedModel<ShellActions>({});
    follow(store(), &CorvelStore::changed);
}

// The keys are a contract with the QML that passes them. A key that matches no branch does
// nothing, so a renamed entry fails silently.
void MyMenuModel::openEntry(const QString& key) {
    if (key == "r65-help-entry")
        open(SupportRoute{});
    else if (key == "my-makeup-privacy")
        open(MakeupPrivacyRoute{});
    else if (key == "my-makeup-history")
        open(MakeupHistoryRoute{});
    else if (key == "my-temporary-results")
        open(TemporaryResultsRoute{});
    else if (key == "my-works")
        open(MyWorksSectionRoute{}, {.theme = theme()});
    else if (key == "my-workspace")
        open(studioWorkspace());
    else if (key == "my-account-management")
        open(MySettingsSectionRoute{}, {.theme = theme()});
    else if (key == "my-photo-results")
        openPhotoResults();
    else if (key == "my-saved-videos")
        open(MySavedSectionRoute{}, {.theme = theme()});
    else if (key == "my-server-coaching")
        open(studioWorkspace("analyze"));
    else if (key == "my-video-edit")
        open(IdolConceptLandingRoute{.onCoach = whileShown(*this, [this] { actions_->openSurveyLounge(); })});
    else if (key == "my-style-preferences")
        actions_->editStylePreferences();
    else if (key == "my-settings")
        open(SettingsRoute{});
}

void MyMenuModel::openPhotoResults() {
    // The callback goes to another page and captures this model, hence whileShown around it below.
    const auto resume = [this](const QString& projectId) {
        open(
            QuickStudioRoute{.previewImage = "assets/images/faculty-v1-pro-v1.webp", .projectId = projectId});
    };
    open(BeautyResultGalleryRoute{.onOpenProject = whileShown(*this, resume)});
}

// An empty nickname counts as none and gives the invitation to set one; "Mina" gives the device
// nickname caption, a dot and "Mina".
QString MyMenuModel::nicknameLabel() const {
    const QString nickname = store().nickname();
    return nickname.isEmpty() ? tr("이 기기에서 사용할 닉네임 설정") : tr("기기 닉네임") + " · " + nickname;
}

Task<> MyMenuModel::askNickname() {
    // No value means the dialog was left without saving. An empty text is a real answer: it is
    // stored and clears the nickname.
    const std::optional<QString> nickname = co_await open(NicknameRoute{store().nickname()});
    if (!nickname)
        co_return;
    try {
        co_await store().set("nickname", *nickname);
    } catch (const Failure&) {
        message("닉네임을 저장하지 못했습니다.");
    }
}

} // namespace sv
