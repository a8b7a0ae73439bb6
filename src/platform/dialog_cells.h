#pragma once

#include <QHash>
#include <QIdentityProxyModel>

class QFileDialog;

namespace sv {

/// The cells of the toolkit's own file dialog in the interface language. The dialog writes a file's size and
/// date in the formats of the system's locale, which is the one the program was started in, and keeps a
/// file's type ("MPEG-4 video") as it first read it. Here all three are written in the default locale, which
/// follows the interface language, and again after each change of it.
class DialogCells final : public QIdentityProxyModel {
public:
    /// Shows `dialog`'s files through itself; the dialog owns it.
    explicit DialogCells(QFileDialog& dialog);

    QVariant data(const QModelIndex& index, int role) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString type(const QModelIndex& source) const;

    /// Read once a file and a locale.
    mutable QHash<QString, QString> types_;
    mutable QString typesLocale_;
};

} // namespace sv
