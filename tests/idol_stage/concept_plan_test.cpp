/*
 * Checks the JSON side of the concept page: which reference pictures count as chosen, what a
 * written plan holds, and how the camera part of a plan answers a new choice. The tests feed in
 * literal JSON and mostly compare whole values, so an added, dropped or renamed key makes them
 * fail. They call plain functions and need no page, account or service.
 */
#include "core/store/concept_references.h"
#include "idol_stage/concept/concept_plan.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

// The parsed result is dereferenced without a check, so a literal passed here has to be valid
// JSON.
Json picks(const char* text) {
    return *parseJson(text);
}

TEST(ConceptReferences, TakeThePendingJobsListOverTheSavedOneAndSkipWhatIsMalformed) {
    // Of these six entries only the first "a" and "e" survive: the second "a" repeats an id, "c"
    // has a number for its picture, 5 is not an object, and the id 9 is not text.
    const Json state = picks(R"({"stylePreferencesV1": {"selected": [
        {"id": "a", "imageRef": "assets/a.png", "title": "A"}, {"id": "a", "imageRef": "assets/b.png"},
        {"id": "c", "imageRef": 7}, 5, {"id": 9, "imageRef": "assets/d.png"}, {"id": "e", "imageRef": "assets/e.png"}]}})");
    const struct {
        const char* pending;
        const char* expected;
    } cases[] = {
        {"null",
         R"([{"id": "a", "imageRef": "assets/a.png", "title": "A"}, {"id": "e", "imageRef": "assets/e.png"}])"},
        {R"({"references": []})", "[]"},
        {R"({"references": "x"})", "[]"},
        // A pending job without references, or with null ones, leaves the saved selection in force.
        {R"({"requestId": "r"})",
         R"([{"id": "a", "imageRef": "assets/a.png", "title": "A"}, {"id": "e", "imageRef": "assets/e.png"}])"},
        {R"({"references": null})",
         R"([{"id": "a", "imageRef": "assets/a.png", "title": "A"}, {"id": "e", "imageRef": "assets/e.png"}])"},
        {R"({"references": [{"id": "p", "imageRef": "assets/p.png"}]})",
         R"([{"id": "p", "imageRef": "assets/p.png"}])"},
    };
    // The pending text is printed on failure, since it is what tells one row from another.
    for (const auto& row : cases)
        EXPECT_EQ(conceptReferences(state, picks(row.pending)), picks(row.expected)) << row.pending;
    // An array where an object belongs counts as no selection; the lookup must not throw on it.
    EXPECT_EQ(conceptReferences(picks(R"({"stylePreferencesV1": []})")), Json::array());
}

TEST(ConceptPlan, WritesItsKeysInOrderWithTheCamerasFilmPlan) {
    const ConceptInput input{.references = picks(R"([{"id": "a", "imageRef": "assets/a.png"}])"),
                             .wish = "soft"};
    // The jib cut takes effect through camera 4 alone in these tests. With camera 2 the plan still
    // records "overhead" as jibCut, but its cut is "front".
    const Json plan = conceptPlan(input, "a", {2, "overhead"});
    std::vector<std::string> keys;
    for (const auto& [key, value] : plan.items())
        keys.push_back(key);
    // Comparing lists makes the order count as well as the names. resultDigest is not among them
    // because this input has no result.
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "references", "selectedId", "wish", "resultAssetId",
                                              "sourceRequestId", "filmPlan", "camera", "comparison"}));
    EXPECT_EQ(plan["version"], "concept-camera-v2");
    // Without a result these two keys stay in the plan and hold null.
    EXPECT_TRUE(plan["resultAssetId"].is_null());
    EXPECT_TRUE(plan["sourceRequestId"].is_null());
    EXPECT_EQ(plan["camera"], picks(R"({"version": "camera-cuts-v1", "camera": 2, "jibCut": "overhead",
        "cut": "front", "angle": "front", "height": "eye-level", "framing": "upper-body", "pip": "face-close-up"})"));
    EXPECT_EQ(plan["filmPlan"], sixCutFilmPlan({2, "overhead"}));
    EXPECT_EQ(plan["comparison"], picks(R"({"seconds": 30, "endingSeconds": 4, "sameIdentity": true,
        "matchedExposure": true, "preserveTexture": true})"));

    // Now the input carries a result, so the two null keys get values and resultDigest appears.
    const ConceptInput tasted{
        .assetId = QString(32, 'a'), .requestId = "req", .resultDigest = QString(64, 'b')};
    const Json withImage = conceptPlan(tasted, "", {4, "detail"});
    EXPECT_EQ(withImage["resultAssetId"], std::string(32, 'a'));
    EXPECT_EQ(withImage["sourceRequestId"], "req");
    EXPECT_EQ(withImage["resultDigest"], std::string(64, 'b'));
    EXPECT_EQ(withImage["camera"]["cut"], "detail");
}

TEST(ConceptPlan, ACameraChangeKeepsTheFramingKeys) {
    const Json plan = conceptPlan({}, "", {2, "overhead"});
    // The new choice replaces the camera and the cut, while a framing key that the choice does not
    // mention, such as pip, is carried through from camera 2 to camera 4.
    const Json camera = cameraOfPlan(plan, {4, "overhead"});
    EXPECT_EQ(camera["camera"], 4);
    EXPECT_EQ(camera["cut"], "overhead");
    EXPECT_EQ(camera["pip"], "face-close-up");
}

} // namespace
} // namespace sv::test
