#include "camera/console/ptz_keyboard.h"

#include <QKeyEvent>

namespace sv {
namespace {

struct Command {
    std::function<void(PtzConsoleModel&)> run;
    /// Whether a held key goes on acting.
    bool repeats = false;
};

Command drive(double pan, double tilt, double zoomBy = 1) {
    return {[=](PtzConsoleModel& console) { console.drive(pan, tilt, zoomBy); }, true};
}

Command cut(int n) {
    return {[n](PtzConsoleModel& console) { console.cut(n); }};
}

Command preset(int slot, bool store) {
    return {[=](PtzConsoleModel& console) { store ? console.storePreset(slot) : console.recall(slot); }};
}

// With Shift a key arrives as the symbol above it. The keypad's keys have the codes of the main row.
std::optional<Command> commandFor(int key, bool shift) {
    const double step = shift ? 0.01 : 0.04;
    const double factor = shift ? 1.02 : 1.08;
    // clang-format off
    switch (key) {
    case Qt::Key_1: case Qt::Key_Exclam:         return cut(1);
    case Qt::Key_2: case Qt::Key_At:             return cut(2);
    case Qt::Key_3: case Qt::Key_NumberSign:     return cut(3);
    case Qt::Key_4: case Qt::Key_Dollar:         return cut(4);
    case Qt::Key_5: case Qt::Key_Percent:        return cut(5);
    case Qt::Key_Left:                           return drive(-step, 0);
    case Qt::Key_Right:                          return drive(step, 0);
    case Qt::Key_Up:                             return drive(0, -step);
    case Qt::Key_Down:                           return drive(0, step);
    case Qt::Key_Equal: case Qt::Key_Plus:       return drive(0, 0, factor);
    case Qt::Key_Minus: case Qt::Key_Underscore: return drive(0, 0, 1 / factor);
    case Qt::Key_Q:                              return preset(0, shift);
    case Qt::Key_W:                              return preset(1, shift);
    case Qt::Key_E:                              return preset(2, shift);
    case Qt::Key_H:                              return Command{&PtzConsoleModel::home};
    case Qt::Key_Space:                          return Command{&PtzConsoleModel::togglePlay};
    case Qt::Key_R:                              return Command{&PtzConsoleModel::record};
    case Qt::Key_P:                              return Command{&PtzConsoleModel::playConti};
    default:                                     return std::nullopt;
    }
    // clang-format on
}

} // namespace

PtzKeyboard::PtzKeyboard(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::windowChanged, this, &PtzKeyboard::watch);
}

// The base class leaves its window as it is destroyed, which must not reach `watch`.
PtzKeyboard::~PtzKeyboard() {
    disconnect(this, &QQuickItem::windowChanged, this, &PtzKeyboard::watch);
}

void PtzKeyboard::watch(QQuickWindow* window) {
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = window;
    if (window)
        window->installEventFilter(this);
}

bool PtzKeyboard::eventFilter(QObject*, QEvent* event) {
    const bool pressed = event->type() == QEvent::KeyPress;
    if ((!pressed && event->type() != QEvent::KeyRelease) || !model_ || !model_->isOnTop())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.modifiers() & Qt::AltModifier)
        return false; // Alt with the left arrow is Back.
    const auto command = commandFor(key.key(), key.modifiers() & Qt::ShiftModifier);
    if (command && pressed && (command->repeats || !key.isAutoRepeat()))
        command->run(*model_);
    // The release goes too, since a focused button clicks on the release of Space.
    return command.has_value();
}

} // namespace sv
