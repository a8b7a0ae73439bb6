#pragma once

#include "routes/beauty_routes.h"
#include "ui/navigation/screen_model.h"

#include <QDate>
#include <QVariantList>

namespace sv {

/// The makeup area as a gallery of five close-ups over an intro picture, all of which published content may
/// replace. From a chosen detail the member makes a look in the quick studio or prepares a makeup film;
/// both need a discipline and a coach that belong together.
class BeautyDetailStudioModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int selected READ selected WRITE select NOTIFY changed)
    Q_PROPERTY(QVariantList details READ details NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString copy READ copy NOTIFY changed)
    Q_PROPERTY(QString detailTitle READ detailTitle NOTIFY changed)
    Q_PROPERTY(QString detailCopy READ detailCopy NOTIFY changed)
    Q_PROPERTY(QString position READ position NOTIFY changed)
    Q_PROPERTY(QString previewAsset READ previewAsset NOTIFY changed)
    Q_PROPERTY(bool validScope READ validScope CONSTANT)
    Q_PROPERTY(bool hasFilm READ hasFilm NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString photo READ photo CONSTANT)

public:
    BeautyDetailStudioModel(ScreenContext context, BeautyDetailStudioRoute route);

    int selected() const { return selected_; }
    void select(int detail);
    QVariantList details() const;
    QString title() const;
    QString copy() const;
    QString detailTitle() const;
    QString detailCopy() const;
    QString position() const { return QString::number(selected_ + 2) + " / 6"; }
    QString previewAsset() const;
    bool validScope() const { return validScope_; }
    bool hasFilm() const;
    bool isBusy() const { return busy_; }
    QString message() const { return message_.isEmpty() ? QString() : sv::tr(message_); }
    const QString& photo() const { return route_.photo; }

    Q_INVOKABLE void makeLook() { launch(startLook()); }
    Q_INVOKABLE void createFilm();
    Q_INVOKABLE void playPublishedFilm();

    Task<> startLook();

protected:
    void start() override;

private:
    QString text(const QString& id, std::string_view field, const QString& fallback) const;
    QString previewId() const;

    BeautyDetailStudioRoute route_;
    const bool validScope_;
    int selected_ = -1;
    bool busy_ = false;
    QString message_;
    std::optional<QDate> birth_;
};

/// The short page before the makeup film.
class BeautyMakeupFilmGuideModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString photo READ photo CONSTANT)

public:
    BeautyMakeupFilmGuideModel(ScreenContext context, BeautyMakeupFilmGuideRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    const QString& photo() const { return route_.photo; }
    Q_INVOKABLE void playSample();
    Q_INVOKABLE void openStudio();

private:
    BeautyMakeupFilmGuideRoute route_;
};

/// Opens the published makeup transition film, when it has a valid, secure address.
void openMakeupTransitionFilm(ScreenModel& from);

} // namespace sv
