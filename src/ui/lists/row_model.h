#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

namespace sv {

/// The rows of a list or grid that changes while it is shown. New rows are compared with the old ones by
/// their "key", so delegates, focus and the scroll position stay. A delegate declares `required property var
/// row`.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screen models own their rows.")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    /// Each row has a "key" that no other row has.
    void setRows(const QList<QVariantMap>& rows);
    const QList<QVariantMap>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void removeAbsent(const QList<QVariantMap>& wanted);

    QList<QVariantMap> rows_;
};

} // namespace sv
