#pragma once

#include "support/journey/running_app.h"

#include <map>

namespace sv::test {

/// A test of the whole application. It also fails on a QML warning and on a request that the sandbox found
/// malformed, and a failure leaves a screenshot under <build>/screenshots.
class Journey : public testing::Test, public RunningApp {
protected:
    /// Each member asset that was downloaded more than once, with its number of downloads: every view of one
    /// asset shares one download.
    std::map<std::string, size_t> repeatedDownloads() {
        std::map<std::string, size_t> downloads;
        for (const auto& request : sandbox.requests("GET", "/v1/beauty/assets/*"))
            ++downloads[request.path];
        std::erase_if(downloads, [](const auto& asset) { return asset.second < 2; });
        return downloads;
    }

    void TearDown() override {
        EXPECT_THAT(sandbox.malformed(), testing::IsEmpty());
        if (HasFailure()) {
            const QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
            std::cerr << "Screenshot: " << saveScreenshot("failed-" + name).toStdString() << '\n';
        }
    }
};

} // namespace sv::test
