/*
 * The front of the queue is the notice on display; whatever changes the front ends in showFront(),
 * which replaces the dismissal timer and emits changed.
 */
#include "ui/navigation/notices.h"

namespace sv {

void Notices::show(Notice notice) {
    if (!queue_.empty() && queue_.back().text == notice.text && !notice.action)
        return;
    queue_.push_back(std::move(notice));
    if (queue_.size() == 1)
        showFront();
}

void Notices::clear() {
    queue_.clear();
    showFront();
}

void Notices::dismiss() {
    if (queue_.empty())
        return;
    queue_.pop_front();
    showFront();
}

void Notices::triggerAction() {
    // Copied before dismiss() destroys the notice, and called after it, so the action finds the
    // queue already moved on.
    const auto action = queue_.empty() ? nullptr : queue_.front().action;
    dismiss();
    if (action)
        action();
}

void Notices::showFront() {
    timer_ = queue_.empty() ? Timer() : clock_.after(queue_.front().duration, [this] { dismiss(); });
    emit changed();
}

} // namespace sv
