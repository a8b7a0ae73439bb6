#pragma once

#include "base/async/task_owner.h"
#include "base/time/clock.h"
#include "core/language/tr.h"
#include "ui/navigation/navigator.h"

#include <QQmlEngine>

namespace sv {

class CorvelStore;
struct Platform;
struct Settings;

/// The state, the rules and the choice of text of one page, dialog, sheet or embedded view.
///
/// A model lives while it is shown or one of its launched tasks runs. Closing only marks it closed, stops its
/// timers and closes what it embeds; after each wait a task asks `isCurrent()` before it acts.
/// Properties notify through `changed`, which also fires when the language changes.
class ScreenModel : public TaskOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes models.")
    Q_PROPERTY(bool onTop READ isOnTop NOTIFY placeChanged)
    Q_PROPERTY(bool covered READ isCovered NOTIFY placeChanged)

public:
    explicit ScreenModel(ScreenContext context);
    ~ScreenModel() override;

    /// The one guard: still shown, and still the same member.
    bool isCurrent() const { return !closed_ && context_->isCurrent(); }
    bool isClosed() const { return closed_; }
    /// Nothing lies above its page, not even a dialog.
    bool isOnTop() const;
    /// Another page hides its page.
    bool isCovered() const;
    /// One of the machine's dialogs that it opened through `platform()` is open: it waits on the member.
    bool isAskingMember() const { return askingMember_ > 0; }
    /// What the screen shows of its own flag `busy`: no work while it only waits on the member in a dialog,
    /// where nothing that it shows can be pressed anyway. A screen's `busy` property reads through it; what
    /// guards its actions keeps the flag itself.
    bool showsBusy(bool busy) const { return busy && !isAskingMember(); }

    /// Asked before Back, Escape or a click beside a dialog closes the screen.
    virtual bool mayGoBack() { return true; }
    /// Closes the screen, or the one that embeds it, without a result and without asking.
    Q_INVOKABLE void dismiss();
    /// As the member's Back.
    Q_INVOKABLE void back() { navigator().back(); }

    /// Makes and starts the model of a destination that this screen shows inside itself through a
    /// `ScreenHost`. It lives until `unembed` or until this screen closes. Not usable in a constructor.
    template <Route R>
    ScreenModel* embed(R route) {
        return embedByName(R::name, std::move(route));
    }
    ScreenModel* embedByName(const QString& name, std::any route = {});
    /// The same for a model of the screen's own module, which needs no route.
    template <std::derived_from<ScreenModel> Model, typename... Arguments>
    Model* embedModel(const QString& view, Arguments&&... arguments) {
        const auto model = std::make_shared<Model>(context_, std::forward<Arguments>(arguments)...);
        adopt(model, view);
        return model.get();
    }
    void unembed(ScreenModel* child);

    const ScreenContext& context() const { return context_; }
    Navigator& navigator() const { return context_->navigator(); }
    const QString& memberId() const { return context_->memberId(); }
    bool isMember() const { return !memberId().isEmpty(); }

    template <typename Service>
    Service& service() const {
        return context_->services().get<Service>();
    }
    CorvelStore& store() const;
    std::shared_ptr<CorvelStore> sharedStore() const;
    Clock& clock() const { return service<Clock>(); }
    /// The machine's, but with a temporary folder of this screen's own, which goes, with all that was put
    /// there, when the model does.
    /// Its dialogs tell the screen while one is open (`isAskingMember`).
    const Platform& platform() const;
    const Settings& settings() const;

    /// Opens a destination and waits for its result; a caller that needs none need not await.
    /// A dialog or a sheet takes this screen's theme; a page does when `options` say `{.theme = theme()}`.
    template <Route R>
    Task<std::optional<ResultOf<R>>> open(R route, OpenOptions options = {}) {
        return navigator().open(std::move(route), withTheme(R::name, std::move(options)));
    }
    /// Closes this screen, which `R` opened, with its result.
    template <Route R>
    void finish(ResultOf<R> result) {
        navigator().close(page(), std::move(result));
    }

    /// A short notice with a source text, which is translated. Nothing is shown once the screen has closed.
    void message(const QString& source) { notify({sv::tr(source)}); }
    void notify(Notice notice);

    /// Timers that also stop when the screen closes.
    Timer after(Duration delay, std::function<void()> call);
    Timer every(Duration period, std::function<void()> call);
    /// Waits, or less when the screen closes, and then answers `isCurrent()`.
    Task<bool> delay(Duration duration);

    /// The `Theme.name` that the view has now; empty without a view.
    QString theme() const { return readTheme_ ? readTheme_() : QString(); }
    /// As "Ui.LanguagePacksPage". Empty until the model has started.
    const QString& view() const { return view_; }

signals:
    void changed();
    void placeChanged();
    void started();
    void closed();

protected:
    /// Runs once, before the view is made. The place to launch tasks, embed others and follow services.
    virtual void start() {}
    /// Runs once. The place to release players and the like; running tasks go on.
    virtual void stop() {}

    /// Calls `call` on each `signal` of a service until the screen closes. Without `call`, emits `changed`.
    template <typename Sender, typename Signal>
    void follow(const Sender& sender, Signal signal, std::function<void()> call = {}) {
        followed_.push_back(connect(&sender, signal, this, [this, call] { call ? call() : emit changed(); }));
    }

private:
    friend class Navigator;
    friend class ScreenHost;

    void begin(const QString& view);
    void end();
    void asking(bool opened);
    void adopt(const std::shared_ptr<ScreenModel>& child, const QString& view);
    const ScreenModel& page() const { return host_ ? host_->page() : *this; }
    OpenOptions withTheme(const QString& name, OpenOptions options) const;
    Timer watched(Timer timer);

    ScreenContext context_;
    std::unique_ptr<const Platform> platform_;
    QString view_;
    bool closed_ = false;
    int askingMember_ = 0;
    const ScreenModel* host_ = nullptr;
    std::vector<std::shared_ptr<ScreenModel>> embedded_;
    std::vector<std::weak_ptr<Timer::State>> timers_;
    std::vector<QMetaObject::Connection> followed_;
    std::function<QString()> readTheme_;
};

} // namespace sv
