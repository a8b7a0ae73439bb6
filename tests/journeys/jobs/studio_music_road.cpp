// The film studio's task page: new music is asked for, kept under its request id, and followed until it is
// done.
#include "base/media/whole_media.h"
#include "journeys/jobs/job_contract.h"
#include "routes/film_routes.h"

#include <QDir>

namespace sv::test {
namespace {

using Outcome = JobRoad::Outcome;

// Unlike the roads that settle through settleInto(), this one tells a request to be sent again
// from a fresh start, and treats the first as a held job.
class StudioMusicRoad : public JobRoad {
public:
    explicit StudioMusicRoad(Journey& app) : app_(app) {}

    void open() override {
        std::ignore =
            app_.navigator().open(CloudStudioRoute{.task = "analyze", .plan = {{"field", "dance"}}});
        // All three must hold at once: the task button is there, the connect button is gone and no
        // activity is running.
        if (!waitUntil(
                [this] { return app_.shows("studio-task-music") && !app_.shows("film-connect") && !busy(); }))
            throw std::runtime_error("The task page does not connect.");
        // A disabled task button is passed over, and the prompt and the consent are filled in
        // either way.
        if (app_.item("studio-task-music")->isEnabled())
            app_.press("studio-task-music");
        app_.type("studio-prompt", "A bright synth pop chorus");
        if (!app_.item("studio-consent")->property("checked").toBool())
            app_.press("studio-consent");
    }
    void press() override {
        // Sending again goes first, so a request that is still unsettled is followed up before a
        // new one is made.
        app_.press(app_.shows("studio-send-again") ? "studio-send-again" : "studio-send");
    }
    Outcome look() override {
        for (int steps = 0; steps < 60; ++steps) {
            if (waitUntil(
                    [this] {
                        // A notice or a film beside a running activity does not end the wait; the
                        // page has to be idle as well.
                        return !busy() && (app_.shows("studio-save-film") || app_.shows("studio-notice"));
                    },
                    settleTime))
                break;
            app_.advance(5s);
        }
        // The order decides: a film to save wins over everything, then a request to send again
        // means held, even if the send button is enabled. Only after both does that button tell an
        // offer from a held job.
        if (app_.shows("studio-save-film"))
            return Outcome::Finished;
        if (app_.shows("studio-send-again"))
            return Outcome::Held;
        return app_.item("studio-send")->isEnabled() ? Outcome::Offered : Outcome::Held;
    }
    void leave() override { app_.navigator().back(); }

    std::string startPath() const override { return "/v1/jobs"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    // The same path as startPath(), so only the method separates a poll from a create. A fault
    // meant for one of them has to be limited to GET or POST.
    std::string pollPath() const override { return "/v1/jobs"; }
    std::string kind() const override { return "film"; }
    std::string resultPath() const override { return "/v1/jobs/*/output"; }
    // Sending again is left out on purpose of the count of starts: it belongs to the request
    // already made, though press() would choose it.
    bool offersStart() override {
        const QQuickItem* send = app_.find("studio-send");
        return send && send->isEnabled() && !app_.shows("studio-send-again");
    }
    // Each finished task's film, kept whole in the archive.
    std::optional<std::size_t> keptResults() const override {
        const QDir folder(app_.store().folder());
        const QStringList films = folder.entryList({"cloud-*.mp4"}, QDir::Files);
        return std::ranges::count_if(
            films, [&](const QString& film) { return isWholeMedia(folder.filePath(film)); });
    }

private:
    bool busy() const { return app_.shows("film-activity"); }

    Journey& app_;
};

} // namespace

std::unique_ptr<JobRoad> studioMusicRoad(Journey& app) {
    return std::make_unique<StudioMusicRoad>(app);
}

} // namespace sv::test
