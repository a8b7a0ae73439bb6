#include "base/files.h"
#include "journeys/jobs/job_contract.h"
#include "routes/beauty_routes.h"
#include "routes/creation_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/main_road.h"

namespace sv::test {
namespace {

using Outcome = JobRoad::Outcome;

class PhotoSelectRoad : public JobRoad {
public:
    explicit PhotoSelectRoad(Journey& app) : app_(app) {}

    void open() override {
        if (!std::exchange(signedIn_, true))
            app_.signIn();
        // The picks and the portrait outlast the page and the program.
        if (std::exchange(prepared_, true))
            road_.openPhotoSelect();
        else
            road_.prepare();
    }
    Outcome start() override {
        road_.create();
        return look();
    }
    Outcome look() override {
        return settleInto(
            app_, [this] { return app_.navigator().names().last() == SelectedImageResultRoute::name; },
            [this] {
                return app_.shows("selection-create-image") &&
                       app_.item("selection-create-image")->isEnabled();
            });
    }
    void leave() override { app_.navigator().back(); }

    std::string startPath() const override { return MainRoad::startPath; }
    std::string uploadPath() const override { return MainRoad::uploadPath; }
    std::string kind() const override { return MainRoad::jobKind; }

private:
    Journey& app_;
    MainRoad road_{app_};
    bool signedIn_ = false;
    bool prepared_ = false;
};

class GlowUpRoad : public JobRoad {
public:
    explicit GlowUpRoad(Journey& app) : app_(app) {}

    void open() override {
        if (!std::exchange(signedIn_, true))
            app_.signIn();
        // The job belongs to the photo's bytes, not to its name.
        const QString file = app_.machine.path(opened_++ ? "renamed.png" : "me.PNG");
        writeFileAtomically(file, photo_);
        std::ignore = app_.navigator().open(IdentityMakeoverRoute{file});
        app_.item("makeover-consent");
    }
    Outcome start() override {
        if (!app_.item("makeover-consent")->property("checked").toBool())
            app_.press("makeover-consent");
        app_.press("makeover-start");
        return look();
    }
    Outcome look() override {
        return settleInto(
            app_, [this] { return app_.shows("makeover-approve"); },
            [this] { return app_.shows("makeover-start") && app_.item("makeover-start")->isEnabled(); });
    }
    void leave() override {
        app_.navigator().back();
        if (!waitUntil([this] { return !app_.shows("identity-makeover"); }))
            throw std::runtime_error("The glow up stays open.");
    }

    std::string startPath() const override { return "/v1/identity-makeovers/jobs"; }
    std::string uploadPath() const override { return MainRoad::uploadPath; }
    std::string kind() const override { return "makeover"; }

private:
    Journey& app_;
    const QByteArray photo_ = QByteArray::fromStdString(sandbox::samplePicture({180, 320}));
    int opened_ = 0;
    bool signedIn_ = false;
};

} // namespace

Outcome settleInto(Journey& app, const std::function<bool()>& finished,
                   const std::function<bool()>& offered) {
    for (int steps = 0; steps < 60; ++steps) {
        if (waitUntil([&] { return finished() || offered(); }, 100ms))
            return finished() ? Outcome::Finished : Outcome::Offered;
        app.advance(5s);
    }
    return Outcome::Held;
}

std::unique_ptr<JobRoad> photoSelectRoad(Journey& app) {
    return std::make_unique<PhotoSelectRoad>(app);
}

std::unique_ptr<JobRoad> glowUpRoad(Journey& app) {
    return std::make_unique<GlowUpRoad>(app);
}

std::function<void(Journey&, const JobRoad&)> onStart(std::vector<sandbox::Fault> faults) {
    return [faults](Journey& app, const JobRoad& road) {
        for (const sandbox::Fault& fault : faults)
            app.sandbox.inject(road.startPath(), fault.only("POST"));
    };
}

std::function<void(Journey&, const JobRoad&)> onUpload(std::vector<sandbox::Fault> faults) {
    return [faults](Journey& app, const JobRoad& road) {
        for (const sandbox::Fault& fault : faults)
            app.sandbox.inject(road.uploadPath(), fault.only("POST"));
    };
}

void attention(Journey& app, const JobRoad& road) {
    app.sandbox.with([kind = road.kind()](sandbox::World& world) { world.jobs.failNext(kind); });
}

} // namespace sv::test
