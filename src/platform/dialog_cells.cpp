/*
 * Sits between the file dialog's own model and its views, and rewrites the size, type and date
 * texts in the default locale. `data()` answers for those columns, `type()` remembers the type
 * names until the locale changes, and `eventFilter()` makes the views ask again after a language
 * change.
 */
#include "platform/dialog_cells.h"

#include <QAbstractFileIconProvider>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>

namespace sv {
namespace {

// The file system model's columns.
enum Column { Size = 1, Type = 2, Date = 3 };

} // namespace

DialogCells::DialogCells(QFileDialog& dialog) : QIdentityProxyModel(&dialog) {
    // The dialog sets its file system model as the source of this proxy, which `data()` reads
    // from.
    dialog.setProxyModel(this);
    dialog.installEventFilter(this);
}

QVariant DialogCells::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // The file system model understands only its own indexes, not those of the proxy.
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case Size:
        // A folder has no size of its own.
        return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
    case Type:
        return type(source);
    case Date:
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QString DialogCells::type(const QModelIndex& source) const {
    // The cast needs no check, since `data()` has already tested the source model's type.
    const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
    const QAbstractFileIconProvider* provider = files->iconProvider();
    if (!provider)
        return files->type(source);
    // Names kept for another locale are all dropped before the lookup.
    if (const QString locale = QLocale().name(); locale != typesLocale_) {
        types_.clear();
        typesLocale_ = locale;
    }
    const QString path = files->filePath(source);
    auto known = types_.find(path);
    if (known == types_.end())
        known = types_.insert(path, provider->type(files->fileInfo(source)));
    return *known;
}

bool DialogCells::eventFilter(QObject* watched, QEvent* event) {
    // The views read the cells again, and the columns take the widths of the new texts.
    if (event->type() == QEvent::LanguageChange) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
    // The base class does not consume the event, so the dialog still handles it.
    return QIdentityProxyModel::eventFilter(watched, event);
}

} // namespace sv
