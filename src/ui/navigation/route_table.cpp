/*
 * Keeps the destinations in a map by route name, so find() can hand out pointers that stay valid
 * while others are added.
 */
#include "ui/navigation/route_table.h"

#include "base/errors.h"

namespace sv {

const RouteTable::Destination* RouteTable::find(const QString& name) const {
    const auto found = destinations_.find(name);
    return found == destinations_.end() ? nullptr : &found->second;
}

QStringList RouteTable::names() const {
    QStringList names;
    for (const auto& [name, destination] : destinations_)
        names.append(name);
    return names;
}

void RouteTable::insert(const QString& name, Destination destination) {
    // emplace() leaves an existing entry alone, so the first owner stays registered when the
    // second one throws.
    if (!destinations_.emplace(name, std::move(destination)).second)
        throw StateError("The destination \"" + name + "\" has two owners.");
}

} // namespace sv
