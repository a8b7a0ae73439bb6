#pragma once

#include "sandbox/common.h"

#include <functional>
#include <vector>

/// Declares what a request body must look like. An object has exactly the keys that its shape lists:
///
///     request.json({{"requestId", shape::id()}, {"consent", shape::is(true)},
///                   {"note", shape::optional(shape::text(0, 200))}});
namespace sv::sandbox::shape {

struct Shape {
    /// Throws `Malformed`, naming `where`, unless the value fits.
    std::function<void(const Json& value, const std::string& where)> check;
    bool required = true;
};
using Fields = std::vector<std::pair<std::string, Shape>>;

Shape any();
Shape boolean();
Shape integer(std::int64_t least = INT64_MIN, std::int64_t most = INT64_MAX);
Shape number();
/// Lengths count UTF-16 units.
Shape text(int shortest = 0, int longest = INT32_MAX);
/// A request id or an asset id.
Shape id();
Shape matching(const std::string& pattern);
Shape is(Json expected);
Shape oneOf(std::vector<Json> choices);
Shape list(Shape element, std::size_t fewest = 0, std::size_t most = SIZE_MAX);
Shape object(Fields fields);
/// The key may be absent.
Shape optional(Shape shape);
Shape nullable(Shape shape);

} // namespace sv::sandbox::shape
