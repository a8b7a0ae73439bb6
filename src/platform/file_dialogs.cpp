#include "platform/file_dialogs.h"

#include "base/async/completer.h"
#include "platform/foreground.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QWindow>

namespace sv {
namespace {

class SystemFileDialogs final : public FileDialogs {
public:
    explicit SystemFileDialogs(std::shared_ptr<Foreground> foreground) : foreground_(std::move(foreground)) {}

    Task<QStringList> chooseFiles(QStringList extensions, bool several) override {
        auto* dialog = new QFileDialog;
        dialog->setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        return show(dialog, extensions);
    }

    Task<std::optional<QString>> chooseSavePath(QString suggestedName, QStringList extensions) override {
        auto* dialog = new QFileDialog;
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(extensions.value(0));
        dialog->setDirectory(QDir::homePath());
        dialog->selectFile(suggestedName);
        const QStringList chosen = co_await show(dialog, extensions);
        co_return chosen.isEmpty() ? std::optional<QString>() : std::optional(chosen.first());
    }

private:
    Task<QStringList> show(QFileDialog* dialog, const QStringList& extensions) {
        if (!extensions.isEmpty())
            dialog->setNameFilter("*." + extensions.join(" *."));
        const Completer<QStringList> chosen;
        QObject::connect(
            dialog, &QDialog::finished, dialog, [dialog, chosen, foreground = foreground_](int result) {
                foreground->dialogClosed();
                chosen.complete(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
                dialog->deleteLater();
            });
        foreground_->dialogOpened();
        dialog->setWindowModality(Qt::ApplicationModal);
        if (QWindow* owner = QGuiApplication::focusWindow()) {
            dialog->winId();
            dialog->windowHandle()->setTransientParent(owner);
        }
        dialog->show();
        return chosen.task();
    }

    std::shared_ptr<Foreground> foreground_;
};

} // namespace

std::shared_ptr<FileDialogs> makeSystemFileDialogs(std::shared_ptr<Foreground> foreground) {
    return std::make_shared<SystemFileDialogs>(std::move(foreground));
}

} // namespace sv
