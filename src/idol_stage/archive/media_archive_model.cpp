/*
 * Shows the published films as a gallery with filters, over a session that holds their order. A
 * content change is reconciled into that session, while refresh replaces it. The rows, the visible
 * count and the list for a tapped film come from the same filter in items; the film that the route
 * asks for is opened at most once, amid the whole order.
 */
#include "idol_stage/archive/media_archive_model.h"

#include "cloud/content/published_content.h"
#include "routes/film_routes.h"

namespace sv {

MediaArchiveModel::MediaArchiveModel(ScreenContext context, MediaArchiveRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)) {}

void MediaArchiveModel::start() {
    // The session has to exist before the content is followed, because contentChanged uses it
    // unchecked. The reload comes last, so that its change is heard.
    session_ = exploration();
    if (route_.templateStrip)
        templateStrip_ = embed(FilmTemplateStripRoute{});
    auto& content = service<PublishedContent>();
    follow(content, &PublishedContent::changed, [this] { contentChanged(); });
    content.startReload();
}

MediaExploration<ArchiveMedia> MediaArchiveModel::exploration() const {
    // The session compares films by their video.
    return {service<AssetIndex>(), archiveMedia(service<PublishedContent>()),
            [](const ArchiveMedia& film) { return film.id; },
            [](const ArchiveMedia& film) { return film.video; }};
}

QString MediaArchiveModel::total() const {
    // Counts the whole archive whatever the filters say, films without a video included.
    return QString::number(archiveMedia(service<PublishedContent>()).size()) + " FILMS";
}

QList<ArchiveMedia> MediaArchiveModel::items() const {
    QList<ArchiveMedia> shown;
    // Any other kind has no items, so visibleCount then reads "0 IMAGES".
    if (kind_ != "video" || !session_)
        return shown;
    for (const ArchiveMedia& film : session_->order()) {
        if (!film.video.isEmpty() && (style_ == "all" || film.templateStyle == style_))
            shown << film;
    }
    return shown;
}

QVariantList MediaArchiveModel::itemRows() const {
    QVariantList rows;
    for (const ArchiveMedia& film : items()) {
        // The length keeps one decimal: 8 seconds reads "8.0s".
        rows << QVariantMap{{"id", film.id},
                            {"title", film.title},
                            {"poster", film.poster},
                            {"length", QString::number(film.seconds, 'f', 1) + "s"}};
    }
    return rows;
}

QString MediaArchiveModel::visibleCount() const {
    return QString::number(items().size()) + " " + (kind_ == "video" ? "FILMS" : "IMAGES");
}

void MediaArchiveModel::chooseKind(const QString& kind) {
    kind_ = kind;
    // A choice of filter gives up the route's initial film, so a late reload can't open it over
    // what the member is looking at.
    initialHandled_ = true;
    emit changed();
}

void MediaArchiveModel::chooseStyle(const QString& style) {
    style_ = style;
    initialHandled_ = true;
    emit changed();
}

Task<> MediaArchiveModel::askField() {
    const std::optional<QString> field = co_await open(ArchiveFieldChoiceRoute{});
    // The page may have closed while the chooser was open, hence the check after the wait.
    if (field && isCurrent() && route_.onChooseField)
        route_.onChooseField(*field);
}

void MediaArchiveModel::refresh() {
    // A new order, without the films that the service hides now.
    session_ = exploration();
    emit changed();
    service<PublishedContent>().startReload();
}

void MediaArchiveModel::contentChanged() {
    if (isClosed())
        return;
    // Reconciled first, since both the redrawn rows and openInitialVideo read the session's order.
    session_->reconcile(archiveMedia(service<PublishedContent>()));
    emit changed();
    openInitialVideo();
}

void MediaArchiveModel::openFilm(const QString& id) {
    const QList<ArchiveMedia> shown = items();
    const auto film = std::ranges::find(shown, id, &ArchiveMedia::id);
    // A film that left the list since its row was drawn is not found, and nothing opens.
    if (film != shown.end())
        openVideo(*film, shown);
}

void MediaArchiveModel::openVideo(const ArchiveMedia& film, const QList<ArchiveMedia>& list) {
    initialHandled_ = true;
    open(LookbookDetailRoute{.film = film, .films = list, .onCreate = route_.onCreate, .onGallery = [] {}});
}

void MediaArchiveModel::openInitialVideo() {
    // Leaving here keeps initialHandled_ as it is, so a page that was merely covered tries again
    // at the next content change.
    if (isClosed() || initialHandled_ || (route_.initialVideoId.isEmpty() && !route_.initialMedia) ||
        !isOnTop())
        return;
    // A film handed over whole wins over an id, which has to be found in the archive.
    const std::optional<ArchiveMedia> film =
        route_.initialMedia ? route_.initialMedia
                            : archiveMediaById(service<PublishedContent>(), route_.initialVideoId);
    if (!film || film->video.isEmpty())
        return;
    // Set only once a playable film is found; until then each content change looks again.
    initialHandled_ = true;
    QList<ArchiveMedia> list;
    bool placed = false;
    for (const ArchiveMedia& item : session_->order()) {
        if (item.video.isEmpty())
            continue;
        placed |= item.id == film->id;
        // The route's film takes the place of the session's film with the same id. With the order
        // a, b, c, a given b yields a, the given b, c; a given x, found nowhere, is put in front:
        // x, a, b, c.
        list << (item.id == film->id ? *film : item);
    }
    if (!placed)
        list.prepend(*film);
    openVideo(*film, list);
}

} // namespace sv
