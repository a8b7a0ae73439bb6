#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string_view>

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const ordered_json& json, QString& text) {
        text = QString::fromStdString(json.get_ref<const std::string&>());
    }
};

namespace sv {

/// Keeps key order, tells integers from reals and null from absent. Beware: `Json copy{other}` is a list.
using Json = nlohmann::ordered_json;

/// The one parser, linear in the text. Gives nothing for malformed text, malformed UTF-8, absurd nesting or
/// an object of more than 100,000 keys, which callers report as a format error.
std::optional<Json> parseJson(QByteArrayView text);

/// Sets each key of `changes` in the object `target` in time linear in both: a key it holds takes the new
/// value where it stands, a new one goes to the end. `target[key] = value` in a loop would look each key up
/// among all before it. A `target` that is no object becomes one.
void assignKeys(Json& target, const Json& changes);
/// The entries of `object` that `keep` accepts, in their order, in linear time; an empty object for a
/// value that is no object.
Json entriesWhere(const Json& object,
                  const std::function<bool(const std::string& key, const Json& value)>& keep);

/// Compact UTF-8. Throws `FormatError` for what JSON cannot hold, such as infinity.
QByteArray encodeJson(const Json& value);

// Lenient readers: none throws, whatever `object` is and whatever the key holds.

/// The value under `key`, or null.
const Json& valueAt(const Json& object, std::string_view key);
/// The object or the list under `key`, or an empty one.
const Json& objectAt(const Json& object, std::string_view key);
const Json& listAt(const Json& object, std::string_view key);

std::optional<QString> optionalText(const Json& value);
QString textAt(const Json& object, std::string_view key, const QString& fallback = {});
/// The texts in the list under `key`; other entries are left out.
QStringList textsAt(const Json& object, std::string_view key);
/// Only a JSON integer counts; `numberAt` takes reals too.
std::optional<qint64> integerAt(const Json& object, std::string_view key);
std::optional<double> numberAt(const Json& object, std::string_view key);
/// True only for the value `true`.
bool isTrueAt(const Json& object, std::string_view key);

/// Any value as a person would read it: nothing for a missing one (null), a text without its quotes, anything
/// else as JSON. So a line built of a missing value shows a hole that its caller can see and leave out, and
/// never the word "null".
QString textForm(const Json& value);

} // namespace sv
