#pragma once

#include "base/async/single_flight.h"
#include "base/async/task_owner.h"
#include "base/time/clock.h"
#include "camera/stills/still_job.h"
#include "cloud/jobs/unknown_job.h"

#include <array>
#include <set>

namespace sv {

/// What tells the five-camera controller from the public-studio one.
struct AnglePreviewSetup {
    AngleSet main;
    /// The smaller job that serves `secondCameras`.
    AngleSet second;
    /// The angle that cameras 1 to 5 show.
    std::array<QString, 5> cameraAngles;
    std::set<int> secondCameras;
    /// The copy of the photo in the account folder: this, the digest, "." and the extension.
    QString copyPrefix;
    /// Whether a selection of camera 5 may ask the service to retry its low front angle.
    bool retriesLowFront = false;
};

/// Joins two multi-angle still jobs of one photo into one view by camera.
///
/// It checks and digests the photo and keeps a verified copy of it, restores both jobs from the journal,
/// starts the job that a selected camera needs, and polls while something is being made: a tick every second
/// for the elapsed seconds, a read every fifth, and no more than 360 seconds of polling for one photo.
/// Nothing here throws to its caller: every failure becomes one error line.
class AnglePreviewController : public TaskOwner {
    Q_OBJECT

public:
    struct Hooks {
        std::shared_ptr<CorvelStore> store;
        ServiceCall call;
        /// The picker's owner test.
        std::function<bool()> isCurrent;
        /// Gives the path of the photo.
        std::function<Task<QString>()> loadPhoto;
        /// Uploads a file of a type and gives its asset id.
        std::function<Task<QString>(QString file, QString mime)> upload;
        Clock* clock = nullptr;
    };

    static constexpr qint64 largestPhoto = 12'582'912;
    static constexpr int pollSeconds = 360;
    // Fixed: the preview cell shows its error lines as written
    static constexpr auto errorLine = "카메라 이미지를 확인해 주세요.";

    AnglePreviewController(AnglePreviewSetup setup, Hooks hooks);

    /// The angle entry that camera 1 to 5 shows, or null.
    Json angle(int camera) const;
    /// Neither job is running: each has none or has ended.
    bool terminal() const;

    /// Makes sure that the camera's still exists or is being made. A selection during another waits, and a
    /// later one takes its place.
    Task<> select(int camera, bool retry = true);
    /// Prepares the photo and restores both jobs; when the picker opens.
    Task<> restore();
    Task<> refresh();
    void watch();

    /// Once disposed, no listener hears of it again and no timer runs.
    void dispose();
    /// For a redraw after the sign-in changed, whoever is signed in now.
    void authChanged();

    bool isActive() const { return active_; }
    bool isBusy() const { return busy_; }
    bool isRefreshing() const { return refreshing_; }
    const QString& error() const { return error_; }
    /// The service has long said that it does not know a job of this photo that it took. The job stays the
    /// member's: the poll reads on, and so does the next tap or the picker opened again.
    bool isUnfound() const { return unfound_; }
    int elapsedSeconds() const;
    bool isPolling() const { return timer_.isActive(); }
    const QString& digest() const { return digest_; }
    const QString& source() const { return source_; }
    PublicStudioStillController& model() { return model_; }
    PublicStudioStillController& corrections() { return corrections_; }
    /// The job that serves the camera.
    const PublicStudioStillController& servingJob(int camera) const;

signals:
    void changed();

private:
    bool current() const { return active_ && hooks_.isCurrent(); }
    void check() const;
    void notify();
    Task<> prepare();
    Task<> prepareOnce();
    Task<> restoreJob(PublicStudioStillController& job);
    Task<> selectGuarded(int camera, bool retry);
    Task<> retryLowFront(PublicStudioStillController& job);
    void stopPolling();
    void tick();

    AnglePreviewSetup setup_;
    Hooks hooks_;
    PublicStudioStillController model_;
    PublicStudioStillController corrections_;
    /// "Not found" for a job that the service took, heard while the poll reads it every five seconds.
    UnknownJob unknown_;
    bool active_ = true;
    bool busy_ = false;
    bool refreshing_ = false;
    std::optional<int> pending_;
    /// The jobs that the selection under way has read already, and need not read again.
    std::set<const PublicStudioStillController*> readBySelection_;
    QString error_;
    bool unfound_ = false;
    QString digest_;
    QString source_;
    QString sourceMime_;
    SingleFlight<> preparing_;
    Timer timer_;
    /// The polling time of this photo: what ran before `runningSince_`, and since then while polling.
    Duration polled_ = 0ms;
    std::optional<Duration> runningSince_;
};

/// The five-camera twin: left, front, right, front high and the low front of a second job.
class FiveAnglePreviewController : public AnglePreviewController {
    Q_OBJECT
public:
    explicit FiveAnglePreviewController(Hooks hooks);
    static AnglePreviewSetup setup();
};

/// The public studio: front, left, right, rear high and low front, cameras 2 and 5 from a second job.
class PublicStudioPreviewController : public AnglePreviewController {
    Q_OBJECT
public:
    explicit PublicStudioPreviewController(Hooks hooks);
    static AnglePreviewSetup setup();
};

} // namespace sv
