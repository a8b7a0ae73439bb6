/*
 * Checks the heading that the film result page builds from the job in its route, with a new model
 * for each job.
 */
#include "camera/theater/template_film_result_model.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

struct TemplateFilmResult : ScreenTest {
    TemplateFilmResult() { openAccount(); }
};

TEST_F(TemplateFilmResult, TheHeadingLeavesOutWhatTheJobLacks) {
    // Null seconds count as missing, and the dot stands only between two parts: seconds alone give
    // "5초", and an empty job gives an empty heading.
    const struct {
        Json job;
        QString heading;
    } cases[] = {{{{"title", "MY ARRIVAL"}, {"seconds", 10}}, "MY ARRIVAL · 10초"},
                 {{{"title", "MY ARRIVAL"}}, "MY ARRIVAL"},
                 {{{"title", "MY ARRIVAL"}, {"seconds", nullptr}}, "MY ARRIVAL"},
                 {{{"seconds", 5}}, "5초"},
                 {Json::object(), ""}};
    for (const auto& [job, heading] : cases) {
        const auto model =
            std::make_shared<TemplateFilmResultModel>(session, TemplateFilmResultRoute{.job = job});
        EXPECT_EQ(model->heading(), heading) << job.dump();
    }
}

} // namespace
} // namespace sv::test
