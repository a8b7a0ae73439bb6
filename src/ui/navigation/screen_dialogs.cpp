/*
 * Wraps the machine's file dialogs so that a screen hears when one opens and when it ends. Each
 * method is a coroutine that creates an Asking, forwards to the machine's dialog and waits; the
 * constructor and destructor of Asking make the two reports.
 */
#include "ui/navigation/screen_dialogs.h"

namespace sv {
namespace {

/// Tells the screen of one open dialog for as long as it lives, also when the dialog's answer throws.
class Asking {
public:
    Asking(QPointer<QObject> screen, std::function<void(bool)> asking)
        : screen_(std::move(screen)), asking_(std::move(asking)) {
        if (screen_)
            asking_(true);
    }
    ~Asking() {
        if (screen_)
            asking_(false);
    }
    // A copy would report false a second time for one dialog and upset a listener that counts
    // them.
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

private:
    QPointer<QObject> screen_;
    std::function<void(bool)> asking_;
};

class ScreenDialogs final : public FileDialogs {
public:
    ScreenDialogs(std::shared_ptr<FileDialogs> machine, QPointer<QObject> screen,
                  std::function<void(bool)> asking)
        : machine_(std::move(machine)), screen_(std::move(screen)), asking_(std::move(asking)) {}

    Task<QStringList> chooseFiles(QStringList extensions, bool several) override {
        // The coroutine holds the machine itself from here on, so the wait can outlast this
        // object.
        const std::shared_ptr<FileDialogs> machine = machine_;
        // Lives in the coroutine's frame, so false is reported on return, on an exception and when
        // the frame is destroyed during the wait.
        const Asking asking(screen_, asking_);
        co_return co_await machine->chooseFiles(std::move(extensions), several);
    }

    Task<std::optional<QString>> chooseSavePath(QString suggestedName, QStringList extensions) override {
        const std::shared_ptr<FileDialogs> machine = machine_;
        const Asking asking(screen_, asking_);
        co_return co_await machine->chooseSavePath(std::move(suggestedName), std::move(extensions));
    }

private:
    const std::shared_ptr<FileDialogs> machine_;
    const QPointer<QObject> screen_;
    const std::function<void(bool)> asking_;
};

} // namespace

std::shared_ptr<FileDialogs> screenDialogs(std::shared_ptr<FileDialogs> machine, QPointer<QObject> screen,
                                           std::function<void(bool)> asking) {
    // Null stays null rather than becoming a wrapper, so callers can still tell that there are no
    // dialogs.
    if (!machine)
        return machine;
    return std::make_shared<ScreenDialogs>(std::move(machine), std::move(screen), std::move(asking));
}

} // namespace sv
