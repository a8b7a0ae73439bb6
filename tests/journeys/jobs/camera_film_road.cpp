#include "journeys/jobs/job_contract.h"
#include "routes/camera_routes.h"

namespace sv::test {
namespace {

using Outcome = JobRoad::Outcome;

// A camera film of the open studio's still of camera 1. The still is made on the first opening, a job of its
// own; the film is a create and a submission, followed by its row under the still.
class CameraFilmRoad : public JobRoad {
public:
    explicit CameraFilmRoad(Journey& app) : app_(app) {}

    void open() override {
        std::ignore = app_.navigator().open(PublicStudioRoute{"assets/images/public-studio-sample-1.png"});
        app_.press("public-cam-1");
        const Outcome still = settleInto(
            app_,
            [this] {
                return app_.shows("camera-video-panel") && !busy() &&
                       (isEnabled("camera-video-shoot") || hasRows());
            },
            [] { return false; });
        if (still != Outcome::Finished)
            throw std::runtime_error("The still under the film does not show.");
    }
    void press() override {
        // A row that the service has not settled blocks the same request until the member asks for its state.
        if (const QString row = unsettledRow(); !row.isEmpty())
            app_.press("camera-film-recover-" + row);
        else
            app_.press("camera-video-shoot");
    }
    Outcome look() override {
        const Outcome outcome = settleInto(
            app_, [this] { return app_.shows("camera-video-save"); },
            [this] { return !busy() && (isEnabled("camera-video-shoot") || !unsettledRow().isEmpty()); });
        // A row that waits for the member's question holds the film: no second one is offered.
        return outcome == Outcome::Offered && !isEnabled("camera-video-shoot") ? Outcome::Held : outcome;
    }
    void leave() override {
        app_.navigator().back();
        if (!waitUntil([this] { return !app_.shows("public-cam-1"); }))
            throw std::runtime_error("The open studio stays open.");
    }

    std::string startPath() const override { return "/v1/camera-films/jobs"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    std::string pollPath() const override { return "/v1/camera-films/*"; }
    std::string kind() const override { return "camera-film"; }
    // The panel refreshes every 15 seconds, counted from its opening rather than from the start.
    std::chrono::seconds firstPollWithin() const override { return std::chrono::seconds(20); }

private:
    bool isEnabled(const char* key) const {
        const QQuickItem* item = app_.find(key);
        return item && item->isEnabled();
    }
    bool busy() const {
        const QQuickItem* shoot = app_.find("camera-video-shoot");
        return shoot && shoot->property("busy").toBool();
    }
    bool hasRows() const {
        return std::ranges::any_of(app_.shownItems(), [](const QQuickItem* item) {
            return item->objectName().startsWith("camera-film-row-");
        });
    }
    /// The newest row whose state the service has not told, with its button to ask.
    QString unsettledRow() const {
        for (QQuickItem* item : app_.shownItems()) {
            const QString name = item->objectName();
            if (!name.startsWith("camera-film-row-"))
                continue;
            const QString key = name.mid(QString("camera-film-row-").size());
            const QString state = item->property("filmState").toString();
            const bool unsettled = state == "unknown" || state == "ready" || state == "attention";
            return unsettled && isEnabled(("camera-film-recover-" + key).toUtf8().constData()) ? key
                                                                                               : QString();
        }
        return {};
    }

    Journey& app_;
};

} // namespace

std::unique_ptr<JobRoad> cameraFilmRoad(Journey& app) {
    return std::make_unique<CameraFilmRoad>(app);
}

} // namespace sv::test
