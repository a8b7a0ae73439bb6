/*
 * Holds the fixed table of three film styles and resolves each one's title, clip and poster
 * against the published content, with the packaged values as fallbacks. The plan is put together
 * from these resolved values, so it follows whatever is published at the time of the call. The
 * style id ties everything together: it names the published entry, selects the film template and
 * stands in as lookbook id when the clip's name cannot serve.
 */
#include "creation/flow/main_styles.h"

#include "cloud/content/published_content.h"

#include <QRegularExpression>
#include <QUrl>

namespace sv {
namespace {

QString entryOf(const MainStyle& style) {
    return "template." + style.id;
}

/// The lookbook id of a clip: its file name without ".mp4" when that is a plain name, else the style's id.
QString lookbookIdFor(const MainStyle& style, const QString& clip) {
    // "assets/lookbook_20261025/street_icon.mp4" gives "street_icon". Going through QUrl keeps a
    // query string out of the name. A name with a space or a dot left in it, an empty one, or one
    // over 100 characters fails the pattern, and the style's id is used.
    static const QRegularExpression plain("^[A-Za-z0-9_-]{1,100}$");
    const QUrl url(clip);
    QString candidate = url.isValid() ? url.path().section('/', -1) : QString();
    if (candidate.endsWith(".mp4", Qt::CaseInsensitive))
        candidate.chop(4);
    return plain.match(candidate).hasMatch() ? candidate : style.id;
}

// Compares against the ids in mainStyles(), so an id renamed there must be renamed here too, or it
// silently becomes "magazine". Of the present three, only cover-star takes that default.
QString templateStyleOf(const QString& id) {
    if (id == u"metal-icon")
        return "metal";
    return id == u"my-arrival" ? "fresh-pop" : "magazine";
}

} // namespace

QString MainStyle::title(const PublishedContent& content) const {
    return content.text(entryOf(*this), "title", fallbackTitle);
}

QString MainStyle::preview(const PublishedContent& content) const {
    return content.media(entryOf(*this), "video", originalPreview);
}

// The packaged poster is offered as a fallback only while the packaged clip is the one shown, so
// that a replaced clip is never paired with the old still.
QString MainStyle::poster(const PublishedContent& content) const {
    return content.media(entryOf(*this), "thumbnail",
                         preview(content) == originalPreview ? originalPoster : QString());
}

Json MainStyle::plan(const PublishedContent& content, const QString& keywords) const {
    // Resolved once, so that the lookbook id and the reference video come from the same clip.
    const QString clip = preview(content);
    return Json{{"templateId", "magazine-v1"},
                {"templateVersion", 1},
                {"seconds", 8},
                {"field", "acting"},
                {"keywords", keywords.trimmed()},
                {"lookbookId", lookbookIdFor(*this, clip)},
                {"referenceVideoAsset", clip},
                {"referencePosterAsset", poster(content)},
                {"lookbookTitle", title(content)},
                {"lookbookScene", "cover"},
                {"filmTemplate", templateStyleOf(id)}};
}

const std::array<MainStyle, 3>& mainStyles() {
    // The fields are positional: id, title, poster, then clip. Poster and clip are both strings,
    // so swapping them still compiles.
    static const std::array<MainStyle, 3> styles = {
        MainStyle{"cover-star", "PINK DEBUT", "assets/images/glam-template-pink-debut.jpg",
                  "assets/images/glam-template-pink-debut.mp4"},
        MainStyle{"my-arrival", "MY ARRIVAL", "assets/clips/template-my-arrival.jpg",
                  "assets/clips/template-my-arrival.mp4"},
        MainStyle{"metal-icon", "STREET ICON", "assets/lookbook_20261025/street_icon.jpg",
                  "assets/lookbook_20261025/street_icon.mp4"}};
    return styles;
}

// Returns a copy of the table's entry; an unknown or empty id gives nullopt.
std::optional<MainStyle> mainStyle(const QString& id) {
    const auto found = std::ranges::find(mainStyles(), id, &MainStyle::id);
    return found == mainStyles().end() ? std::nullopt : std::optional(*found);
}

} // namespace sv
