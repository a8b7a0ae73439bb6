/*
 * Chains each caller to the turn taken just before it.
 */
#include "base/async/turns.h"

namespace sv {

Task<Turns::Turn> Turns::take() {
    std::shared_ptr<Completer<>> mine(new Completer<>, [](Completer<>* ended) {
        ended->complete();
        delete ended;
    });
    const auto previous = std::exchange(last_, mine);
    if (!previous.expired()) {
        // Only the task is kept across the wait: a held pointer would keep the previous turn from
        // ending.
        auto ended = previous.lock()->task();
        co_await ended;
    }
    co_return Turn(std::move(mine));
}

} // namespace sv
