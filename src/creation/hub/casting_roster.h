#pragma once

#include "base/json.h"
#include <QString>
#include <QStringList>

#include <QVariantMap>

/// The coaches of the casting meeting, as the hub shows them.
namespace sv {

/// The twelve roster ids in roster order.
const QStringList& castingRosterIds();
/// The four lead coaches, in the order of their large cards.
const QStringList& castingLeadIds();

/// A card's values for the profile of `id` in the current language: id, image, name, part, motto, story,
/// lead. Empty for an id that the roster does not know.
QVariantMap castingCard(const QString& id);
/// The roster in roster order, each profile that the roster yields.
QVariantList castingRoster();
/// The lead coaches; a lead id that the roster does not know takes the roster's first coach.
QVariantList castingLeads();

/// "nameKo" in Korean when the profile has one, else its "name".
QString castingCoachName(const Json& profile);

/// The partner coach for a clock reading: the roster entry at (milliseconds mod the roster's size).
QString partnerCoachAt(qint64 millisecondsSinceEpoch);

} // namespace sv
