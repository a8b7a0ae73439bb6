#pragma once

#include "base/async/task_owner.h"
#include "base/async/turns.h"
#include "base/time/clock.h"
#include "beauty/saved/saved_media.h"
#include "beauty/saved/saved_result.h"

namespace sv {

class AccountSession;
class CorvelStore;

/// A downloaded result and its source photo, to be saved.
struct ResultToSave {
    ResultIdentity identity;
    QString sourcePath;
    QString resultPath;
    /// "image" or "video".
    QString resultKind;
    Moment created;
    std::optional<QString> headline;
};

struct SavedEntry {
    BeautySavedResult record;
    bool sourceMissing = false;
};

/// The results that a member has saved: three files each in the account's folder, and an index in the store
/// that can be rebuilt from them. It never deletes a result and never replaces readable media with other
/// bytes. Once the account has changed, every operation throws `StateError` at its next step.
class BeautySavedResultsRepository : public TaskOwner {
public:
    static constexpr auto indexKey = "beautySavedResultsR44";

    /// The account's one repository, so that the saves of all screens take turns.
    static std::shared_ptr<BeautySavedResultsRepository> of(AccountSession& session);
    /// Throws `StateError` unless `store` is that of `owner`.
    BeautySavedResultsRepository(std::shared_ptr<CorvelStore> store, QString owner,
                                 std::shared_ptr<Clock> clock);

    /// Those whose result file is there, newest first.
    Task<std::vector<SavedEntry>> entries() const;
    /// The path of a record's `sourceFile` or `resultFile`.
    QString entryFile(const QString& name) const;

    /// Gives the record that is saved now, which is the earlier one when there was one.
    Task<BeautySavedResult> save(ResultToSave result);
    /// The result's bytes, proven once more.
    Task<QByteArray> resultBytes(BeautySavedResult record) const;
    /// Takes entry files that the index lacks back into it, and gives their number.
    Task<int> recover();

private:
    void checkAccount() const;
    std::vector<BeautySavedResult> records() const;
    std::optional<BeautySavedResult> indexed(const QString& id) const;
    Task<MediaData> read(QString path, bool video) const;
    /// Nothing for a file that is missing or damaged.
    Task<std::optional<MediaData>> readIfSound(QString name, bool video) const;
    Task<bool> hasItsMedia(BeautySavedResult record) const;
    Task<> install(QString name, MediaData media);
    Task<> atomicWrite(QString name, QByteArray bytes);
    Task<> commit(const BeautySavedResult& record);

    const std::shared_ptr<CorvelStore> store_;
    const QString owner_;
    const std::shared_ptr<Clock> clock_;
    Turns turns_;
    int partials_ = 0;
};

} // namespace sv
