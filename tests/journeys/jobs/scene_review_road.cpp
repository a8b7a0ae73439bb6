// The scene review: one take of a practice session goes to the service with its video, and its review shows.
#include "core/store/corvel_store.h"
#include "journeys/jobs/job_contract.h"
#include "practice/review/scene_review_model.h"
#include "support/basics/test_clips.h"

namespace sv::test {
namespace {

using Outcome = JobRoad::Outcome;

// Goes both into the imported take and into the route, so the page opens on the very session that
// the take belongs to.
const Json session = {{"id", "interest-road"},
                      {"field", "dance"},
                      {"coachId", "coach_d01"},
                      {"coachName", "SORA"},
                      {"scene", {{"title", "첫 무대"}}}};

// Reads its progress from the page's model rather than from the items on the screen, so look() and
// press() need the review page on top of the navigator.
class SceneReviewRoad : public JobRoad {
public:
    explicit SceneReviewRoad(Journey& app) : app_(app) {}

    // The member is signed in already: in the program that a kill ends, with the killing test's password.
    void open() override {
        // A take that is already in the store is used again, so opening a second time imports no
        // other video and stays with the same take.
        Json takes = app_.store().takes();
        if (takes.empty())
            takes.push_back(await(app_.store().importTake(writeColorClip(app_.machine.path("take.mp4")),
                                                          Json{{"session", session}})));
        std::ignore = app_.navigator().open(SceneReviewRoute{.session = session, .take = takes.at(0)});
        app_.item("scene-review");
    }
    void press() override {
        // Pressed only while the consent is shown and not yet given, so a repeated press() leaves
        // it standing.
        if (app_.shows("scene-review-consent") && !review()->consent())
            app_.press("scene-review-consent");
        app_.press("scene-review-action");
    }
    Outcome look() override {
        return settleInto(
            app_, [this] { return review()->hasAnalysis(); },
            [this] {
                // Only these two actions count as an offer. With any other action, or while the
                // model is busy, the look goes on waiting and may end as held.
                const QString action = review()->action();
                return !review()->isBusy() && (action == u"review" || action == u"confirm");
            },
            3s);
    }
    void leave() override { app_.navigator().back(); }

    std::string startPath() const override { return "/v1/jobs"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    std::string pollPath() const override { return "/v1/jobs/*"; }
    std::string kind() const override { return "coaching-analysis"; }

private:
    // Gives null when another page is on top, and the callers do not test for it: use it only
    // between open() and leave().
    SceneReviewModel* review() const { return dynamic_cast<SceneReviewModel*>(app_.navigator().top()); }

    Journey& app_;
};

} // namespace

std::unique_ptr<JobRoad> sceneReviewRoad(Journey& app) {
    return std::make_unique<SceneReviewRoad>(app);
}

} // namespace sv::test
