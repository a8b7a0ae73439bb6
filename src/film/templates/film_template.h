#pragma once

#include "base/json.h"
#include "routes/film_routes.h"

#include <optional>

namespace sv {

class PublishedContent;

/// One of the six looks from which a member makes a film of themselves. Everything it shows follows the
/// published entry "template." + id and falls back to what ships. A snapshot keeps what it showed when it
/// was taken.
class FilmTemplate {
public:
    using Frozen = FilmTemplateLook;

    FilmTemplate(QString id, QString fallbackTitle, QString fallbackDescription, QString palette = {},
                 QString effect = {});

    const QString& id() const { return id_; }
    /// A snapshot's frozen title and description.
    const QString& fallbackTitle() const { return fallbackTitle_; }
    const QString& fallbackDescription() const { return fallbackDescription_; }
    const QString& palette() const { return palette_; }
    const QString& effect() const { return effect_; }
    bool isSnapshot() const { return frozen_.has_value(); }

    QString title(const PublishedContent& content) const;
    QString description(const PublishedContent& content) const;
    QString preview(const PublishedContent& content) const;
    /// Empty when a published video came without a thumbnail: the packaged poster belongs to the old clip.
    QString poster(const PublishedContent& content) const;

    QString bundledName() const;
    QString originalPoster() const;
    QString originalPreview() const;
    bool external() const;

    /// The film plan; callers add their own keys.
    Json plan(const PublishedContent& content, const QString& keywords) const;
    FilmTemplate snapshot(const PublishedContent& content) const;
    /// The frozen values of a snapshot, or what the template shows now.
    Frozen look(const PublishedContent& content) const;
    static FilmTemplate fromLook(const QString& id, const Frozen& look);

    static QString sceneFor(const QString&) { return "cover"; }

    bool operator==(const FilmTemplate& other) const { return id_ == other.id_; }

private:
    QString entry() const { return "template." + id_; }

    QString id_;
    QString fallbackTitle_;
    QString fallbackDescription_;
    QString palette_;
    QString effect_;
    std::optional<Frozen> frozen_;
};

/// The three that a member can make with their own photo, in the order that every page offers them.
const QList<FilmTemplate>& mainFilmTemplates();
/// The three that are coming soon.
const QList<FilmTemplate>& externalFilmTemplates();
std::optional<FilmTemplate> filmTemplateById(const QString& id);
bool isMainFilmTemplate(const QString& id);

/// "metal" for "metal-icon", "fresh-pop" for "my-arrival", "magazine" for every other id.
QString filmTemplateStyle(const QString& id);

/// The last path segment of a clip address without ".mp4", when it is 1 to 100 of A–Z, a–z, 0–9, "_" and
/// "-"; otherwise `templateId`.
QString lookbookIdFor(const QString& clip, const QString& templateId);

} // namespace sv
