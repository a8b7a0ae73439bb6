/*
 * Keeps the visited views as a stack that is never left empty, because view() reads its last
 * entry.
 */
#include "desktop/shell/pc_shell_state.h"

namespace sv {

void PcShellState::go(int view) {
    if (view == this->view())
        return;
    stack_.append(view);
    emit changed();
}

void PcShellState::back() {
    if (stack_.size() <= 1)
        return resetToHome();
    stack_.removeLast();
    emit changed();
}

void PcShellState::resetToHome() {
    stack_ = {PcView::Home};
    emit changed();
}

} // namespace sv
