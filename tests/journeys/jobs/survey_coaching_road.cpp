// Survey coaching: a check-in's answers go to the service as one analysis job, whose coaching shows on the
// check-in's result.
#include "base/files.h"
#include "journeys/jobs/job_contract.h"
#include "practice/survey/survey_coaching_model.h"
#include "routes/coach_routes.h"
#include "sandbox/media/picture.h"

namespace sv::test {
namespace {

using Outcome = JobRoad::Outcome;

// Works on one page that has two faces, the questions and the result. The coaching shows only on
// the result, so open() has to answer the questions first if they have not been answered.
class SurveyCoachingRoad : public JobRoad {
public:
    explicit SurveyCoachingRoad(Journey& app) : app_(app) {}

    // A check-in that was answered before reopens on its result.
    void open() override {
        std::ignore = app_.navigator().open(
            CoachCheckInRoute{.field = "dance", .coachId = "coach_d01", .coachName = "SORA"});
        // Either face may come up, and which one is known only after the page has loaded, so the
        // wait accepts both.
        if (!waitUntil([this] { return app_.shows("survey-coaching") || app_.shows("intake-photo"); }))
            throw std::runtime_error("The check-in does not open.");
        if (!app_.shows("survey-coaching"))
            answer();
        app_.item("survey-coaching");
    }
    void press() override {
        if (app_.shows("survey-coaching-consent") && !coaching()->consent())
            app_.press("survey-coaching-consent");
        // One call presses one button, the first that shows in this order. A request that needs
        // confirming therefore takes two calls: the first presses the request, the second the
        // confirmation.
        for (const char* action :
             {"survey-coaching-request", "survey-coaching-confirm", "survey-coaching-check"}) {
            if (app_.shows(action)) {
                app_.press(action);
                return;
            }
        }
        throw std::runtime_error("The coaching offers nothing to press.");
    }
    Outcome look() override {
        return settleInto(
            app_, [this] { return coaching()->hasAnalysis(); },
            [this] {
                // The check button is missing here although press() knows it: a page that offers
                // only the check has no start to offer, and the look ends as held if no analysis
                // comes.
                return !coaching()->isBusy() &&
                       (app_.shows("survey-coaching-request") || app_.shows("survey-coaching-confirm"));
            },
            3s);
    }
    void leave() override {
        app_.navigator().back();
        // Waits until the result is gone, because open() takes a visible result as a sign that the
        // questions are already answered.
        if (!waitUntil([this] { return !app_.shows("survey-coaching"); }))
            throw std::runtime_error("The check-in stays open.");
    }

    std::string startPath() const override { return "/v1/jobs"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    std::string pollPath() const override { return "/v1/jobs/*"; }
    std::string kind() const override { return "coaching-analysis"; }

private:
    // The photo, the goal and the consent, three rounds of questions and no final note.
    void answer() {
        writeFileAtomically(app_.machine.path("me.png"), photo_);
        // The file is written and queued before the photo button is pressed, so that the file
        // dialog has its answer when it asks.
        app_.machine.dialogs->filesToChoose << QStringList{app_.machine.path("me.png")};
        app_.press("intake-photo");
        app_.item("intake-photo-view");
        app_.type("intake-goal", "카메라 앞에서 자연스럽게 자기소개하기");
        app_.press("intake-consent");
        app_.press("intake-continue");
        // The round number fills both keys: round 2 presses "intake-r2q1-calm" and
        // "intake-r2q2-mirror".
        for (int round = 1; round <= 3; ++round) {
            const QString first = QString("intake-r%1q1-calm").arg(round);
            app_.press(first);
            app_.press(QString("intake-r%1q2-mirror").arg(round));
            app_.press("intake-continue");
            // The first answer of the round has to vanish before the loop goes on, or the next
            // press could land on the page of the round just finished.
            if (!waitUntil([&] { return !app_.shows(first); }))
                throw std::runtime_error("A round of questions stays.");
        }
        app_.press("intake-skip");
        app_.item("intake-result");
    }
    // The model is taken from the item on the result, so the result has to be showing. The cast
    // gives null for a model of another type, which the callers do not test for.
    SurveyCoachingModel* coaching() const {
        return qobject_cast<SurveyCoachingModel*>(
            app_.item("survey-coaching")->property("model").value<QObject*>());
    }

    Journey& app_;
    const QByteArray photo_ = QByteArray::fromStdString(sandbox::samplePicture({300, 400}));
};

} // namespace

std::unique_ptr<JobRoad> surveyCoachingRoad(Journey& app) {
    return std::make_unique<SurveyCoachingRoad>(app);
}

} // namespace sv::test
