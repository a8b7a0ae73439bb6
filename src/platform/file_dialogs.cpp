#include "platform/file_dialogs.h"

#include "base/async/completer.h"
#include "platform/dialog_cells.h"
#include "platform/dialog_folders.h"
#include "platform/foreground.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QWindow>

namespace sv {
namespace {

/// Where the desktop has no file dialog of its own Qt draws one, which would be light grey over our dark
/// pages.
QPalette dialogPalette() {
    QPalette palette(QColor(0x2E2340), QColor(0x1B1426));
    palette.setColor(QPalette::Base, QColor(0x120D1A));
    palette.setColor(QPalette::AlternateBase, QColor(0x1B1426));
    palette.setColor(QPalette::Highlight, QColor(0xF2C25A));
    palette.setColor(QPalette::HighlightedText, QColor(0x171512));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0xF3EFE7));
        palette.setColor(QPalette::Disabled, role, QColor(0x8A8296));
    }
    return palette;
}

/// The toolkit's own dialog gives its columns the widths of short sample texts, which cut a size such as
/// "75.37 KiB", a type such as "PNG image" and a date. They take what their texts need; the name takes the
/// rest.
void fitColumns(QFileDialog* dialog) {
    auto* tree = dialog->findChild<QTreeView*>("treeView");
    if (!tree) // The system's own dialog.
        return;
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

QFileDialog* makeDialog() {
    // The application's palette, since the dialog's own menus and questions are windows that do not inherit
    // one.
    QApplication::setPalette(dialogPalette());
    auto* dialog = new QFileDialog;
    dialog->resize(900, 560);
    // Before the columns are fitted: a new model gives the views new columns.
    if (dialog->findChild<QTreeView*>("treeView"))
        new DialogCells(*dialog);
    fitColumns(dialog);
    return dialog;
}

class SystemFileDialogs final : public FileDialogs {
public:
    explicit SystemFileDialogs(std::shared_ptr<Foreground> foreground) : foreground_(std::move(foreground)) {}

    Task<QStringList> chooseFiles(QStringList extensions, bool several) override {
        QFileDialog* dialog = makeDialog();
        dialog->setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog->setDirectory(openFolderFor(extensions));
        return show(dialog, extensions);
    }

    Task<std::optional<QString>> chooseSavePath(QString suggestedName, QStringList extensions) override {
        QFileDialog* dialog = makeDialog();
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(extensions.value(0));
        dialog->setDirectory(saveFolderAfter(lastSaveFolder_));
        dialog->selectFile(suggestedName);
        const QStringList chosen = co_await show(dialog, extensions);
        if (chosen.isEmpty())
            co_return std::nullopt;
        lastSaveFolder_ = QFileInfo(chosen.first()).absolutePath();
        co_return chosen.first();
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
    /// Kept while the program runs: the next save starts where the member saved last.
    QString lastSaveFolder_;
};

} // namespace

std::shared_ptr<FileDialogs> makeSystemFileDialogs(std::shared_ptr<Foreground> foreground) {
    return std::make_shared<SystemFileDialogs>(std::move(foreground));
}

} // namespace sv
