/*
 * Turns a whole new list into the smallest signals it can easily find, matching rows by key, so
 * that a view can keep the items of rows that stay. Absent rows go first, then one pass from the
 * top inserts, moves or updates until each position fits.
 */
#include "ui/lists/row_model.h"

#include <QSet>

namespace sv {
namespace {

QString keyOf(const QVariantMap& row) {
    return row.value("key").toString();
}

QSet<QString> keysOf(const QList<QVariantMap>& rows) {
    QSet<QString> keys;
    for (const QVariantMap& row : rows)
        keys.insert(keyOf(row));
    return keys;
}

} // namespace

void RowModel::setRows(const QList<QVariantMap>& rows) {
    const int oldCount = rowCount();
    removeAbsent(rows);
    // Keys of old rows that still wait at position i or later. From A B C to B X A: C is removed,
    // B moves to 0, X is inserted at 1, and A already stands at 2.
    QSet<QString> unplaced = keysOf(rows_);
    for (int i = 0; i < rows.size(); ++i) {
        const QString key = keyOf(rows[i]);
        if (!unplaced.remove(key)) {
            // Neighbouring new rows are inserted as one run, which ends before a row that only has
            // to be moved.
            int last = i;
            while (last + 1 < rows.size() && !unplaced.contains(keyOf(rows[last + 1])))
                ++last;
            beginInsertRows({}, i, last);
            rows_ = rows_.first(i) + rows.sliced(i, last - i + 1) + rows_.sliced(i);
            endInsertRows();
            i = last;
            continue;
        }
        int from = i;
        // The search needs no bound, because a key taken from `unplaced` is still in the list at i
        // or after it.
        while (keyOf(rows_[from]) != key)
            ++from;
        if (from != i) {
            // Rows only move up, so the destination is plainly i.
            beginMoveRows({}, from, from, {}, i);
            rows_.move(from, i);
            endMoveRows();
        }
        if (rows_[i] != rows[i]) {
            rows_[i] = rows[i];
            emit dataChanged(index(i), index(i));
        }
    }
    if (rows_.size() > rows.size()) { // Only when the old rows repeated a key.
        beginRemoveRows({}, int(rows.size()), rowCount() - 1);
        rows_.resize(rows.size());
        endRemoveRows();
    }
    if (rowCount() != oldCount)
        emit countChanged();
}

void RowModel::removeAbsent(const QList<QVariantMap>& wanted) {
    const QSet<QString> keys = keysOf(wanted);
    // Going from the end keeps the indices still to be visited valid, and neighbours leave in one
    // signal.
    for (int last = rowCount() - 1; last >= 0; --last) {
        if (keys.contains(keyOf(rows_[last])))
            continue;
        int first = last;
        while (first > 0 && !keys.contains(keyOf(rows_[first - 1])))
            --first;
        beginRemoveRows({}, first, last);
        rows_.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

int RowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant RowModel::data(const QModelIndex& index, int) const {
    return rows_.value(index.row());
}

QHash<int, QByteArray> RowModel::roleNames() const {
    return {{Qt::UserRole, "row"}};
}

} // namespace sv
