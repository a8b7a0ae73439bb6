/*
 * Pins down the survey and plan that the film studio builds from a shot index, a coach id and a
 * field. Texts, key order and number format are compared exactly, and bad arguments must raise one
 * exception type that names the argument at fault.
 */
#include "film/sets/film_studio_shots.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

TEST(FilmStudioShots, TheSurveyDescribesTheShotInEnglishWhateverIsShown) {
    const Json survey = filmStudioSurvey(14, "", "dance");
    EXPECT_EQ(textAt(survey, "coachId"), "");
    EXPECT_EQ(survey["creativeChoices"], *parseJson(R"({"look": "chic", "framing": "half"})"));
    EXPECT_EQ(textAt(survey["scene"], "id"), "terrace-beauty-15");
    EXPECT_EQ(textAt(survey["scene"], "title"), "BRUSH TALK");
    EXPECT_EQ(survey["scene"]["cue"], filmStudioShots().last().direction.toStdString());
    EXPECT_TRUE(
        textAt(survey, "productionDirection").startsWith(filmStudioShots().last().direction + " Use the"));
    EXPECT_TRUE(textAt(survey, "productionDirection").contains(u"member’s sole identity"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : survey.items())
        keys.push_back(key);
    // The expected order is not alphabetical, so the survey has to keep its keys in the order they
    // were added.
    EXPECT_EQ(keys, (std::vector<std::string>{"field", "coachId", "creativeChoices", "scene",
                                              "productionDirection"}));
    EXPECT_EQ(textAt(filmStudioSurvey(6, "coach_x", "acting")["scene"], "title"), "BEFORE");
}

TEST(FilmStudioShots, AFieldIsCheckedBeforeTheIndex) {
    // The second row has both arguments wrong and still reports the field, which proves the order
    // of the checks. Index 14 is the last shot, so 15 is the first one out of range.
    const std::tuple<int, const char*, const char*, const char*> cases[]{
        {0, "vocal", "field", "Choose a supported field."},
        {99, "", "field", "Choose a supported field."},
        {15, "dance", "angle", "Index out of range"},
        {-1, "acting", "angle", "Index out of range"}};
    for (const auto& [angle, field, name, message] : cases) {
        try {
            filmStudioSurvey(angle, "c", field);
            ADD_FAILURE() << angle << " " << field;
        } catch (const InvalidFilmStudioArgument& error) {
            EXPECT_EQ(error.name, name);
            EXPECT_EQ(error.message(), message);
            EXPECT_EQ(error.length.has_value(), QString(name) == "angle");
        }
    }
}

TEST(FilmStudioShots, ThePlanSendsItsLengthAsAnInteger) {
    const Json plan = filmStudioPlan("acting");
    // Compared as text because parsed JSON treats 8 and 8.0 as equal.
    EXPECT_EQ(encodeJson(plan),
              R"({"field":"acting","keywords":"GLIMRA","seconds":8,"filmTemplate":"magazine"})");
}

} // namespace
} // namespace sv::test
