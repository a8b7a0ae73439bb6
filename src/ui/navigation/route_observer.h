#pragma once

#include "ui/navigation/screen_model.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace sv {

/// Tells the screens that subscribe to it when a page, dialog or sheet comes over them and when they are on
/// top again. It follows every navigator that it is given to observe, one account session after another; a
/// navigator without subscribers costs it one comparison a change.
class RouteObserver : public QObject {
public:
    /// `onTop` is called with the screen's new place each time it changes, until the screen closes or
    /// unsubscribes. Subscribing does not call it.
    void subscribe(ScreenModel& screen, std::function<void(bool onTop)> onTop);
    void unsubscribe(const ScreenModel& screen);
    /// Follows `navigator` until it ends. The owner of the navigator calls this before anything else follows
    /// it, so that the subscribers hear of a change first.
    void observe(Navigator& navigator);

    int subscribers() const { return int(subscriptions_.size()); }

private:
    struct Subscription {
        QPointer<ScreenModel> screen;
        bool onTop;
        std::function<void(bool)> notify;
    };

    void tell(const Navigator& navigator);

    std::vector<Subscription> subscriptions_;
};

} // namespace sv
