#include "base/async/background.h"
#include "support/basics/private_display.h"
#include "support/basics/warnings.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace {

/// A warning fails the test that caused it, and no test leaves running work to the next.
class Referee final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        sv::finishBackgroundWork();
        for (const QString& warning : sv::test::takeWarnings())
            ADD_FAILURE() << "Unexpected warning: " << warning.toStdString();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const sv::test::PrivateDisplay display;
    const QApplication application(argc, argv);
    sv::test::collectWarnings();
    testing::UnitTest::GetInstance()->listeners().Append(new Referee);
    return RUN_ALL_TESTS();
}
