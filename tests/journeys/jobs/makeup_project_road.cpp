/*
 * Carries the contract's steps onto the makeup studio page. open() fills in the form unless an
 * earlier request is still pending, press() sends the pending request or a new one, and look()
 * moves simulated time on until the project or a usable button shows. press() fills in nothing
 * itself, so open() has to come first.
 */
#include "base/files.h"
#include "journeys/jobs/job_contract.h"
#include "routes/beauty_routes.h"
#include "sandbox/media/picture.h"

namespace sv::test {
namespace {

using Outcome = JobRoad::Outcome;

/// The makeup studio's set-up, opened as a route since no button leads to it: survey brief, guidance, the
/// free usage and the photo consent, then the project request.
class MakeupProjectRoad : public JobRoad {
public:
    explicit MakeupProjectRoad(Journey& app) : app_(app) {}

    void open() override {
        const QString photo = app_.machine.path("me.png");
        writeFileAtomically(photo, photo_);
        std::ignore = app_.navigator().open(BeautyStudioRoute{.resume = true, .photo = photo});
        // Nothing on the page is judged before this button is enabled; a check for a pending
        // request made earlier could miss it.
        if (!waitUntil([this] { return enabled("beauty-prepare-brief"); }))
            throw std::runtime_error("The makeup studio does not load.");
        // A pending request is sent again as it stands, so the form is left untouched.
        if (app_.shows("beauty-retry-pending"))
            return;
        app_.press("beauty-prepare-brief");
        app_.press("beauty-guidance");
        app_.press("beauty-usage-free");
        app_.press("beauty-photo-consent");
    }
    void press() override {
        app_.press(app_.shows("beauty-retry-pending") ? "beauty-retry-pending" : "beauty-create");
    }
    Outcome look() override {
        // Sixty steps of 5s give the job 300s of simulated time before it counts as held.
        for (int step = 0; step < 60; ++step) {
            if (waitUntil([this] { return isFinished() || isOffered(); }, 100ms))
                return isFinished() ? Outcome::Finished : Outcome::Offered;
            app_.advance(5s);
        }
        return Outcome::Held;
    }
    void leave() override { app_.navigator().back(); }

    std::string startPath() const override { return "/v1/beauty/projects"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    std::string pollPath() const override { return "/v1/beauty/projects/*"; }
    std::string kind() const override { return "beauty-project"; }

private:
    // Asks whether the item shows before fetching it, so an absent button is simply not enabled.
    bool enabled(const char* key) const { return app_.shows(key) && app_.item(key)->isEnabled(); }
    bool isFinished() const { return app_.shows("beauty-studio-project"); }
    bool isOffered() const { return enabled("beauty-retry-pending") || enabled("beauty-create"); }

    Journey& app_;
    const QByteArray photo_ = QByteArray::fromStdString(sandbox::samplePicture({240, 320}));
};

} // namespace

std::unique_ptr<JobRoad> makeupProjectRoad(Journey& app) {
    return std::make_unique<MakeupProjectRoad>(app);
}

} // namespace sv::test
