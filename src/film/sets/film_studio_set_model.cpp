/*
 * Drives the set page: it lists the shots and campaign pictures, keeps the selected shot and opens
 * the studio or the sample film. Texts are read from published content on each call, with built-in
 * ones behind them. The selected index is the one piece of state that feeds both the shown name
 * and the survey sent to the studio, and the opening flag holds off a second start meanwhile.
 */
#include "film/sets/film_studio_set_model.h"

#include "cloud/catalogs/film_studio_content.h"
#include "cloud/content/numbering.h"
#include "cloud/content/published_content.h"
#include "film/sets/film_studio_shots.h"

#include <QScopeGuard>

namespace sv {
namespace {

const QString sampleFilm = "assets/clips/Starvale-Guide-to-Set-V3.mp4";

} // namespace

void FilmStudioSetModel::start() {
    auto& content = service<PublishedContent>();
    // Followed before the reload starts, so that a change it brings is not missed.
    follow(content, &PublishedContent::changed);
    content.startReload();
}

bool FilmStudioSetModel::hasValidField() const {
    return validFilmStudioField(route_.field);
}

QVariantList FilmStudioSetModel::shots() const {
    QVariantList rows;
    const auto& shots = filmStudioShots();
    for (int i = 0; i < shots.size(); ++i) {
        // The shown number counts from 1, while the slot and asset helpers take the index from 0.
        rows.append(QVariantMap{{"number", twoDigits(i + 1)},
                                {"entry", filmStudioSlot(i)},
                                {"fallback", filmStudioAsset(i)},
                                {"label", shots.at(i).label}});
    }
    return rows;
}

QString FilmStudioSetModel::selectedName() const {
    return filmStudioText(service<PublishedContent>(), filmStudioSlot(selected_), "title",
                          filmStudioShots().at(selected_).label);
}

QString FilmStudioSetModel::sampleTitle() const {
    return filmStudioText(service<PublishedContent>(), "film.transition", "title",
                          translatable("GUIDE → ON SET"));
}

QVariantList FilmStudioSetModel::campaign() const {
    QVariantList rows;
    // The campaign entries run from 02 to 10, nine rows in all. The same two-digit number forms
    // the entry name and the fallback picture, as in "film.campaign-02" and
    // "film-campaign-02.png".
    for (int n = 2; n <= 10; ++n) {
        const QString number = twoDigits(n);
        const QString entry = "film.campaign-" + number;
        rows.append(QVariantMap{
            {"number", number},
            {"entry", entry},
            {"fallback", "assets/images/film-campaign-" + number + ".png"},
            {"caption", filmStudioText(service<PublishedContent>(), entry, "title", "CAMPAIGN " + number)}});
    }
    return rows;
}

void FilmStudioSetModel::showShot(int index) {
    // Keeps the index within the list, which selectedName and the survey rely on. Reporting the
    // shot already in view changes nothing and sends no signal.
    if (index < 0 || index >= filmStudioShots().size() || index == selected_)
        return;
    selected_ = index;
    emit changed();
}

Task<> FilmStudioSetModel::openStudio() {
    // Tested here as well as in the page: a second call while opening does nothing, and an invalid
    // field never reaches filmStudioSurvey, which would throw for it.
    if (!canCreate())
        co_return;
    opening_ = true;
    emit changed();
    // Also when building the survey or opening the studio throws: the button comes back.
    const auto reopen = qScopeGuard([this] {
        // A model that is no longer current is left as it is, without a signal.
        if (isCurrent()) {
            opening_ = false;
            emit changed();
        }
    });
    const Json survey = filmStudioSurvey(selected_, route_.coachId, route_.field);
    // Awaited, so the opening flag stays set until the studio's opening has finished or thrown.
    co_await open(CloudStudioRoute{.task = "video", .plan = filmStudioPlan(route_.field), .survey = survey},
                  {.theme = theme()});
}

void FilmStudioSetModel::previewVideo() {
    const auto& content = service<PublishedContent>();
    // The packaged sample is the default for the published film, so this page has a clip to offer
    // in either case.
    const QString film = filmStudioMedia(content, "film.transition", "video", sampleFilm, "video");
    open(FilmStudioVideoRoute{.firstClip = film,
                              .fallbackClip = film,
                              .title = sampleTitle(),
                              .copy = filmStudioText(content, "film.transition", "copy", {})},
         {.theme = theme()});
}

} // namespace sv
