/*
 * Each stack change of an observed navigator runs tell(), which drops subscriptions whose screen
 * is gone or no longer current, then compares the place of each screen left on that navigator with
 * the stored one.
 */
#include "ui/navigation/route_observer.h"

namespace sv {

void RouteObserver::subscribe(ScreenModel& screen, std::function<void(bool onTop)> onTop) {
    unsubscribe(screen);
    // The present place is the baseline: a screen that subscribes while on top first hears false,
    // when something covers it.
    subscriptions_.push_back({&screen, screen.isOnTop(), std::move(onTop)});
}

void RouteObserver::unsubscribe(const ScreenModel& screen) {
    std::erase_if(subscriptions_,
                  [&](const Subscription& subscription) { return subscription.screen == &screen; });
}

void RouteObserver::observe(Navigator& navigator) {
    connect(&navigator, &Navigator::stackChanged, this, [this, &navigator] { tell(navigator); });
}

void RouteObserver::tell(const Navigator& navigator) {
    std::erase_if(subscriptions_, [](const Subscription& subscription) {
        return !subscription.screen || !subscription.screen->isCurrent();
    });
    // A subscriber may subscribe or unsubscribe while it is told, so each is found again by its screen.
    std::vector<QPointer<ScreenModel>> screens;
    for (const Subscription& subscription : subscriptions_) {
        if (&subscription.screen->navigator() == &navigator)
            screens.push_back(subscription.screen);
    }
    for (const QPointer<ScreenModel>& screen : screens) {
        const auto found = std::ranges::find(subscriptions_, screen, &Subscription::screen);
        if (!screen || found == subscriptions_.end())
            continue;
        const bool onTop = screen->isOnTop();
        // The new place is stored before the call, and a copy is called, because the subscriber
        // may unsubscribe or grow the vector and so destroy the original.
        if (std::exchange(found->onTop, onTop) != onTop)
            std::function<void(bool)>(found->notify)(onTop);
    }
}

} // namespace sv
