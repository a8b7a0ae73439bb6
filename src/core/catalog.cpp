/*
 * Reads and parses the catalogue on a background worker. `load` checks only that the top level is
 * an object; a missing film list shows up later, when `films` is called.
 */
#include "core/catalog.h"

#include "base/async/background.h"
#include "base/errors.h"
#include "base/files.h"

namespace sv {

Task<Catalog> Catalog::load(Folders folders) {
    return inBackground([path = folders.asset("assets/data/catalog.json")] {
        auto data = parseJson(readFile(path));
        if (!data || !data->is_object())
            throw FormatError("The catalog is not a JSON object: " + path);
        return Catalog(std::move(*data));
    });
}

const Json& Catalog::films() const {
    const Json& films = valueAt(data_, "shortFilms");
    if (!films.is_array())
        throw FormatError("The catalog has no list of films.");
    return films;
}

} // namespace sv
