/*
 * Backs four small sheets with screen models that hold what a sheet shows and turn a tap into its
 * result. The age, coach and mood sheets end through finish, whose template argument names the
 * route being answered, so the result must have the type which that route expects. The two mood
 * models keep their route and read their properties from it, while the reference sheet just shows
 * a picture.
 */
#pragma once

#include "routes/beauty_routes.h"
#include "ui/navigation/screen_model.h"

// The small sheets of the beauty pages. Each answers its opener through its route's result.
namespace sv {

class BeautyAgeSheetModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ScreenModel::ScreenModel;
    // The opener gets true for a start and false for a refusal, through the same route.
    Q_INVOKABLE void answer(bool start) { finish<BeautyAgeSheetRoute>(start); }
};

// The labels depend on the language, so the fields notify of changes, unlike the constant
// properties of the mood sheets.
class BeautyCoachChoiceModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)

public:
    using ScreenModel::ScreenModel;
    QVariantList fields() const;
    // Expects a "key" from fields(), not its label; the text goes to the opener unchecked.
    Q_INVOKABLE void choose(const QString& field) { finish<BeautyCoachChoiceRoute>(field); }
};

/// The mood action sheet of the welcome page.
class BeautyMoodSheetModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)
    Q_PROPERTY(bool offersImage READ offersImage CONSTANT)
    Q_PROPERTY(bool offersFilm READ offersFilm CONSTANT)

public:
    BeautyMoodSheetModel(ScreenContext context, BeautyMoodSheetRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    const QString& title() const { return route_.title; }
    const QString& image() const { return route_.image; }
    bool offersImage() const { return route_.offersImage; }
    bool offersFilm() const { return route_.offersFilm; }
    Q_INVOKABLE void chooseImage() { finish<BeautyMoodSheetRoute>(BeautyMoodSheetRoute::Choice::Image); }
    Q_INVOKABLE void chooseFilm() { finish<BeautyMoodSheetRoute>(BeautyMoodSheetRoute::Choice::Film); }

private:
    // The getters return references into this copy, so it has to live as long as the model.
    BeautyMoodSheetRoute route_;
};

/// The mood reference sheet of the studio's gallery.
class BeautyMoodReferenceModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)

public:
    BeautyMoodReferenceModel(ScreenContext context, BeautyMoodReferenceRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    const QString& title() const { return route_.title; }
    const QString& image() const { return route_.image; }

private:
    BeautyMoodReferenceRoute route_;
};

} // namespace sv
