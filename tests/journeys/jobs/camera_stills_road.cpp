#include "base/media/whole_media.h"
#include "camera/stills/angle_preview.h"
#include "journeys/jobs/job_contract.h"
#include "routes/camera_routes.h"
#include "routes/studio_routes.h"

#include <QDir>
#include <QDirIterator>

namespace sv::test {
namespace {

constexpr auto sample = "assets/images/public-studio-sample-1.png";
constexpr auto archivePicture = "assets/images/idol-archive-03.png";

// Camera 1 of a picker: a packaged sample goes up once as the member's picture, and its main angle set is
// made of it. The open studio and the five-camera picker of the clip editor differ only in their page and
// keys.
class CameraStillsRoad : public JobRoad {
public:
    CameraStillsRoad(Journey& app, std::function<void()> openPage, QString camera)
        : app_(app), openPage_(std::move(openPage)), camera_(std::move(camera)) {}

    void open() override {
        openPage_();
        app_.item(camera_);
    }
    void press() override { app_.press(camera_); }
    Outcome look() override {
        // A start that failed says so and takes the next tap; a job whose angles need attention is only
        // read again, so it is held.
        return settleInto(
            app_, [this] { return app_.shows("camera-still"); },
            [this] { return app_.showsText(AnglePreviewController::errorLine); });
    }
    void leave() override {
        app_.navigator().back();
        if (!waitUntil([this] { return !app_.shows(camera_); }))
            throw std::runtime_error("The picker stays open.");
    }

    // A camera takes a tap at any time; a tap on a camera whose still is made only reads its job.
    bool offersStart() override {
        const QQuickItem* camera = app_.find(camera_);
        return camera && camera->isVisible() && camera->isEnabled();
    }
    /// The picker keeps each still that it shows in a file of its own while it is open.
    std::optional<std::size_t> keptResults() const override {
        std::size_t kept = 0;
        for (QDirIterator files(app_.store().folder(), {"orbit-preview-*"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();)
            kept += isWholeMedia(files.next());
        return kept;
    }

    std::string startPath() const override { return "/v1/camera-stills/jobs"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    std::string pollPath() const override { return "/v1/camera-stills/*"; }
    std::string kind() const override { return "camera-stills"; }

private:
    Journey& app_;
    std::function<void()> openPage_;
    QString camera_;
};

} // namespace

std::unique_ptr<JobRoad> cameraStillsRoad(Journey& app) {
    return std::make_unique<CameraStillsRoad>(
        app, [&app] { std::ignore = app.navigator().open(PublicStudioRoute{sample}); }, "public-cam-1");
}

std::unique_ptr<JobRoad> fiveCameraStillsRoad(Journey& app) {
    return std::make_unique<CameraStillsRoad>(
        app,
        [&app] {
            std::ignore = app.navigator().open(
                VideoEditRoute{.references = Json::array({{{"id", "a"}, {"imageRef", archivePicture}}})});
        },
        "cam-1");
}

} // namespace sv::test
