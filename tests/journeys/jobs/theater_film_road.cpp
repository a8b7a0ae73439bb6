#include "journeys/jobs/job_contract.h"
#include "routes/studio_routes.h"

namespace sv::test {
namespace {

/// A picture that the service approved as the member's own, made in the sandbox without a charge, as a
/// makeover of an earlier visit would have left it.
QString approvedPicture(Journey& app) {
    const std::string member = app.sandbox.seededMember().uid;
    return QString::fromStdString(
        app.sandbox.with([&](sandbox::World& world) { return world.approvedPicture(member); }));
}

// The theater starts from an approved picture, so a film uploads nothing and is one create.
class TheaterFilmRoad : public JobRoad {
public:
    explicit TheaterFilmRoad(Journey& app) : app_(app) {}

    void open() override {
        if (asset_.isEmpty())
            asset_ = approvedPicture(app_);
        app_.navigator().open(
            TemplateH3Route{.photo = "assets/images/glam-drama-01.jpg", .approvedSourceId = asset_});
        if (!waitUntil([this] { return app_.shows("template-generate") || app_.shows("template-check"); }))
            throw std::runtime_error("The theater does not open.");
        app_.settle();
    }
    // A held job offers no start, only its check; one that the service forgot offers another film first.
    void press() override {
        if (app_.shows("template-check"))
            return app_.press("template-check");
        if (app_.shows("template-another")) {
            app_.press("template-another");
            if (!waitUntil([this] { return app_.shows("template-generate"); }))
                throw std::runtime_error("The theater offers no new film.");
        }
        if (!app_.item("template-consent")->property("checked").toBool())
            app_.press("template-consent");
        app_.press("template-generate");
    }
    Outcome look() override {
        return settleInto(
            app_, [this] { return app_.shows("template-watch"); },
            [this] {
                const QQuickItem* make = app_.find("template-generate");
                return app_.shows("template-another") || (make && make->isEnabled());
            });
    }
    void leave() override {
        app_.navigator().back();
        if (!waitUntil([this] { return !app_.shows("template-h3"); }))
            throw std::runtime_error("The theater stays open.");
    }

    std::string startPath() const override { return "/v1/template-films/jobs"; }
    std::string uploadPath() const override { return "/v1/beauty/assets"; }
    std::string pollPath() const override { return "/v1/template-films/jobs/*"; }
    std::string kind() const override { return "template-film"; }

    std::string arrange() override {
        asset_ = approvedPicture(app_);
        return asset_.toStdString();
    }
    void adopt(const std::string& arranged) override { asset_ = QString::fromStdString(arranged); }

private:
    Journey& app_;
    QString asset_;
};

} // namespace

std::unique_ptr<JobRoad> theaterFilmRoad(Journey& app) {
    return std::make_unique<TheaterFilmRoad>(app);
}

} // namespace sv::test
