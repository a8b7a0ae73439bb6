#pragma once

#include "routes/film_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// "ON SET": the fifteen shots of the makeup set, the same set with and without its guide, a sample film and
/// the campaign. CREATE FILM opens the film studio on the shot in view; without a valid field the page is a
/// showroom. It writes nothing.
class FilmStudioSetModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool validField READ hasValidField CONSTANT)
    /// Rows with number (two digits), entry, fallback and label.
    Q_PROPERTY(QVariantList shots READ shots CONSTANT)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY changed)
    Q_PROPERTY(bool opening READ isOpening NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(QString sampleTitle READ sampleTitle NOTIFY changed)
    /// Rows with number (two digits), entry, fallback and caption.
    Q_PROPERTY(QVariantList campaign READ campaign NOTIFY changed)

public:
    FilmStudioSetModel(ScreenContext context, FilmStudioSetRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    bool hasValidField() const;
    QVariantList shots() const;
    int selected() const { return selected_; }
    QString selectedName() const;
    bool isOpening() const { return opening_; }
    bool canCreate() const { return !opening_ && hasValidField(); }
    QString sampleTitle() const;
    QVariantList campaign() const;

    /// The carousel's page in view; the selection follows it.
    Q_INVOKABLE void showShot(int index);
    Q_INVOKABLE void createFilm() { launch(openStudio()); }
    Q_INVOKABLE void previewVideo();

protected:
    void start() override;

private:
    Task<> openStudio();

    const FilmStudioSetRoute route_;
    int selected_ = 0;
    bool opening_ = false;
};

} // namespace sv
