/*
 * Checks that picking a camera, a cut and a reference picture stay in step. The first two journeys
 * embed a picker under the signed-in member's top screen and call its model directly; the third
 * opens the studio page and presses its items. In both styles a choice goes in at one end and is
 * read back from the model, a callback or the item properties.
 */
#include "camera/orbit/orbit_camera_picker_model.h"
#include "camera/pickers/five_camera_picker_model.h"
#include "camera/public_studio/public_studio_model.h"
#include "film/camera_section/film_camera_section_model.h"
#include "routes/camera_routes.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

constexpr auto sample1 = "assets/images/public-studio-sample-1.png";
constexpr auto sample2 = "assets/images/public-studio-sample-2.png";

struct PickersJourney : Journey {
    PickersJourney() { signIn(); }

    // The cast is unchecked, so Model must be the very type that embed builds for R; a wrong pair
    // compiles and breaks at run time.
    template <typename Model, typename R>
    Model* embedded(R route) {
        return static_cast<Model*>(navigator().top()->embed(std::move(route)));
    }
};

TEST_F(PickersJourney, TheOrbitPickerReportsCamerasOneToFourWithTheirJibCut) {
    std::vector<CameraCutSelection> reported;
    auto* orbit = embedded<OrbitCameraPickerModel>(
        OrbitCameraPickerRoute{.camera = {4, "detail"},
                               .onSelect = [&](CameraCutSelection cut) { reported.push_back(cut); },
                               .imageRef = sample1});
    auto* picker = static_cast<FiveCameraPickerModel*>(orbit->picker());
    EXPECT_EQ(picker->camera(), 4);
    // The route's cut is "detail", yet the inner picker answers "overhead"; the report below
    // carries "detail" again, so the two values are not interchangeable.
    EXPECT_EQ(picker->jibCut(), "overhead");
    picker->select(5);
    EXPECT_EQ(picker->camera(), 5);
    // Camera 5 moves the picker without a report, which is why the single report after select(3)
    // belongs to camera 3.
    EXPECT_TRUE(reported.empty());
    picker->select(3);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], (CameraCutSelection{3, "detail"}));
    EXPECT_EQ(picker->wedgeHalfWidth(), 0.025);
}

TEST_F(PickersJourney, TheFilmCameraSectionStartsEveryNewImageAtCameraOne) {
    auto* section = embedded<FilmCameraSectionModel>(
        FilmCameraSectionRoute{.references = Json::array({{{"id", "a"}, {"imageRef", sample1}},
                                                          {{"id", "b"}, {"imageRef", sample2}},
                                                          {{"id", "c"}, {"imageRef", sample2}}})});
    EXPECT_EQ(section->source(), sample1);
    static_cast<FiveCameraPickerModel*>(section->picker())->select(4);
    EXPECT_EQ(section->camera(), 4);
    section->chooseReference("b");
    EXPECT_EQ(section->camera(), 1);
    EXPECT_EQ(static_cast<FiveCameraPickerModel*>(section->picker())->imageRef(), sample2);
    int highlighted = 0;
    // Rows b and c hold the same image, so choosing b marks both: 0 + 1 + 1 = 2.
    for (const QVariant& row : section->references())
        highlighted += row.toMap()["selected"].toBool();
    EXPECT_EQ(highlighted, 2);
}

TEST_F(PickersJourney, TheOpenStudioResetsItsCameraForEveryPictureTapped) {
    navigator().open(PublicStudioRoute{sample1});
    // The camera cell shows the page's own packaged sample before any tap.
    const auto showsSample = [this] {
        return shows("portrait-pixels") && !showsText(tr("사진을 불러오지 못했어요."));
    };
    ASSERT_EVENTUALLY(showsSample());
    press("public-cam-3");
    EXPECT_TRUE(item("public-cam-3")->property("selected").toBool());
    press("public-sample-0");
    ASSERT_EVENTUALLY(item("public-cam-1")->property("selected").toBool());
    EXPECT_FALSE(shows("public-references"));
    press("public-sample-1");
    // Camera 1 was already selected, so the border is what proves that this tap took effect. Qt
    // reads the eight digits alpha first.
    ASSERT_EVENTUALLY(item("public-sample-1")->property("borderColor").value<QColor>() ==
                      QColor("#FFD3FF56"));
    EXPECT_TRUE(item("public-cam-1")->property("selected").toBool());
    ASSERT_EVENTUALLY(showsSample());
}

} // namespace
} // namespace sv::test
