/*
 * Carries a screen from construction through begin() to end(). begin() connects the services, runs
 * start() and only then publishes the view name and emits started, on which a ScreenHost can build
 * the view. embedByName() and embedModel() both lead to adopt(), which places the child under this
 * screen and begins it; end() closes those children in turn. Closing is not destruction: end()
 * cuts timers and connections, while the memory lasts until the last shared reference goes.
 */
#include "ui/navigation/screen_model.h"

#include "base/screen_folders.h"
#include "base/settings.h"
#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "platform/platform.h"
#include "ui/navigation/screen_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace sv {
namespace {

/// Stands in an embedding screen for a destination that has no owner.
class UnavailableModel final : public ScreenModel {
    using ScreenModel::ScreenModel;
};

} // namespace

namespace {

/// A copy of the machine whose temporary folder is a new one inside the machine's, made by whoever first
/// puts something there.
std::unique_ptr<Platform> withOwnTemporaryFolder(const std::shared_ptr<Platform>& machine) {
    if (!machine)
        return nullptr;
    // Only the copy is altered; the platform that the services share keeps its own folder and
    // dialogs.
    auto platform = std::make_unique<Platform>(*machine);
    platform->folders.temporary = newScreenFolder(platform->folders.temporary);
    return platform;
}

} // namespace

ScreenModel::ScreenModel(ScreenContext context) : context_(std::move(context)) {
    // Shared pointers own the model. Without this, QML could take ownership of a parentless object
    // returned by an invokable and collect it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    if (auto platform = withOwnTemporaryFolder(context_->services().find<Platform>())) {
        platform->dialogs = screenDialogs(platform->dialogs, this, [this](bool opened) { asking(opened); });
        platform_ = std::move(platform);
    }
}

void ScreenModel::asking(bool opened) {
    // Dialogs are counted, as several may be open at once: going 0, 1, 2, 1, 0 emits changed only
    // at the first and last step.
    const bool was = isAskingMember();
    askingMember_ += opened ? 1 : -1;
    if (was != isAskingMember() && !closed_)
        emit changed();
}

ScreenModel::~ScreenModel() {
    // A picked photo's scaled copy, a file prepared for the save dialog: nothing outlives its screen.
    if (platform_ && QFileInfo(platform_->folders.temporary).isDir())
        QDir(platform_->folders.temporary).removeRecursively();
}

void ScreenModel::begin(const QString& view) {
    follow(service<AppLanguage>(), &AppLanguage::changed);
    follow(navigator(), &Navigator::stackChanged, [this] { emit placeChanged(); });
    start();
    view_ = view;
    emit started();
}

void ScreenModel::end() {
    // Marked closed before anything else, so a repeated call does nothing and isCurrent() is
    // already false in whatever runs below.
    if (std::exchange(closed_, true))
        return;
    // The caller may be one of this model's own functions.
    post([alive = keepAlive()] {});
    // The list is moved out before the loop, so nothing that runs meanwhile can alter what is
    // being walked.
    for (const auto& connection : std::exchange(followed_, {}))
        disconnect(connection);
    // A Timer handle may be held elsewhere. Emptying its call disarms it and releases what the
    // call captured, which is what ends a waiting delay().
    for (const auto& weak : std::exchange(timers_, {})) {
        if (const auto timer = weak.lock())
            timer->call = nullptr;
    }
    // They stay in memory with this model, whose view may still point at them.
    for (const auto& child : std::vector(embedded_))
        child->end();
    // Runs while host_ is still set, so an embedded screen can still reach its page from stop().
    stop();
    host_ = nullptr;
    emit closed();
}

bool ScreenModel::isOnTop() const {
    // page() climbs through host_ to the outermost screen, so an embedded model answers for the
    // page it sits in.
    return !closed_ && navigator().top() == &page();
}

bool ScreenModel::isCovered() const {
    return closed_ || navigator().isCovered(page());
}

void ScreenModel::dismiss() {
    navigator().close(page());
}

ScreenModel* ScreenModel::embedByName(const QString& name, std::any route) {
    const auto* destination = service<RouteTable>().find(name);
    // An unknown name yields a placeholder model instead of null, so the host still has something
    // to show.
    if (!destination)
        return embedModel<UnavailableModel>("Ui.UnavailableView");
    const auto child = destination->makeModel(context_, std::move(route));
    adopt(child, destination->view);
    return child.get();
}

void ScreenModel::adopt(const std::shared_ptr<ScreenModel>& child, const QString& view) {
    embedded_.push_back(child);
    // A child embedded after closing is kept, so the caller's pointer stays valid, but it never
    // begins: its view name stays empty and isCurrent() is false.
    if (closed_) {
        child->closed_ = true;
        return;
    }
    // Set before begin(), because the child's start() may already ask for its place or dismiss its
    // page.
    child->host_ = this;
    child->begin(view);
}

void ScreenModel::unembed(ScreenModel* child) {
    if (!child)
        return;
    // Ended while the list still holds it, since erasing may drop the last lasting reference.
    child->end();
    std::erase_if(embedded_, [child](const auto& embedded) { return embedded.get() == child; });
}

CorvelStore& ScreenModel::store() const {
    return service<CorvelStore>();
}

std::shared_ptr<CorvelStore> ScreenModel::sharedStore() const {
    return context_->services().find<CorvelStore>();
}

const Platform& ScreenModel::platform() const {
    return platform_ ? *platform_ : service<Platform>();
}

const Settings& ScreenModel::settings() const {
    return service<Settings>();
}

OpenOptions ScreenModel::withTheme(const QString& name, OpenOptions options) const {
    const auto* destination = service<RouteTable>().find(name);
    // A theme set by the caller wins, and an unknown name leaves the options as they came.
    if (options.theme.isEmpty() && destination && destination->presentation != Presentation::Page)
        options.theme = theme();
    return options;
}

void ScreenModel::notify(Notice notice) {
    if (isCurrent())
        navigator().notices()->show(std::move(notice));
}

Timer ScreenModel::after(Duration delay, std::function<void()> call) {
    return watched(clock().after(delay, std::move(call)));
}

Timer ScreenModel::every(Duration period, std::function<void()> call) {
    return watched(clock().every(period, std::move(call)));
}

Timer ScreenModel::watched(Timer timer) {
    // end() has already gone through the list and would not stop a timer added now, so the caller
    // gets an empty handle.
    if (closed_)
        return {};
    // Drops entries of finished timers, or the list would grow with each one the screen ever
    // started.
    std::erase_if(timers_, [](const auto& weak) { return weak.expired(); });
    timers_.push_back(timer.watch());
    return timer;
}

Task<bool> ScreenModel::delay(Duration duration) {
    // Keeps the model alive over the wait, since isCurrent() reads it afterwards.
    const auto alive = keepAlive();
    Timer timer;
    // The lambda's own completer is gone when it returns; one left in this frame would keep the
    // wait pending after the screen closes.
    auto passed = [&] {
        // Only the timer's call holds the completer, so closing the screen cancels the wait.
        const Completer<> end;
        timer = after(duration, [end] { end.complete(); });
        return end.task();
    }();
    try {
        co_await passed;
    } catch (const Cancelled&) {
        // The answer below says so.
    }
    // False also when the full time passed but the member has changed meanwhile.
    co_return isCurrent();
}

} // namespace sv
