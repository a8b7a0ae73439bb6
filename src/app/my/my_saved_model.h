#pragma once

#include "base/json.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The takes and the coaching records that this computer keeps for the account.
class MySavedModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    /// Rows of "key", "line" and "finished".
    Q_PROPERTY(sv::RowModel* takes READ takes CONSTANT)
    /// Rows of "key", "line", "summary", "steps", "limitations" and "report", a screen or null.
    Q_PROPERTY(sv::RowModel* reviews READ reviews CONSTANT)

public:
    using ScreenModel::ScreenModel;

    QString summary() const;
    RowModel* takes() { return &takes_; }
    RowModel* reviews() { return &reviews_; }

    Q_INVOKABLE void play(const QString& id);
    Q_INVOKABLE void remake(const QString& id);
    Q_INVOKABLE void deleteTake(const QString& id) { launch(confirmAndRemoveTake(id)); }
    Q_INVOKABLE void deleteReview(const QString& id) { launch(removeReview(id)); }

private:
    void start() override;
    void refresh();
    Json takeWith(const QString& id) const;
    /// Gives a notice, and nothing, when the record names no file of the account's folder.
    std::optional<QString> fileOf(const Json& take);
    ScreenModel* reportFor(const QString& id, const Json& coaching);
    Task<> confirmAndRemoveTake(QString id);
    Task<> removeReview(QString id);

    RowModel takes_{this};
    RowModel reviews_{this};
    QHash<QString, ScreenModel*> reports_;
};

} // namespace sv
