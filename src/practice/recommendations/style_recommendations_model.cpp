/*
 * Turns the route's recommendations into cards and acts on the one that the member chooses.
 * cards() filters the list and looks up titles and posters afresh on each call, and start()
 * follows the published content that those come from.
 */
#include "practice/recommendations/style_recommendations_model.h"

#include "cloud/catalogs/main_styles.h"
#include "cloud/content/published_content.h"
#include "practice/recommendations/style_recommendations.h"
#include "routes/film_routes.h"

namespace sv {

void StyleRecommendationsModel::start() {
    follow(service<PublishedContent>(), &PublishedContent::changed);
}

QVariantList StyleRecommendationsModel::cards() const {
    const auto& content = service<PublishedContent>();
    QVariantList cards;
    for (const Json& recommendation : verifiedStyleRecommendations(route_.recommendations)) {
        // Used below without a test, because verifiedStyleRecommendations() keeps only ids that
        // mainStyle() knows.
        const auto style = mainStyle(textAt(recommendation, "templateId"));
        cards.append(QVariantMap{{"templateId", style->id},
                                 {"title", style->title(content)},
                                 {"poster", style->poster(content)},
                                 {"reason", textAt(recommendation, "reason")}});
    }
    return cards;
}

void StyleRecommendationsModel::choose(const QString& templateId) {
    // The id arrives from the view and may name no style; then neither the callback nor the page
    // is reached.
    const auto style = mainStyle(templateId);
    if (!style)
        return;
    if (route_.onSelectStyle) {
        route_.onSelectStyle(templateId);
        return;
    }
    const auto& content = service<PublishedContent>();
    // The page keeps what the member saw on the card, whatever is published later.
    open(FilmTemplateRoute{
        .templateId = templateId,
        .look = FilmTemplateLook{.title = style->title(content),
                                 .description = content.text("template." + templateId, "description", {}),
                                 .poster = style->poster(content),
                                 .preview = style->preview(content)},
        .recommendationTemplateId = templateId});
}

} // namespace sv
