#pragma once

#include "desktop/library/media_scan.h"

#include <QAbstractListModel>
#include <QHash>
#include <QQmlEngine>
#include <QVariant>

namespace sv {

/// Library items for a grid, which may be thousands. The roles are "path", "title", "video" and "thumbnail".
class PcMediaList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    const QList<PcMediaItem>& items() const { return items_; }
    void setItems(QList<PcMediaItem> items);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<PcMediaItem> items_;
};

} // namespace sv
