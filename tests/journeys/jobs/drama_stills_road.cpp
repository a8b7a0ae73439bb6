#include "base/media/whole_media.h"
#include "journeys/jobs/job_contract.h"
#include "routes/camera_routes.h"
#include "support/journey/main_road.h"

#include <QDir>

namespace sv::test {
namespace {

// A plain set: one face photo goes up, one job is created and each of its five cameras started.
class DramaStillsRoad : public JobRoad {
public:
    explicit DramaStillsRoad(Journey& app) : app_(app) {}

    // The photo and the consent last as long as the page; a member who means to shoot gives them first.
    void open() override {
        std::ignore = app_.navigator().open(DramaSetRoute{"kdrama-rain"});
        app_.item("drama-shoot");
        if (!app_.item("drama-consent")->property("checked").toBool()) {
            app_.machine.dialogs->filesToChoose = {{MainRoad(app_).portrait()}};
            app_.press("drama-pick");
            if (!waitUntil([this] { return app_.showsText("Photo ready (tap to change)"); }))
                throw std::runtime_error("The photo is not taken.");
            app_.press("drama-consent");
        }
    }
    void press() override { app_.press("drama-shoot"); }
    Outcome look() override {
        return settleInto(
            app_, [this] { return app_.shows("drama-save-" + stillOfCamera2()); },
            // A camera that has ended shows its spinner until its still has come down.
            [this] {
                return app_.item("drama-shoot")->isEnabled() && !app_.shows("drama-monitor-rendering");
            });
    }
    void leave() override {
        app_.navigator().back();
        if (!waitUntil([this] { return !app_.shows("drama-set"); }))
            throw std::runtime_error("The drama set stays open.");
    }

    bool offersStart() override { return app_.item("drama-shoot")->isEnabled(); }
    // The stills of every set, whole, under the names of the account folder.
    std::optional<std::size_t> keptResults() const override {
        const QStringList stills =
            QDir(app_.store().folder()).entryList({"drama-*-cam?.img"}, QDir::Files, QDir::Name);
        return std::size_t(std::ranges::count_if(
            stills, [this](const QString& name) { return isWholeMedia(app_.store().pathFor(name)); }));
    }

    std::string startPath() const override { return "/v1/drama/jobs"; }
    std::string uploadPath() const override { return MainRoad::uploadPath; }
    std::string pollPath() const override { return "/v1/drama/*"; }
    std::string kind() const override { return "drama"; }

private:
    QString stillOfCamera2() const {
        const Json entry =
            app_.store().value("dramaStillsV1:" + app_.sandbox.seededMember().uid + ":kdrama-rain");
        return app_.store().pathFor("drama-" + textAt(entry, "id") + "-cam2.img");
    }

    Journey& app_;
};

} // namespace

std::unique_ptr<JobRoad> dramaStillsRoad(Journey& app) {
    return std::make_unique<DramaStillsRoad>(app);
}

} // namespace sv::test
