/*
 * Builds the checks that a JSON request body must pass. Each function returns a `Shape` whose
 * closure holds its own copy of the limits, so a shape outlives the arguments that it was made
 * from. The simple shapes go through `satisfying`, while `list` and `object` call the checks of
 * the shapes inside them and extend `where` on the way down, so that a `Malformed` names the place
 * at fault, such as "body.items[].id". The first misfit ends the check.
 */
#include "sandbox/server/shape.h"

#include "sandbox/server/exchange.h"

#include <QRegularExpression>

#include <algorithm>

namespace sv::sandbox::shape {
namespace {

// The value stays out of the message: it may be a password.
Shape satisfying(std::string expected, std::function<bool(const Json&)> fits) {
    return {[=](const Json& value, const std::string& where) {
        if (!fits(value))
            throw Malformed(where + " must be " + expected);
    }};
}

// Converts from UTF-8, so that lengths are counted and patterns matched on UTF-16 units: an emoji
// outside the basic plane counts as 2.
QString textOf(const Json& value) {
    return QString::fromStdString(value.get<std::string>());
}

} // namespace

Shape any() {
    return {[](const Json&, const std::string&) {}};
}

Shape boolean() {
    return satisfying("true or false", [](const Json& value) { return value.is_boolean(); });
}

// Both bounds are allowed values. 5.0 is refused even where 5 fits, because JSON with a decimal
// point is held as floating point.
Shape integer(std::int64_t least, std::int64_t most) {
    return satisfying("an integer in range", [=](const Json& value) {
        return value.is_number_integer() && value >= least && value <= most;
    });
}

Shape number() {
    return satisfying("a number", [](const Json& value) { return value.is_number(); });
}

Shape text(int shortest, int longest) {
    return satisfying("a text of an allowed length", [=](const Json& value) {
        return value.is_string() && textOf(value).size() >= shortest && textOf(value).size() <= longest;
    });
}

Shape id() {
    return matching("[a-f0-9]{32}");
}

// The pattern must cover the whole text, so `id` refuses 33 hex digits although 32 of them would
// match. The expression is compiled once and shared by the later checks.
Shape matching(const std::string& pattern) {
    const QRegularExpression whole(QRegularExpression::anchoredPattern(QString::fromStdString(pattern)));
    return satisfying("a text matching " + pattern, [=](const Json& value) {
        return value.is_string() && whole.match(textOf(value)).hasMatch();
    });
}

Shape is(Json expected) {
    return satisfying(expected.dump(), [=](const Json& value) { return value == expected; });
}

Shape oneOf(std::vector<Json> choices) {
    return satisfying("one of " + Json(choices).dump(), [=](const Json& value) {
        return std::find(choices.begin(), choices.end(), value) != choices.end();
    });
}

// Elements are named "[]" without their index.
Shape list(Shape element, std::size_t fewest, std::size_t most) {
    return {[=](const Json& value, const std::string& where) {
        if (!value.is_array() || value.size() < fewest || value.size() > most)
            throw Malformed(where + " must be a list of an allowed length");
        for (const Json& item : value)
            element.check(item, where + "[]");
    }};
}

// Declared fields are checked first, in their listed order, and unknown keys after them. A body
// with both a missing and an unknown key is therefore reported as missing one.
Shape object(Fields fields) {
    return {[=](const Json& value, const std::string& where) {
        if (!value.is_object())
            throw Malformed(where + " must be an object");
        for (const auto& [key, field] : fields) {
            // `value` is const, and reading an absent key of a const object is undefined, so
            // `contains` has to come first.
            if (value.contains(key))
                field.check(value[key], where + "." + key);
            else if (field.required)
                throw Malformed(where + "." + key + " is missing");
        }
        for (const auto& item : value.items()) {
            const auto declares = [&](const auto& field) { return field.first == item.key(); };
            if (std::none_of(fields.begin(), fields.end(), declares))
                throw Malformed(where + "." + item.key() + " is unknown");
        }
    }};
}

// Changes just the flag on its own copy. `object` is what reads the flag; the check still applies
// when the key is present.
Shape optional(Shape shape) {
    shape.required = false;
    return shape;
}

// Keeps the inner flag, so a nullable field must still be present unless it is optional too, in
// whichever order the two are nested.
Shape nullable(Shape shape) {
    return {[check = shape.check](const Json& value, const std::string& where) {
                if (!value.is_null())
                    check(value, where);
            },
            shape.required};
}

} // namespace sv::sandbox::shape
