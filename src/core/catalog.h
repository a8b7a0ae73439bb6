#pragma once

#include "base/async/task.h"
#include "base/json.h"
#include "platform/folders.h"

namespace sv {

/// The built-in catalogue of short practice films and dance classes.
class Catalog {
public:
    explicit Catalog(Json data) : data_(std::move(data)) {}

    /// Throws when the asset is missing or is no JSON object.
    static Task<Catalog> load(Folders folders);

    const Json& data() const { return data_; }
    /// The "shortFilms" entries. Throws `FormatError` when the list is missing.
    const Json& films() const;

private:
    Json data_;
};

} // namespace sv
