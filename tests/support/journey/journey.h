#pragma once

#include "support/journey/running_app.h"

namespace sv::test {

/// A test of the whole application. It also fails on a QML warning and on a request that the sandbox found
/// malformed, and a failure leaves a screenshot under <build>/screenshots.
class Journey : public testing::Test, public RunningApp {
protected:
    void TearDown() override {
        EXPECT_THAT(sandbox.malformed(), testing::IsEmpty());
        if (HasFailure()) {
            const QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
            std::cerr << "Screenshot: " << saveScreenshot("failed-" + name).toStdString() << '\n';
        }
    }
};

} // namespace sv::test
