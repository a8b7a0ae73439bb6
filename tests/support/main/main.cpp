#include "base/async/background.h"
#include "platform/player/video_player.h"
#include "support/basics/private_display.h"
#include "support/basics/wait.h"
#include "support/basics/warnings.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace {

/// A warning fails the test that caused it, and no test leaves running work to the next.
class Referee final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        sv::finishBackgroundWork();
        // A decoder takes a moment to come to rest.
        if (!sv::test::waitUntil([] { return sv::VideoPlayer::openDecoders() == 0; }))
            ADD_FAILURE() << "A decoder was left open.";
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

/// Read by the leak checker. These libraries keep caches and connections until the process ends; the unknown
/// module is the GL driver, which is unloaded by then.
extern "C" Q_DECL_EXPORT const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n leak:libdbus-1\n leak:libfontconfig\n leak:libfreetype\n "
           "leak:libglib-2.0\n"
           "leak:libharfbuzz\n leak:libpulse\n leak:libsrt\n leak:QFontconfigDatabase\n leak:QFontEngine\n"
           "leak:QOpenGLContextPrivate::setCurrentContext\n";
}
