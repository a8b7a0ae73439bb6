#pragma once

#include "cloud/catalogs/media_exploration.h"
#include "routes/lookbook_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// "THE LOOKBOOK": the published archive films, two to a row, in a browsing order that holds still while
/// new films arrive. A film listed once keeps its values, also when the service hides it, until the member
/// refreshes. Filters by kind and template style; opens a film in the members' player.
class MediaArchiveModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString total READ total NOTIFY changed)
    /// Rows of id, title, poster and length.
    Q_PROPERTY(QVariantList items READ itemRows NOTIFY changed)
    Q_PROPERTY(QString visibleCount READ visibleCount NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString style READ style NOTIFY changed)
    Q_PROPERTY(bool choosesField READ choosesField CONSTANT)
    Q_PROPERTY(sv::ScreenModel* templateStrip READ templateStrip CONSTANT)
    Q_PROPERTY(bool templatesOpen MEMBER templatesOpen_ NOTIFY changed)

public:
    MediaArchiveModel(ScreenContext context, MediaArchiveRoute route);

    /// The films of the archive, as "3 FILMS".
    QString total() const;
    /// The films shown, in their order: those with a video and, unless "all", of the chosen style. None
    /// for images.
    QList<ArchiveMedia> items() const;
    QVariantList itemRows() const;
    QString visibleCount() const;
    const QString& kind() const { return kind_; }
    const QString& style() const { return style_; }
    bool choosesField() const { return bool(route_.onChooseField); }
    ScreenModel* templateStrip() const { return templateStrip_; }

    Q_INVOKABLE void chooseKind(const QString& kind);
    Q_INVOKABLE void chooseStyle(const QString& style);
    Q_INVOKABLE void chooseField() { launch(askField()); }
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openFilm(const QString& id);
    /// The view's first frame, after which the film it was opened on plays.
    Q_INVOKABLE void firstFrameShown() { openInitialVideo(); }

protected:
    void start() override;

private:
    Task<> askField();
    void contentChanged();
    void openVideo(const ArchiveMedia& film, const QList<ArchiveMedia>& list);
    void openInitialVideo();
    MediaExploration<ArchiveMedia> exploration() const;

    MediaArchiveRoute route_;
    std::optional<MediaExploration<ArchiveMedia>> session_;
    QString kind_ = "video";
    QString style_ = "all";
    bool initialHandled_ = false;
    bool templatesOpen_ = false;
    ScreenModel* templateStrip_ = nullptr;
};

} // namespace sv
