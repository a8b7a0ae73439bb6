#pragma once

#include "base/errors.h"
#include "base/json.h"

#include <optional>

/// The terrace makeup set of the film studio's set pages: fifteen shots, and what CREATE FILM sends of one.
namespace sv {

struct FilmStudioShot {
    /// Shown, and sent as the scene title, in English whatever the language.
    QString label;
    /// "face", "half" or "full".
    QString framing;
    /// The production instruction sent to the service.
    QString direction;
};

const QList<FilmStudioShot>& filmStudioShots();

/// "dance" and "acting", the fields in which a film can be made.
bool validFilmStudioField(const QString& field);

/// A refused argument, named as the caller named it.
struct InvalidFilmStudioArgument : ArgumentError {
    InvalidFilmStudioArgument(QString name, QString invalidValue, const QString& message,
                              std::optional<int> length = std::nullopt)
        : ArgumentError(message),
          name(std::move(name)),
          invalidValue(std::move(invalidValue)),
          length(length) {}

    QString name;
    QString invalidValue;
    /// Of the list, for an index out of range.
    std::optional<int> length;
};

/// The survey of shot `angle` (0 to 14). Throws for a field that is not valid, then for an index outside the
/// shots.
Json filmStudioSurvey(int angle, const QString& coachId, const QString& field);

/// The film studio's plan for a self-makeup film in `field`.
Json filmStudioPlan(const QString& field);

} // namespace sv
