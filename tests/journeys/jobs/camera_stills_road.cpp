#include "base/media/whole_media.h"
#include "camera/stills/angle_preview.h"
#include "journeys/jobs/job_contract.h"
#include "routes/camera_routes.h"

#include <QDir>

namespace sv::test {
namespace {

// The open studio's camera 1: a packaged sample goes up once as the member's picture, and its main angle set
// is made of it.
class CameraStillsRoad : public JobRoad {
public:
    explicit CameraStillsRoad(Journey& app) : app_(app) {}

    void open() override {
        std::ignore = app_.navigator().open(PublicStudioRoute{"assets/images/public-studio-sample-1.png"});
        app_.item("public-cam-1");
    }
    void press() override { app_.press("public-cam-1"); }
    Outcome look() override {
        // A start that failed says so and takes the next tap; a job whose angles need attention is only
        // read again, so it is held.
        return settleInto(
            app_, [this] { return app_.shows("camera-still"); },
            [this] { return app_.showsText(AnglePreviewController::errorLine); });
    }
    void leave() override {
        app_.navigator().back();
        if (!waitUntil([this] { return !app_.shows("public-cam-1"); }))
            throw std::runtime_error("The open studio stays open.");
    }

    // A camera takes a tap at any time; a tap on a camera whose still is made only reads its job.
    bool offersStart() override {
        const QQuickItem* camera = app_.find("public-cam-1");
        return camera && camera->isVisible() && camera->isEnabled();
    }
    /// The picker keeps each still that it shows in a file of its own while it is open.
    std::optional<std::size_t> keptResults() const override {
        std::size_t kept = 0;
        for (const QFileInfo& file :
             QDir(app_.store().folder()).entryInfoList({"orbit-preview-*"}, QDir::Files))
            kept += isWholeMedia(file.filePath());
        return kept;
    }

    std::string startPath() const override { return "/v1/camera-stills/jobs"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    std::string pollPath() const override { return "/v1/camera-stills/*"; }
    std::string kind() const override { return "camera-stills"; }

private:
    Journey& app_;
};

} // namespace

std::unique_ptr<JobRoad> cameraStillsRoad(Journey& app) {
    return std::make_unique<CameraStillsRoad>(app);
}

} // namespace sv::test
