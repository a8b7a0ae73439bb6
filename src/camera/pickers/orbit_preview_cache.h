#pragma once

#include "base/async/single_flight.h"
#include "base/scratch_folder.h"
#include "cloud/jobs/owed_results.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace sv {

class CorvelStore;

/// The downloaded stills of one picker session, one download an asset. A failed one stays failed until
/// `retryFailed`, which every camera selection calls. Each still is owed until it is kept or its fetch has
/// failed for good (`OwedResults`): one that the service will not send is not asked for again.
class OrbitPreviewCache {
public:
    using Download = std::function<Task<>(QString assetId, QString file)>;
    using Validate = std::function<Task<>(QString file)>;

    static constexpr qint64 largestStill = 12'582'912;

    /// `clock` and `interval`, the pace at which the picker asks for its stills again, read a run of "not
    /// found".
    OrbitPreviewCache(std::shared_ptr<CorvelStore> store, std::function<bool()> current, Download download,
                      Validate validate, const Clock& clock, Duration interval);
    /// The stills are this cache's own copies, under names that no later cache reads, in a folder of its own
    /// in the account's folder that bears the program's mark: they go with it, and what a killed program
    /// left goes when the account opens again.
    ~OrbitPreviewCache();
    OrbitPreviewCache(const OrbitPreviewCache&) = delete;
    OrbitPreviewCache& operator=(const OrbitPreviewCache&) = delete;

    /// The file of a completed still. Throws `StateError` ("invalid_asset", "cache_collision",
    /// "invalid_image", "owner_changed") or what the download or the validation threw.
    Task<QString> get(QString assetId);
    /// Null while it loads or when it has not been asked for.
    std::optional<QString> file(const QString& assetId) const;
    bool hasFailed(const QString& assetId) const { return failed_.contains(assetId) || isRefused(assetId); }
    /// The still's fetch has failed for good: asking again brings the same.
    bool isRefused(const QString& assetId) const { return owed_.hasFailed(assetId); }
    void retryFailed() { failed_.clear(); }
    /// The picker's line for the still `assetId`, from its own words (`OwedResults::savingLineOf`).
    QString savingLineOf(const QString& assetId, const QString& saving) const {
        return owed_.savingLineOf(assetId, saving);
    }
    /// This computer could not save the still `assetId`, still owed, lately.
    bool cannotSave(const QString& assetId) const { return !savingLineOf(assetId, {}).isEmpty(); }

private:
    void check() const;
    Task<QString> fetch(QString assetId);
    Task<ScratchFolder> folder();
    Task<ScratchFolder> makeFolder();

    std::shared_ptr<CorvelStore> store_;
    std::function<bool()> current_;
    Download download_;
    Validate validate_;
    std::map<QString, QString> files_;
    std::set<QString> failed_;
    OwedResults owed_;
    SingleFlight<QString> flights_;
    ScratchFolder folder_;
    SingleFlight<ScratchFolder> making_;
};

/// The still validation of the pickers: at most 40,000,000 pixels, and a picture that decodes. Blocks.
void validateStill(const QString& file);

} // namespace sv
