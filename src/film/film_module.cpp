/*
 * Binds each film route type to the model that serves it and to a view name. Two of the routes are
 * embedded in other screens and five are pages of their own.
 */
#include "film/film_module.h"

#include "film/camera_section/film_camera_section_model.h"
#include "film/sets/film_studio_landing_model.h"
#include "film/sets/film_studio_set_model.h"
#include "film/sets/film_studio_video_model.h"
#include "film/templates/film_template_page_model.h"
#include "film/templates/film_template_strip_model.h"
#include "film/templates/film_templates_model.h"
#include "ui/navigation/route_table.h"

namespace sv {

// The view names are plain strings that the compiler cannot check, so renaming a view means
// changing its name here too.
void registerFilmRoutes(RouteTable& routes) {
    routes.embedded<FilmCameraSectionRoute, FilmCameraSectionModel>("Film.FilmCameraSection");
    routes.page<FilmTemplateRoute, FilmTemplatePageModel>("Film.FilmTemplatePage");
    routes.embedded<FilmTemplateStripRoute, FilmTemplateStripModel>("Film.FilmTemplateStrip");
    routes.page<FilmTemplatesRoute, FilmTemplatesModel>("Film.FilmTemplatesPage");
    routes.page<FilmStudioLandingRoute, FilmStudioLandingModel>("Film.FilmStudioLandingPage");
    routes.page<FilmStudioSetRoute, FilmStudioSetModel>("Film.FilmStudioSetPage");
    routes.page<FilmStudioVideoRoute, FilmStudioVideoModel>("Film.FilmStudioVideoPage");
}

} // namespace sv
