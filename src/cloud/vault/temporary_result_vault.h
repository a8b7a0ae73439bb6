#pragma once

#include "base/async/single_flight.h"
#include "core/store/corvel_store.h"

namespace sv {

struct VaultItem {
    QString id;
    /// "image" or "video".
    QString kind;
    /// Milliseconds since the epoch.
    qint64 created = 0;
    qint64 expires = 0;
};

struct ExportedResult {
    QByteArray bytes;
    QString extension;
    QString mime;
};

/// Holds each finished image and film of one account for 24 hours: a record in the store, a file in its
/// folder. Once the vault is not `current`, and for a result that is not `available`, operations throw
/// `StateError`.
class TemporaryResultVault : public TaskOwner {
    Q_OBJECT

public:
    using Download = std::function<Task<>(QString assetId, QString destination)>;

    TemporaryResultVault(std::shared_ptr<CorvelStore> store, QString owner,
                         std::function<QString()> currentUid, Download download,
                         std::shared_ptr<Clock> clock);

    /// Whether the owner is the signed-in account.
    bool current() const;
    void check() const;

    /// The valid record of `id`, expired or not.
    std::optional<VaultItem> entry(const QString& id) const;
    bool available(const QString& id) const;
    /// The available results, newest first.
    std::vector<VaultItem> visible() const;
    /// How long until the next of them expires; at least a millisecond.
    std::optional<Duration> untilNextExpiry() const;
    /// Where the result is, or will be, kept.
    QString file(const QString& id) const;

    /// The first registration of an id fixes its kind and its expiry.
    Task<> registerResult(QString id, QString kind);
    /// Registers what the answer reports as finished, and starts the downloads without waiting for them.
    Task<> observe(QString account, QString path, Json answer);
    /// The result's file, downloaded if need be. A download takes the final name only once its bytes are of
    /// the result's kind; a kept file that is not is fetched again.
    Task<QString> ensure(QString id);
    /// `ensure`'s file, for any of the account's downloads of a result that the vault keeps as `kind` (or as
    /// any kind when empty); nothing for another account or result.
    Task<std::optional<QString>> keptFile(QString account, QString id, QString kind);
    /// The result's bytes, with the type that they declare.
    Task<ExportedResult> exportResult(QString id);

    /// Deletes the files of expired results, day-old ones that belong to no record and partial ones that no
    /// download under way owns, and fetches again a kept file that is not what its record says.
    Task<> sweep();
    /// Sweeps, arms the expiry timer and fetches the files that an earlier run did not finish.
    Task<> resume();
    // The same for callers that neither wait nor care about a failure.
    void startSweep();
    void startResume();

    void dispose();

signals:
    void changed();

private:
    std::optional<VaultItem> validItem(const QString& id, const Json& record) const;
    void checkAvailable(const QString& id) const;
    void scheduleExpiry();
    Task<> expire();
    Task<> fetchQuietly(QString id);
    Task<QString> save(QString id);

    std::shared_ptr<CorvelStore> store_;
    QString owner_;
    QString prefix_;
    std::function<QString()> currentUid_;
    Download download_;
    std::shared_ptr<Clock> clock_;
    SingleFlight<QString> downloads_;
    /// The ".pending" files of the downloads under way, which the sweep leaves alone.
    QSet<QString> pending_;
    /// Ids whose kept file has passed `isWholeMedia` in this run.
    QSet<QString> verified_;
    bool disposed_ = false;
    Timer expiry_;
};

} // namespace sv
