/*
 * Offers the main film templates as rows and closes the sheet with the chosen id, reading both the
 * rows and the check from one catalogue.
 */
#include "quick_studio/studio/result_film_sheet_model.h"

#include "cloud/catalogs/main_styles.h"
#include "cloud/content/published_content.h"

namespace sv {

void ResultFilmSheetModel::start() {
    follow(service<PublishedContent>(), &PublishedContent::changed);
}

QVariantList ResultFilmSheetModel::templates() const {
    const auto& content = service<PublishedContent>();
    QVariantList rows;
    for (const MainStyle& style : mainStyles())
        rows << QVariantMap{{"id", style.id}, {"title", style.title(content)}};
    return rows;
}

void ResultFilmSheetModel::choose(const QString& templateId) {
    // An id outside the catalogue is ignored and the sheet stays open.
    if (mainStyle(templateId))
        finish<QuickResultFilmRoute>(templateId);
}

} // namespace sv
