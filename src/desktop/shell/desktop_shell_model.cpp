/*
 * Runs the desktop's main frame, in which one view is embedded at a time. Clicks and requests from
 * other screens move the shared shell state; its change signal then makes showCurrentView swap the
 * embedded model, rebuild the tabs and tell QML. Changes that leave the view alone, such as a turn
 * of the hero, take the same path but stop before the swap. start connects the signals before it
 * begins the loads and shows the first view.
 */
#include "desktop/shell/desktop_shell_model.h"

#include "core/auth/sign_in_state.h"
#include "desktop/admin/admin_override_store.h"
#include "desktop/home/pc_home_model.h"
#include "desktop/library/pc_media_library.h"
#include "desktop/runtime/operator_runtime.h"
#include "desktop/shell/pc_desktop_shell.h"
#include "routes/account_routes.h"
#include "routes/creation_routes.h"
#include "routes/idol_routes.h"

namespace sv {
namespace {

// The labels are kept in both languages and chosen by pcTr when the rows are built, so the tables
// can be constants.
struct Tab {
    int view;
    const char* korean;
    const char* english;
};

constexpr Tab mainTabs[] = {{PcView::Lookbook, "룩북", "LOOKBOOK"}, {PcView::MyWorks, "내 작품", "MY WORKS"}};
constexpr Tab idolTabs[] = {
    {PcView::Idol, "GLIMRA", "GLIMRA"},
    {PcView::IdolFilm, "필름", "FILM"},
    {PcView::IdolMakeup, "풀메", "MAKEUP"},
    {PcView::StudioOne, "스튜디오 1", "STUDIO 1"},
    {PcView::StudioTwo, "스튜디오 2", "STUDIO 2"},
    {PcView::Drama, "드라마", "DRAMA"},
};

std::span<const Tab> tabsBeside(int view) {
    // OpenStudio has no tab of its own but keeps the idol row, with none of its tabs lit.
    if (view == PcView::OpenStudio || std::ranges::count(idolTabs, view, &Tab::view) > 0)
        return idolTabs;
    return mainTabs;
}

// Both libraries count as part of the lookbook: views 11 and 12 light tab 7.
bool tabOn(int tab, int view) {
    const bool inLibrary = view == PcView::ImageLibrary || view == PcView::VideoLibrary;
    return tab == (inLibrary ? PcView::Lookbook : view);
}

} // namespace

// `context` is copied into the base, not moved, because it is used again to make the state.
DesktopShellModel::DesktopShellModel(ScreenContext context, DesktopShellRoute route)
    : PcModel(context), state_(context->services().make<PcShellState>(std::move(route))) {}

void DesktopShellModel::start() {
    const auto& requests = service<PcDesktopShell>();
    follow(requests, &PcDesktopShell::homeRequested, [this] { goHome(); });
    connect(&requests, &PcDesktopShell::viewRequested, this, [this](int view) {
        if (isClosed())
            return;
        // Pages above the shell are closed first, or the requested view would change unseen
        // beneath them.
        navigator().popToRoot();
        state_.go(view);
    });
    follow(state_, &PcShellState::changed, [this] { showCurrentView(); });
    follow(service<SignInState>(), &SignInState::changed);
    // The labels depend on more than the view, so the rows are also rebuilt on the model's own
    // `changed`. refreshTabs must not emit that signal, or it would call itself without end.
    follow(*this, &ScreenModel::changed, [this] { refreshTabs(); });

    startLoads();
    heroTimer_ = every(4s, [this] { advanceHero(); });
    // `shownView_` is still -1 here, so this first call gets past the guard and embeds a view.
    showCurrentView();
}

void DesktopShellModel::startLoads() {
    launch(service<PcMediaLibrary>().load());
    launch(service<AdminOverrideStore>().load());
    launch(service<OperatorRuntime>().refresh());
}

void DesktopShellModel::showCurrentView() {
    // The state also reports changed choices, such as a new filter. Without this test each of them
    // would replace the current view's model and lose what it holds.
    if (shownView_ == state_.view())
        return;
    // Noted before the swap, so that a change signal raised during it for the same view ends at
    // the guard.
    shownView_ = state_.view();
    if (screen_)
        unembed(screen_);
    screen_ = embedView(shownView_);
    refreshTabs();
    emit screenChanged();
}

// Home has no case of its own: it and any number not listed, such as 10, get the home page. A new
// view needs a case here as well as a number in PcView.
ScreenModel* DesktopShellModel::embedView(int view) {
    // clang-format off
    switch (view) {
    case PcView::Idol:         return embed(IdolConceptLandingRoute{.onCoach = [this] { state_.go(PcView::Casting); }});
    case PcView::Studio:       return embed(PcStudioViewRoute{});
    case PcView::Drama:        return embed(PcDramaViewRoute{});
    case PcView::MyWorks:      return embed(PcMyWorksViewRoute{});
    case PcView::Casting:      return embed(TasteSurveyHubRoute{});
    case PcView::Makeup:       return embed(PcMakeupViewRoute{});
    case PcView::Lookbook:     return embed(PcLookbookViewRoute{});
    case PcView::PhotoToFilm:  return embed(PcPhotoToFilmViewRoute{});
    case PcView::Theater:      return embed(PcTheaterViewRoute{});
    case PcView::ImageLibrary: return embed(PcLibraryViewRoute{.video = false});
    case PcView::VideoLibrary: return embed(PcLibraryViewRoute{.video = true});
    case PcView::OpenStudio:   return embed(PcOpenStudioViewRoute{});
    case PcView::IdolFilm:     return embed(PcIdolFilmViewRoute{});
    case PcView::IdolMakeup:   return embed(PcIdolMakeupViewRoute{});
    case PcView::Guidebook:    return embed(PcGuidebookViewRoute{});
    case PcView::StudioOne:    return embed(PcStudioOneViewRoute{});
    case PcView::StudioTwo:    return embed(PcStudioTwoViewRoute{});
    default:                   return embed(PcHomeViewRoute{});
    }
    // clang-format on
}

void DesktopShellModel::refreshTabs() {
    QList<QVariantMap> rows;
    for (const Tab& tab : tabsBeside(state_.view())) {
        rows.append({{"key", tab.view},
                     {"label", pcTr(tab.korean, tab.english)},
                     {"lit", tabOn(tab.view, state_.view())}});
    }
    tabs_.setRows(rows);
}

void DesktopShellModel::advanceHero() {
    // Under another page a turn would be seen by nobody, and still have that page drawn again.
    if (!isAtHome() || isCovered())
        return;
    // The remainder leads from the last picture back to index 0.
    state_.heroIndex = (state_.heroIndex + 1) % PcHomeModel::heroCount;
    emit state_.changed();
}

void DesktopShellModel::selectTab(int view) {
    // The filter is cleared even when the lookbook is already shown. go does nothing in that case,
    // so the change must be announced here.
    if (view == PcView::Lookbook) {
        state_.lookFilter = PcShellState::LookFilter::All;
        emit state_.changed();
    }
    state_.go(view);
}

QString DesktopShellModel::accountLabel() const {
    const auto& member = service<SignInState>().member();
    if (!member)
        return pcTr("로그인", "Sign In");
    // A member without an email address still gets a label, so the button is never blank.
    return member->email.isEmpty() ? pcTr("회원 계정", "Member") : member->email;
}

void DesktopShellModel::openAccount() {
    if (isMember())
        state_.go(PcView::MyWorks);
    else
        open(LoginRoute{});
}

} // namespace sv
