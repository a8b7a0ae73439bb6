/*
 * Holds the fixed table of makeup shots and turns one of them into the survey and plan that the
 * studio opens with. A shot is known only by its position in the table, which the pages use for
 * selection and the survey uses for the scene id. The survey joins the shot's own direction to
 * text shared by all shots, while the plan depends on the field alone. The field and index are
 * checked before anything is built.
 */
#include "film/sets/film_studio_shots.h"

namespace sv {

// The list is built on the first call and lives as long as the program, so callers may hold the
// reference.
const QList<FilmStudioShot>& filmStudioShots() {
    // The order is part of the contract: the index chooses the published slot, the fallback asset
    // and the scene id. Inserting or moving a shot shifts all of these for the shots after it;
    // AFTER, for example, is index 7 and becomes "terrace-beauty-8". The direction of SET GUIDE
    // refers to ON SET by its label, so a change to one needs a look at the other.
    static const QList<FilmStudioShot> shots{
        {"SELF MAKEUP", "half",
         "Front medium self-makeup tutorial view, looking north across the terrace toward softly blurred "
         "Namsan "
         "Tower. The member explains a simple brush application with their own hands."},
        {"PENCIL FOCUS", "face",
         "A close tutorial view shows a cosmetic pencil held beside the member’s own face, with connected "
         "natural "
         "fingers and the tool clearly in focus."},
        {"COMPACT FOCUS", "half",
         "Show the member holding a compact toward the filming lens while explaining its use. Keep the "
         "original "
         "face visible and product shapes natural."},
        {"SKIN DETAIL", "face",
         "Close skin-detail tutorial view. Preserve the original facial structure and real skin texture "
         "while "
         "showing a restrained application step."},
        {"EYE DETAIL", "face",
         "Three-quarter tight eye-makeup view from west looking east, with cream studio doors behind. The "
         "member’s "
         "own hand gently applies makeup to external eyelid skin."},
        {"LIP DETAIL", "face",
         "Opposite three-quarter lip-makeup view from east looking west toward terrace railings and city "
         "hills. "
         "Show the member’s own lip brush and connected hand."},
        {"BEFORE", "face",
         "A centered, level front face portrait before styling. Keep flattering neutral lighting, the "
         "original "
         "expression and natural skin texture."},
        {"AFTER", "face",
         "A centered, level front face portrait with refined makeup. Keep original face geometry, pose and "
         "lighting; change only the chosen cosmetic styling."},
        {"ON SET", "full",
         "A terrace production view shows the member seated at the makeup table with camera and round "
         "lighting "
         "positions visible. The member applies their own makeup."},
        {"SET GUIDE", "full",
         "Use the same terrace production composition as ON SET. Keep camera, round light, member and makeup "
         "table positions consistent; omit infographic labels from the generated film."},
        {"EYE CLOSE-UP", "face",
         "An extreme eye close-up retains the member’s original iris color, eye proportions and natural "
         "lashes. "
         "Cosmetic color remains subtle and skin texture stays visible."},
        {"UNDER-EYE", "face",
         "A close tutorial view shows a small brush applying a restrained pearl highlight to external skin "
         "beneath the eye, never touching the eyeball."},
        {"BEFORE / AFTER", "face",
         "Show matched before and after cosmetic styling with the same member, front camera position, face "
         "geometry, expression and lighting; no face or age reshaping."},
        {"NATURAL LOOK", "face",
         "A natural finished makeup portrait in a clean tutorial frame, looking north toward softly blurred "
         "terrace scenery and Namsan Tower."},
        {"BRUSH TALK", "half",
         "A three-quarter creator tutorial view from west looking east, with cream studio doors behind. The "
         "member holds a brush beside their own face and explains its use."},
    };
    return shots;
}

// The match is exact and case-sensitive, so "Dance" and an empty field are refused. The set page
// uses the same test to decide whether a film can be created, which keeps the button and the
// survey in agreement.
bool validFilmStudioField(const QString& field) {
    return field == "dance" || field == "acting";
}

// The chosen shot sets the scene's id, title and cue, the framing and the production direction;
// the place, the challenge, the focus list and the "chic" look are the same for every shot. The
// coach id is passed on without a check.
Json filmStudioSurvey(int angle, const QString& coachId, const QString& field) {
    if (!validFilmStudioField(field))
        throw InvalidFilmStudioArgument("field", field, "Choose a supported field.");
    const auto& shots = filmStudioShots();
    // The list's length travels with the refusal: with fifteen shots, index 15 is refused with
    // length 15, and 14 is the last one accepted.
    if (angle < 0 || angle >= shots.size())
        throw InvalidFilmStudioArgument("angle", QString::number(angle), "Index out of range", shots.size());
    const FilmStudioShot& shot = shots.at(angle);
    const Json scene = {
        {"id", "terrace-beauty-" + QString::number(angle + 1)},
        {"field", field},
        {"title", shot.label},
        {"reference",
         "A self-makeup tutorial on a Seoul terrace. North: glass railing and Namsan Tower. East: "
         "cream studio facade and glass doors. West: city rooftops and hills."},
        {"challenge",
         "Create the member’s own beauty tutorial scene with their selected portrait, a makeup table "
         "and natural self-application. Match the camera direction to the terrace background."},
        {"focus", Json::array({"member facial identity", "natural cosmetic application", "camera framing"})},
        {"cue", shot.direction}};
    // Appended to every shot's direction, hence the leading space that parts it from the last
    // sentence. The compass notes repeat what the scene's reference describes, so a change to the
    // terrace has to be made in both texts.
    const QString identity =
        " Use the selected portrait as the member’s sole identity reference. Preserve the same face, "
        "apparent "
        "age, skin tone, iris color and body proportions. Never copy the sample model’s identity, age, hair "
        "or "
        "wardrobe by default. Use connected natural hands, believable tools and restrained cosmetic actions. "
        "The "
        "sample photos and guide transition are preview material only, not attached source footage. "
        "North-facing shots show the tower; east-facing shots show studio doors; west-facing shots show city "
        "hills.";
    // The field appears both here and inside the scene. The scene's cue holds the shot's direction
    // alone, while the production direction adds the shared identity rules.
    return {{"field", field},
            {"coachId", coachId},
            {"creativeChoices", {{"look", "chic"}, {"framing", shot.framing}}},
            {"scene", scene},
            {"productionDirection", shot.direction + identity}};
}

// The field is not checked here; the set page builds the survey first, which refuses an invalid
// one. The length, keywords and template are fixed, so the shot in view affects only the survey.
Json filmStudioPlan(const QString& field) {
    return {{"field", field}, {"keywords", "GLIMRA"}, {"seconds", 8}, {"filmTemplate", "magazine"}};
}

} // namespace sv
