#pragma once

#include "base/async/task_owner.h"
#include "base/async/turns.h"
#include "base/json.h"
#include "base/time/clock.h"

namespace sv {

/// One account's state: a JSON object in memory and a series of snapshot files in the account's folder.
/// Once the account is no longer the shown one, reads give the empty state and all else throws `StateError`.
class CorvelStore : public TaskOwner {
    Q_OBJECT

public:
    using Snapshot = std::shared_ptr<const Json>;
    using Mutation = std::function<void(Json& state)>;

    CorvelStore(QString folder, std::shared_ptr<Clock> clock, std::function<bool()> isActive);

    /// Creates the folder, for its owner only, and adopts the newest valid snapshot. Changes no file.
    Task<> load();

    /// The whole state, which never changes under its holder. Keep the pointer while you use what it holds.
    Snapshot data() const;
    /// A copy of what `key` holds, or null.
    Json value(std::string_view key) const;

    /// Applies `mutation` to a copy of the state, on the UI thread, and ends when that copy is safely on
    /// disk. Changes run in call order and see each other's results. A failed one changes nothing.
    Task<> change(Mutation mutation);
    /// The change that puts `value` under `key`.
    Task<> set(std::string key, Json value);

    /// The path of a file in the account's folder. Throws `FormatError` for a name that could leave it.
    QString pathFor(const QString& name) const;
    const QString& folder() const { return folder_; }
    /// Removes `earlier` once the page that made it keeps `now` in its place, so that choosing again does not
    /// pile up files: only a file of this folder whose name starts with `prefix` goes, what else it is stays.
    Task<> dropReplaced(QString earlier, QString now, QString prefix);

    Json takes() const { return value("takes"); }
    Json sessions() const { return value("sessions"); }
    QString nickname() const { return textAt(*data(), "nickname"); }

    /// Copies a video into the folder and puts its record, which it returns, first among the takes.
    Task<Json> importTake(QString sourcePath, Json settings);
    Task<> removeTake(QString id);
    /// Puts `session` first among the sessions, in place of any with its id.
    Task<> saveSession(Json session);

    /// A source text, set when `load` had to fall back to an older snapshot.
    const QString& recoveryNotice() const { return recoveryNotice_; }

    bool isActive() const { return !disposed_ && isActive_(); }
    void checkSession() const;
    void dispose() { disposed_ = true; }

signals:
    /// After each successful write.
    void changed();

private:
    QString folder_;
    std::shared_ptr<Clock> clock_;
    std::function<bool()> isActive_;
    bool disposed_ = false;
    Snapshot state_;
    Turns writes_;
    qint64 writeCounter_ = 0;
    qint64 lastTakeId_ = 0;
    QString recoveryNotice_;
};

/// The folder of a member's account, or of all guests for an empty id.
QString accountFolder(const QString& documentsFolder, const QString& memberId);

} // namespace sv
