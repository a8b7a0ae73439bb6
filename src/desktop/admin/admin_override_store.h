#pragma once

#include "base/async/task_owner.h"
#include "base/async/turns.h"
#include "base/json.h"

namespace sv {

/// The pictures and texts that an operator has replaced or hidden on this computer, for all its accounts.
/// The file is read once and rewritten whole after each edit. When that fails, the edit lasts for this run.
class AdminOverrideStore : public TaskOwner {
    Q_OBJECT

public:
    /// With an empty `password` the store never unlocks.
    AdminOverrideStore(QString file, QString password);

    /// Only the first call reads. Never fails.
    Task<> load();

    /// The replacement of a slot that is not hidden.
    std::optional<QString> mediaFor(const QString& key) const;
    bool hiddenFor(const QString& key) const;
    QString resolveText(const QString& key, const QString& fallback) const;

    // These trim what they are given and ignore an empty key.
    void upsertOverride(const QString& key, bool hidden, const QString& path);
    void removeOverride(const QString& key);
    void upsertTextOverride(const QString& key, const QString& value);
    void removeTextOverride(const QString& key);

    /// The right password unlocks the store until the program ends.
    bool verifyPassword(const QString& input);
    bool isUnlocked() const { return unlocked_; }

signals:
    void changed();

private:
    /// Without a value the entry is removed.
    void put(Json& entries, const QString& key, std::optional<Json> value);
    Task<> write();

    QString file_;
    QString password_;
    Json media_ = Json::object();
    Json text_ = Json::object();
    Turns disk_;
    bool loaded_ = false;
    bool unlocked_ = false;
};

} // namespace sv
