#pragma once

#include "film/film_module.h"
#include "film/studio/cloud_studio_model.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

namespace sv::test {

/// The studio's model without a window, for the sandbox's seeded member.
class StudioTest : public ScreenTest {
protected:
    StudioTest() {
        connectToSandbox(*services, sandbox);
        registerFilmRoutes(routes());
        openAccount(sandbox.memberId());
    }
    // A finished film's card may still be opening its player, whose time limit runs on the test's clock: let
    // that limit pass and the loop turn, so that nothing the card holds outlives the test.
    ~StudioTest() override {
        machine.clock->advance(60s);
        std::ignore = waitUntil([] { return false; }, std::chrono::milliseconds(300));
    }

    std::shared_ptr<CloudStudioModel> openStudio(CloudStudioRoute route = {.plan = {{"field", "dance"}}}) {
        auto studio = open<CloudStudioModel>(std::move(route));
        EXPECT_TRUE(waitUntil([&] { return studio->online() && !studio->busy(); }))
            << studio->notice().toStdString();
        return studio;
    }

    /// A job of the member as the service keeps it; `duration` 0 finishes it at once.
    std::string addJob(Json input, sandbox::Millis duration = 0ms, const char* status = nullptr) {
        const std::string member = sandbox.memberId().toStdString();
        input.merge_patch({{"field", "dance"}, {"seconds", 8}});
        return sandbox.with([&](sandbox::World& world) {
            sandbox::Job& job = world.startJob({member, "film", sandbox::randomId(), input});
            job.duration = duration;
            if (status)
                job.notes["status"] = status;
            return job.id;
        });
    }

    std::vector<sandbox::Received> sent(const std::string& method, const std::string& path = "/v1/*") {
        return sandbox.requests(method, path);
    }

    QString filePath(const QString& name) const { return store().pathFor(name); }

    TestSandbox sandbox;
};

} // namespace sv::test
