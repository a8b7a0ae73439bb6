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

class MakeupFilmResultModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool offersNewConcept READ offersNewConcept CONSTANT)
    Q_PROPERTY(sv::ScreenModel* film READ film CONSTANT)
    Q_PROPERTY(sv::ScreenModel* saveButton READ saveButton CONSTANT)

public:
    MakeupFilmResultModel(ScreenContext context, MakeupFilmResultRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    bool offersNewConcept() const { return route_.offersNewConcept; }
    ScreenModel* film() const { return film_; }
    ScreenModel* saveButton() const { return saveButton_; }

    Q_INVOKABLE void newConcept();

protected:
    void start() override;

private:
    MakeupFilmResultRoute route_;
    ScreenModel* film_ = nullptr;
    ScreenModel* saveButton_ = nullptr;
};

} // namespace sv
