/*
 * Looks services up by type, in this set first and then outwards through the enclosing ones, and
 * releases its own from the last added to the first.
 */
#include "base/services.h"

#include "base/errors.h"
#include "base/type_name.h"

namespace sv {

Services::~Services() {
    // The entry leaves the list before its service is released at the end of the round, so a
    // destructor that looks services up here meets only earlier ones.
    while (!entries_.empty()) {
        const auto last = std::move(entries_.back().service);
        entries_.pop_back();
    }
}

std::shared_ptr<void> Services::find(std::type_index type) const {
    for (const Entry& entry : entries_) {
        if (entry.type == type)
            return entry.service;
    }
    return outer_ ? outer_->find(type) : nullptr;
}

void* Services::require(std::type_index type) const {
    if (const auto service = find(type))
        return service.get();
    throw StateError(QString("The service %1 has not been made.").arg(readableTypeName(type)));
}

} // namespace sv
