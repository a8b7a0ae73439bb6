// The coach chat's debut photo: the face photo goes up, then one image is made from the conversation.
#include "base/files.h"
#include "coach/engine/engine_model.h"
#include "journeys/jobs/job_contract.h"
#include "sandbox/media/picture.h"

namespace sv::test {
namespace {

using Outcome = JobRoad::Outcome;

// Fits the chat to the shared job contract: open() brings it to the point where one tap starts an
// image, press() taps, and look() reports what became of it.
class CoachImageRoad : public JobRoad {
public:
    explicit CoachImageRoad(Journey& app) : app_(app) {}

    void open() override {
        std::ignore = app_.navigator().open(CoachEngineRoute{.coachId = "coach_d01"});
        app_.item("coach-engine");
        // A session kept from an earlier run is read again before the chat settles.
        if (!waitUntil([this] {
                // The chat is ready when it is idle and shows either the beginning or the image
                // button; the second means that a kept session was found.
                return chat() && !chat()->isBusy() &&
                       (app_.shows("coach-begin") || app_.shows("coach-free-image"));
            }))
            throw std::runtime_error("The chat does not settle.");
        // A new session needs consent and five answers before it offers the image. A kept one
        // skips this.
        if (app_.shows("coach-begin")) {
            app_.press("coach-consent");
            app_.press("coach-begin");
            for (const char* chip : {"설렜어요", "발라드", "반짝임", "골드", "함께해요"})
                app_.press(QString("coach-chip-") + chip);
        }
        // The file must exist before the dialog hands out its path.
        writeFileAtomically(app_.machine.path("face.png"), photo_);
        app_.machine.dialogs->filesToChoose << QStringList{app_.machine.path("face.png")};
        app_.press("coach-photo");
        if (!waitUntil([this] { return chat() && chat()->hasFacePhoto(); }))
            throw std::runtime_error("The face photo was not taken.");
    }
    void press() override { app_.press("coach-free-image"); }
    Outcome look() override {
        // Up to 60 rounds, each ending with 5 seconds on the application's clock, give the job 300
        // seconds before it counts as held.
        for (int steps = 0; steps < 60; ++steps) {
            // A ready image wins over an error. An error counts once the chat is idle, when the
            // next tap can be taken.
            if (waitUntil([this] { return made() > 0 || (!chat()->isBusy() && !chat()->error().isEmpty()); },
                          settleTime))
                return made() > 0 ? Outcome::Finished : Outcome::Offered;
            app_.advance(5s);
        }
        return Outcome::Held;
    }
    void leave() override { app_.navigator().back(); }

    std::string startPath() const override { return "/v1/coach-engine/sessions/*/images"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    // Progress is read from the session as a whole, not from a path of the image's own.
    std::string pollPath() const override { return "/v1/coach-engine/sessions/*"; }
    std::string kind() const override { return "coach-image"; }

private:
    // Gives null while another page is on top, which the waits in open() check for.
    CoachEngineModel* chat() const { return dynamic_cast<CoachEngineModel*>(app_.navigator().top()); }
    int made() const {
        int ready = 0;
        // A ready row adds 1 and an unfinished one adds 0.
        for (const QVariantMap& row : chat()->images()->rows())
            ready += row["ready"].toBool();
        return ready;
    }

    Journey& app_;
    const QByteArray photo_ = QByteArray::fromStdString(sandbox::samplePicture({240, 320}));
};

} // namespace

// The road keeps a reference to the journey, which must therefore outlive it.
std::unique_ptr<JobRoad> coachImageRoad(Journey& app) {
    return std::make_unique<CoachImageRoad>(app);
}

} // namespace sv::test
