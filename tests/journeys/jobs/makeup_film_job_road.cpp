#include "journeys/jobs/job_contract.h"
#include "support/journey/makeup_film_road.h"

#include <QDir>

namespace sv::test {
namespace {

// Its photo went up with its camera stills, so the film itself uploads nothing.
class MakeupFilmJobRoad : public JobRoad {
public:
    explicit MakeupFilmJobRoad(Journey& app) : app_(app) {}

    void open() override {
        // A program that was killed has left the photo kept.
        if (!std::exchange(prepared_, true) && !keepsAPhoto()) {
            road_.prepare();
        } else {
            road_.open();
        }
    }
    void press() override {
        if (road_.quote())
            road_.create();
    }
    Outcome look() override {
        return settleInto(
            app_, [this] { return app_.shows("film-view"); },
            [this] {
                if (road_.isBusy())
                    return false;
                // A failed film offers a new concept; a refused or forgotten request the quote again.
                if (app_.shows("film-new-concept"))
                    return true;
                const QQuickItem* cost = app_.find("film-cost");
                return cost && cost->isEnabled() && !app_.shows("film-job");
            });
    }
    void leave() override {
        app_.navigator().back();
        if (!waitUntil([this] { return !app_.shows("makeup-film"); }))
            throw std::runtime_error("The makeup diary stays open.");
    }

    std::string startPath() const override { return MakeupFilmRoad::createPath; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    std::string pollPath() const override { return "/v1/beauty/makeup-film/jobs/*"; }
    std::string kind() const override { return "makeup-film"; }

    std::string arrange() override { return road_.arrangeStills(); }
    void adopt(const std::string& arranged) override {
        if (!arranged.empty())
            road_.useArrangedStills(arranged);
    }

private:
    bool keepsAPhoto() const { return !QDir(app_.store().folder()).entryList({"makeup-input-*"}).isEmpty(); }

    Journey& app_;
    MakeupFilmRoad road_{app_};
    bool prepared_ = false;
};

} // namespace

std::unique_ptr<JobRoad> makeupFilmRoad(Journey& app) {
    return std::make_unique<MakeupFilmJobRoad>(app);
}

} // namespace sv::test
