// What the theater shows: its template cards, photos, history and status, read on each call.
#include "camera/theater/template_h3_model.h"

#include "cloud/catalogs/stage_catalog.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "core/store/corvel_store.h"
#include "creation/gate_title/gate_title.h"
#include "film/templates/film_template.h"

#include <QFontMetricsF>
#include <QGuiApplication>

namespace sv {
namespace {

constexpr int stripLength = 5;

} // namespace

QVariantList TemplateH3Model::comingSoon() const {
    const auto& content = service<PublishedContent>();
    QVariantList cards;
    for (const FilmTemplate& film : externalFilmTemplates())
        cards.push_back(QVariantMap{
            {"id", film.id()}, {"poster", film.originalPoster()}, {"title", film.title(content) + " ▶"}});
    return cards;
}

QVariantList TemplateH3Model::templates() const {
    const auto& content = service<PublishedContent>();
    QVariantList cards;
    int position = 0;
    for (const FilmTemplate& film : mainFilmTemplates()) {
        const QString published = film.poster(content);
        const QString poster = published.isEmpty() ? film.originalPoster() : published;
        // The packaged posters are framed by hand; a published one shows from its top.
        double alignY = -1;
        // The test is on the poster in use, not on `published`, so a published poster equal to the
        // packaged one gets the hand-set framing too. "metal-icon" takes -0.94, "my-arrival" -0.18
        // and the other templates 0.06.
        if (poster == film.originalPoster())
            alignY = film.id() == "metal-icon" ? -0.94 : film.id() == "my-arrival" ? -0.18 : 0.06;
        // Braced lists are evaluated in order and `position` is raised before it is printed, so
        // the first card reads "01" and a tenth would read "10".
        cards.push_back(QVariantMap{{"id", film.id()},
                                    {"number", QString("%1").arg(++position, 2, 10, QChar('0'))},
                                    {"title", film.title(content)},
                                    {"description", film.description(content)},
                                    {"poster", poster},
                                    {"alignY", alignY},
                                    {"selected", film.id() == template_}});
    }
    return cards;
}

QVariantList TemplateH3Model::photos() const {
    const auto entries =
        preferredStyleEntries(idolStageEntries(service<PublishedContent>(), service<AssetIndex>()), store());
    QVariantList tiles;
    // A tile may show the thumbnail, but it is marked by comparing `photo_` with the full image,
    // so `photo_` has to hold that one. With no photo chosen, no tile is marked.
    for (const IdolStageEntry& entry : entries.mid(0, stripLength))
        tiles.push_back(QVariantMap{{"image", entry.thumbnail.isEmpty() ? entry.image : entry.thumbnail},
                                    {"title", entry.title},
                                    {"selected", photo_ == entry.image}});
    return tiles;
}

// Rows keep the order of `shownTemplateFilms`, so a row's index counts within that list, newest
// first and without the non-objects, and not within the stored array.
QVariantList TemplateH3Model::history() const {
    QVariantList rows;
    // Fixed: the theater page shows its texts as written
    for (const Json& film : shownTemplateFilms(valueAt(*store().data(), theaterHistoryKey)))
        rows.push_back(textAt(film, "title", "템플릿 영상"));
    return rows;
}

bool TemplateH3Model::photoIsStage() const {
    return photo_ && isStageReference(*photo_);
}

// Refused while the page is locked, so the caption shown stays that of the running job. At most 40
// characters are kept: a text of 45 is cut to 40, and `changed` tells the field to read the cut
// text back.
void TemplateH3Model::setCaption(const QString& caption) {
    if (locked() || caption == caption_)
        return;
    caption_ = caption.left(40);
    emit changed();
}

int TemplateH3Model::maxSeconds() const {
    return catalog_ ? static_cast<int>(integerAt(*catalog_, "maxSeconds").value_or(15)) : 15;
}

void TemplateH3Model::setConsent(bool consent) {
    if (locked() || consent == consent_)
        return;
    consent_ = consent;
    emit changed();
}

bool TemplateH3Model::active() const {
    // No request id or a forgotten job gives false at once, and a job that is unread or still
    // running gives true. An ended job stays active just while its film is owed, so a failed one
    // frees the page right away and a completed one frees it once the film is kept or no longer
    // fetchable.
    return requestId_ && !forgotten_ && (!(job_ && isEndedTemplateFilm(*job_)) || isFetching());
}

bool TemplateH3Model::isFetching() const {
    return fetchable() && !owed_.isKept(textAt(*job_, "assetId"));
}

bool TemplateH3Model::canCreate() const {
    // Only a JSON true in "allowed" counts: a missing value or the text "true" keeps creation off,
    // as does a catalog that has not arrived.
    return !busy_ && photo_ && consent_ && catalog_ && valueAt(*catalog_, "allowed") == Json(true);
}

QString TemplateH3Model::catalogMessage() const {
    return catalog_ && valueAt(*catalog_, "message").is_string() ? textAt(*catalog_, "message") : QString();
}

QString TemplateH3Model::status() const {
    // A job that the service no longer knows has no state to tell: the error line says that it is gone.
    if (!job_ || !unknown_.tellsState())
        return {};
    // A film that cannot be fetched is not the member's: the error line says so in its place.
    if (completed() && isFetching())
        return owed_.savingLineOf(textAt(*job_, "assetId"),
                                  koEn("완성된 영상을 받고 있어요.", "Fetching the finished film…"));
    // Fixed: the theater page shows its texts as written
    if (completed())
        return valueAt(*job_, "assetId").is_string() && !fetchable() ? QString() : "영상이 완성됐어요.";
    // The service's own message goes before the plain state line. Completed jobs have returned
    // above, so a message that comes with one is not shown here.
    if (valueAt(*job_, "message").is_string())
        return textAt(*job_, "message");
    // Fixed: the theater page shows its texts as written
    return "영상 제작 상태: " + textAt(*job_, "status");
}

int TemplateH3Model::bannerHeight(const QString& templateId, double width) const {
    const auto film = filmTemplateById(templateId);
    if (!film)
        return 0;
    const GateContext gate = gateContextOf(*this);
    // The text column is 43% of what is left after 26: a card 326 wide gives 300 * 0.43 = 129. The
    // floor of 1 keeps a very narrow card from wrapping at a zero or negative width.
    const double block = std::max(1.0, (width - 26) * 0.43);
    const auto measure = [&](const QString& text, int size, int weight) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(std::max(1, qRound(size * gate.textScale)));
        font.setWeight(static_cast<QFont::Weight>(weight));
        return QFontMetricsF(font).boundingRect(QRectF(0, 0, block, 1e6), Qt::TextWordWrap, text).height();
    };
    const auto& content = service<PublishedContent>();
    double height = std::max(20.0, 1.5 * 14 * gate.textScale) + 10;
    height +=
        measure(film->title(content), 16, QFont::DemiBold) + measure(film->description(content), 11, 400);
    height += 24;
    // At a text scale of 1 the fixed parts are max(20, 21) + 10 + 24 = 55, and the two measured
    // texts come on top. The gate's height plus 32 is the lower bound, so short texts do not
    // shrink the card below it.
    return std::max(qCeil(height), homeGateHeight(gate, width) + 32);
}

} // namespace sv
