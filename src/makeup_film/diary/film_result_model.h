#pragma once

#include "ui/navigation/screen_model.h"

#include <functional>
#include <memory>
#include <optional>

namespace sv {

class BeautyApi;

/// The page of one finished makeup film, opened from the diary. It answers true when the member asks for
/// another concept, and nothing when it is left in any other way.
struct MakeupFilmResultRoute {
    static constexpr auto name = "makeup-film-result";
    using Result = bool;

    /// The diary's client, which the page does not close.
    std::shared_ptr<BeautyApi> api;
    QString master;
    /// The diary's current job has completed, so a new concept may follow.
    bool offersNewConcept = false;
    /// The diary's file of the film, downloaded when missing.
    std::function<Task<std::optional<QString>>()> file;
};

/// The page of one finished film of the service: the film as the service plays it, and the button that saves
/// its local file under "Starvale-" and the asset id. Each page that shows a finished film derives from it.
class FilmResultModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::ScreenModel* film READ film CONSTANT)
    Q_PROPERTY(sv::ScreenModel* saveButton READ saveButton CONSTANT)

public:
    using ScreenModel::ScreenModel;

    ScreenModel* film() const { return film_; }
    ScreenModel* saveButton() const { return saveButton_; }

protected:
    struct Film {
        /// The caller's client, which the page does not close.
        std::shared_ptr<BeautyApi> api;
        QString assetId;
        /// Gives the film's local file, downloading it when needed.
        std::function<Task<std::optional<QString>>()> file;
        /// The save button's key, by which it remembers its last folder.
        QString buttonKey;
        /// Replaces the player's own test that its member is still signed in.
        std::function<std::optional<bool>()> sameMember = {};
    };
    /// Embeds the film and its save button; called once, from `start`.
    void show(Film film);

private:
    ScreenModel* film_ = nullptr;
    ScreenModel* saveButton_ = nullptr;
};

class MakeupFilmResultModel : public FilmResultModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool offersNewConcept READ offersNewConcept CONSTANT)

public:
    MakeupFilmResultModel(ScreenContext context, MakeupFilmResultRoute route)
        : FilmResultModel(std::move(context)), route_(std::move(route)) {}

    bool offersNewConcept() const { return route_.offersNewConcept; }

    Q_INVOKABLE void newConcept();

protected:
    void start() override;

private:
    MakeupFilmResultRoute route_;
};

} // namespace sv
