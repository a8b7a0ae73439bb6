/*
 * Ties each practice route type to the model class and the view name that belong to it. Models
 * lead to one another by route alone: SurveyPageModel, for example, embeds a ScenePickerRoute
 * without naming ScenePickerModel. A new practice screen therefore needs its route, model and view
 * name put together here.
 */
#include "practice/practice_module.h"

#include "practice/archive/archived_training_model.h"
#include "practice/flow/coaching_flow_model.h"
#include "practice/music/music_model.h"
#include "practice/pages/coach_page_model.h"
#include "practice/pages/coach_profile_model.h"
#include "practice/pages/dance_lesson_model.h"
#include "practice/pages/scene_page_model.h"
#include "practice/pages/survey_page_model.h"
#include "practice/recommendations/style_recommendations_model.h"
#include "practice/review/scene_review_model.h"
#include "practice/scene_composition/scene_composition_model.h"
#include "practice/scene_picker/scene_picker_model.h"
#include "practice/shoot/shoot_model.h"
#include "practice/survey/survey_coaching_model.h"
#include "practice/video_page/video_page_model.h"

namespace sv {

void registerPracticeRoutes(RouteTable& routes) {
    // The route type comes first and its model second. The model is constructed from a
    // ScreenContext and that route, as in ScenePageModel.
    routes.page<VideoPageRoute, VideoPageModel>("Practice.VideoPage");
    routes.page<CoachingFlowRoute, CoachingFlowModel>("Practice.CoachingFlowPage");
    routes.page<SceneReviewRoute, SceneReviewModel>("Practice.SceneReviewPage");
    routes.embedded<SurveyCoachingRoute, SurveyCoachingModel>("Practice.SurveyCoachingCard");
    // SceneReviewModel embeds this one in place of its own content when the field of the session
    // is not available.
    routes.embedded<ArchivedTrainingRoute, ArchivedTrainingModel>("Practice.ArchivedTrainingView");
    routes.embedded<StyleRecommendationsRoute, StyleRecommendationsModel>(
        "Practice.CoachingStyleRecommendations");
    routes.page<SceneCompositionRoute, SceneCompositionModel>("Practice.SceneCompositionPage");
    // Registered as a page, and also embedded by SurveyPageModel as its picker.
    routes.page<ScenePickerRoute, ScenePickerModel>("Practice.ScenePickerPage");
    routes.page<MusicRoute, MusicModel>("Practice.MusicPage");
    // The coach, scene, dance lesson and shoot pages of the main shell.
    routes.page<CoachRoute, CoachPageModel>("Practice.CoachPage");
    routes.page<CoachProfileRoute, CoachProfileModel>("Practice.CoachProfilePage");
    routes.page<SceneRoute, ScenePageModel>("Practice.ScenePage");
    routes.page<SurveyRoute, SurveyPageModel>("Practice.SurveyPage");
    routes.page<DanceLessonRoute, DanceLessonModel>("Practice.DanceLessonPage");
    routes.page<ShootRoute, ShootModel>("Practice.ShootPage");
}

} // namespace sv
