/*
 * Resolves what a film template shows: a frozen look wins, then the published entry, then what
 * ships with the program. Title, description, preview and poster take that path, and the plan, the
 * look and the snapshot are built from them. Two static lists hold the known templates; a lookup
 * by id hands out a copy, so freezing it leaves the lists as they are. Equality goes by id alone,
 * so a snapshot still equals the template it came from.
 */
#include "film/templates/film_template.h"

#include "cloud/content/published_content.h"
#include "core/language/tr.h"

#include <QRegularExpression>
#include <QUrl>

namespace sv {

FilmTemplate::FilmTemplate(QString id, QString fallbackTitle, QString fallbackDescription, QString palette,
                           QString effect)
    : id_(std::move(id)),
      fallbackTitle_(std::move(fallbackTitle)),
      fallbackDescription_(std::move(fallbackDescription)),
      palette_(std::move(palette)),
      effect_(std::move(effect)) {}

QString FilmTemplate::title(const PublishedContent& content) const {
    return frozen_ ? frozen_->title : content.text(entry(), "title", fallbackTitle_);
}

QString FilmTemplate::description(const PublishedContent& content) const {
    return frozen_ ? frozen_->description : content.text(entry(), "copy", fallbackDescription_);
}

QString FilmTemplate::preview(const PublishedContent& content) const {
    return frozen_ ? frozen_->preview : content.media(entry(), "video", originalPreview());
}

QString FilmTemplate::poster(const PublishedContent& content) const {
    if (frozen_)
        return frozen_->poster;
    // The resolved preview is compared, not the mere presence of an entry, so an entry that
    // changes only the texts keeps the bundled poster.
    const QString fallback = preview(content) == originalPreview() ? originalPoster() : QString();
    return content.media(entry(), "thumbnail", fallback);
}

QString FilmTemplate::bundledName() const {
    // The files of "metal-icon" carry another name than its id: its poster ends in
    // "street_icon.jpg" and its clip in "street_icon.mp4". The id itself stays in use for the
    // published entry and the style.
    return id_ == "metal-icon" ? QString("street_icon") : id_;
}

QString FilmTemplate::originalPoster() const {
    static const QHash<QString, QString> fixed{
        {"cover-star", "assets/images/glam-template-pink-debut.jpg"},
        {"my-arrival", "assets/clips/template-my-arrival.jpg"},
        {"y2k-magazine", "assets/images/glam-film-y2k-magazine.jpg"},
        {"star-corvel-cover", "assets/images/glam-film-star-corvel-cover.jpg"}};
    // An id without a fixed path, known or not, gets one built from its bundled name, so the
    // result is never empty.
    return fixed.value(id_, "assets/lookbook_20261025/" + bundledName() + ".jpg");
}

QString FilmTemplate::originalPreview() const {
    // Holds the same four ids as the table in originalPoster; an id added to one table only would
    // pair a fixed file with a built path.
    static const QHash<QString, QString> fixed{
        {"cover-star", "assets/images/glam-template-pink-debut.mp4"},
        {"my-arrival", "assets/clips/template-my-arrival.mp4"},
        {"y2k-magazine", "assets/films_20261129/y2k-magazine.mp4"},
        {"star-corvel-cover", "assets/films_20261129/star-corvel-cover.mp4"}};
    return fixed.value(id_, "assets/lookbook_20261025/" + bundledName() + ".mp4");
}

bool FilmTemplate::external() const {
    // Compares by id, so a snapshot of an external template counts as external too.
    return externalFilmTemplates().contains(*this);
}

Json FilmTemplate::plan(const PublishedContent& content, const QString& keywords) const {
    const QString clip = preview(content);
    // The id comes from the clip, not from the template: "metal-icon" with its bundled clip gives
    // the lookbookId "street_icon", while filmTemplate is "metal".
    return {{"templateId", "magazine-v1"},
            {"templateVersion", 1},
            {"seconds", 8},
            {"field", "acting"},
            {"keywords", keywords.trimmed()},
            {"lookbookId", lookbookIdFor(clip, id_)},
            {"referenceVideoAsset", clip},
            {"referencePosterAsset", poster(content)},
            {"lookbookTitle", title(content)},
            {"lookbookScene", sceneFor(clip)},
            {"filmTemplate", filmTemplateStyle(id_)}};
}

FilmTemplate::Frozen FilmTemplate::look(const PublishedContent& content) const {
    // The values are positional and must stand in the field order of Frozen.
    return {title(content), description(content), poster(content), preview(content)};
}

FilmTemplate FilmTemplate::snapshot(const PublishedContent& content) const {
    // Works on a copy. A snapshot of a snapshot keeps the first one's values, since look reads the
    // frozen ones.
    FilmTemplate frozen = *this;
    frozen.frozen_ = look(content);
    frozen.fallbackTitle_ = frozen.frozen_->title;
    frozen.fallbackDescription_ = frozen.frozen_->description;
    return frozen;
}

FilmTemplate FilmTemplate::fromLook(const QString& id, const Frozen& look) {
    const auto known = filmTemplateById(id);
    // A known id brings its palette and effect along; an unknown one leaves both empty and lives
    // from the look alone.
    FilmTemplate frozen = known ? *known : FilmTemplate(id, look.title, look.description);
    frozen.frozen_ = look;
    frozen.fallbackTitle_ = look.title;
    frozen.fallbackDescription_ = look.description;
    return frozen;
}

const QList<FilmTemplate>& mainFilmTemplates() {
    // The ids are keys elsewhere: the asset tables, bundledName, filmTemplateStyle and the
    // published entries go by them, so renaming one means changing those as well.
    static const QList<FilmTemplate> templates{
        {"cover-star", "PINK DEBUT", translatable("핑크 무대와 매거진 속 나"), "pink", "glitch"},
        {"my-arrival", "MY ARRIVAL", translatable("코르벨에 도착한 첫날의 나"), "neon", "glitch"},
        {"metal-icon", "STREET ICON", translatable("네온 거리 위의 패션 퍼포먼스"), "chrome", "glitch"}};
    return templates;
}

const QList<FilmTemplate>& externalFilmTemplates() {
    static const QList<FilmTemplate> templates{
        {"y2k-magazine", "Y2K MAGAZINE", translatable("Y2K 매거진 커버 속 무대")},
        {"street_lookbook", "STREET LOOKBOOK", translatable("의상 디테일과 다양한 카메라 워크")},
        {"star-corvel-cover", "STAR CORVEL", translatable("커버와 무대를 오가는 스타 연출")}};
    return templates;
}

std::optional<FilmTemplate> filmTemplateById(const QString& id) {
    // Pointers keep the loop from copying the lists. The id must match exactly, case included.
    for (const auto* list : {&mainFilmTemplates(), &externalFilmTemplates()}) {
        for (const FilmTemplate& candidate : *list) {
            if (candidate.id() == id)
                return candidate;
        }
    }
    return std::nullopt;
}

bool isMainFilmTemplate(const QString& id) {
    return std::ranges::any_of(mainFilmTemplates(), [&](const FilmTemplate& t) { return t.id() == id; });
}

QString filmTemplateStyle(const QString& id) {
    if (id == "metal-icon")
        return "metal";
    if (id == "my-arrival")
        return "fresh-pop";
    return "magazine";
}

QString lookbookIdFor(const QString& clip, const QString& templateId) {
    static const QRegularExpression valid("^[A-Za-z0-9_-]{1,100}$");
    // Strict parsing turns a malformed address into an invalid one, which leaves the path empty
    // and so ends in `templateId`. Taking the path also drops a query: "clips/look-1.MP4?v=2"
    // becomes "clips/look-1.MP4" and in the end "look-1".
    const QUrl address(clip, QUrl::StrictMode);
    QString path = address.isValid() ? address.path() : QString();
    if (path.startsWith('/'))
        path.remove(0, 1);
    // As path segments go, "a/b/" ends in an empty one.
    QString candidate = path.isEmpty() ? QString() : path.split('/').last();
    // The suffix has to go before the check, as the pattern allows no dot. A segment of just
    // ".mp4" becomes empty and falls back to `templateId`.
    if (candidate.endsWith(".mp4", Qt::CaseInsensitive))
        candidate.chop(4);
    return valid.match(candidate).hasMatch() ? candidate : templateId;
}

} // namespace sv
