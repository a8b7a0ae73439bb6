/*
 * Drives the MY DEBUT page through one paid image for the job contract table. DebutRoad chooses
 * the inputs and opens the page; presses and checks then go through the Journey by item name. The
 * paths and keys tell the table's test where to inject faults and which requests to count.
 */
#include "journeys/jobs/job_contract.h"
#include "support/journey/debut_road.h"

namespace sv::test {
namespace {

class DebutJobRoad : public JobRoad {
public:
    explicit DebutJobRoad(Journey& app) : app_(app) {}

    void open() override {
        // The selection and the answers outlast the page and the program.
        if (app_.store().value("imageConsultationV1").is_null()) {
            road_.select();
            road_.answer();
        }
        road_.open();
    }
    void press() override { app_.press("taste-generate"); }
    Outcome look() override {
        // Steps of 3s replace the default 5s to keep pace with a page that reads its job more
        // often. If neither condition comes true the outcome is Held, as Debut_KillWhilePolling
        // expects of its Look.
        return settleInto(
            app_, [this] { return app_.shows("taste-status"); },
            [this] {
                const QQuickItem* button = app_.find("taste-generate");
                return button && button->isEnabled() && !app_.shows("taste-status") && !isMaking();
            },
            3s);
    }
    bool offersStart() override {
        const QQuickItem* button = app_.find("taste-generate");
        return button && button->isVisible() && button->isEnabled();
    }
    void leave() override {
        app_.navigator().back();
        if (!waitUntil([this] { return !app_.shows("taste-entry"); }))
            throw std::runtime_error("MY DEBUT stays open.");
    }

    std::string startPath() const override { return DebutRoad::createPath; }
    std::string uploadPath() const override { return DebutRoad::uploadPath; }
    std::string pollPath() const override { return DebutRoad::stepPaths; }
    std::string kind() const override { return "taste-sequence-0"; }
    std::string requestIdKey() const override { return "sequenceId"; }

private:
    /// An image that the service is still making is only asked about, never offered anew.
    bool isMaking() const {
        const ScreenModel* page = app_.navigator().top();
        // Compares translated wording, so rewording the status on the page alone makes this false,
        // and `look` could then report Offered mid-job.
        return page && page->property("status").toString() == sv::tr("이미지를 만들고 있어요.");
    }

    Journey& app_;
    // Built from `app_`, so it must stay declared after it.
    DebutRoad road_{app_};
};

} // namespace

std::unique_ptr<JobRoad> debutRoad(Journey& app) {
    return std::make_unique<DebutJobRoad>(app);
}

} // namespace sv::test
