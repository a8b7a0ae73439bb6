#include "journeys/jobs/job_contract.h"
#include "support/journey/debut_road.h"

namespace sv::test {
namespace {

class DebutJobRoad : public JobRoad {
public:
    explicit DebutJobRoad(Journey& app) : app_(app) {}

    void open() override {
        if (!std::exchange(prepared_, true)) {
            app_.signIn();
            road_.select();
            road_.answer();
        }
        road_.open();
    }
    Outcome start() override {
        app_.press("taste-generate");
        return look();
    }
    Outcome look() override {
        return settleInto(
            app_, [this] { return app_.shows("taste-status"); },
            [this] {
                const QQuickItem* button = app_.find("taste-generate");
                return button && button->isEnabled() && !app_.shows("taste-status");
            });
    }
    void leave() override {
        app_.navigator().back();
        if (!waitUntil([this] { return !app_.shows("taste-entry"); }))
            throw std::runtime_error("MY DEBUT stays open.");
    }

    std::string startPath() const override { return DebutRoad::createPath; }
    std::string uploadPath() const override { return DebutRoad::uploadPath; }
    std::string kind() const override { return "taste-sequence-0"; }
    std::string requestIdKey() const override { return "sequenceId"; }

private:
    Journey& app_;
    DebutRoad road_{app_};
    bool prepared_ = false;
};

} // namespace

std::unique_ptr<JobRoad> debutRoad(Journey& app) {
    return std::make_unique<DebutJobRoad>(app);
}

} // namespace sv::test
