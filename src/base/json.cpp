/*
 * Turns text into `Json` values and back, edits objects in bulk and reads single fields of
 * uncertain shape. Parsing scans the raw text for its nesting before it feeds a `JsonBuilder`;
 * encoding checks the finished value against the same depth limit before writing it. The bulk
 * edits append straight to an object's underlying list, so they must keep its keys distinct
 * themselves. The readers that take a key go through `valueAt`, which gives a shared null for what
 * is missing.
 */
#include "base/json.h"

#include "base/errors.h"
#include "base/json_builder.h"

#include <cmath>
#include <unordered_map>

namespace sv {
namespace {

// Copying and writing a value recurse, so the stack limits its depth.
constexpr int deepestNesting = 200;
// No object that the service, the store or the settings hold comes near: the largest, the published
// content's items, fit in its 512,000 bytes. A larger one is an attack or a fault.
constexpr std::size_t mostKeys = 100'000;

// Counts open brackets outside strings, without checking that they match: 200 nested lists pass,
// the 201st opening bracket fails.
bool nestsTooDeeply(QByteArrayView text) {
    int depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepestNesting)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// What is written must be readable again by parseJson.
bool isWritable(const Json& value, int depth) {
    if (value.is_number_float())
        return std::isfinite(value.get<double>());
    if (!value.is_structured())
        return !value.is_binary() && !value.is_discarded();
    // The root has depth 0, so containers at depths 0 to 199 pass: the same 200 levels that
    // `parseJson` accepts.
    return depth < deepestNesting && std::all_of(
                                         value.begin(), value.end(),
                                         [depth](const Json& entry) { return isWritable(entry, depth + 1); });
}

Json::object_t::Container& entriesOf(Json& object) {
    // As a plain list, which neither searches nor checks.
    return static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
}

} // namespace

std::optional<Json> parseJson(QByteArrayView text) {
    if (nestsTooDeeply(text))
        return std::nullopt;
    JsonBuilder builder(mostKeys);
    // Also false for text left over after the value, and when the builder refuses a key beyond
    // `mostKeys`.
    if (!Json::sax_parse(text.begin(), text.end(), &builder))
        return std::nullopt;
    return std::optional<Json>(std::in_place, builder.take());
}

void assignKeys(Json& target, const Json& changes) {
    if (!target.is_object())
        target = Json::object();
    if (!changes.is_object())
        return;
    auto& entries = entriesOf(target);
    // Holds positions instead of pointers, because appending can move the entries.
    std::unordered_map<std::string, std::size_t> index;
    index.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        index.emplace(entries[i].first, i);
    for (const auto& [key, value] : changes.items()) {
        if (const auto at = index.find(key); at != index.end()) {
            entries[at->second].second = value;
        } else {
            // The size before appending is the new entry's position: with {a:1, b:2} and changes
            // {b:3, c:4}, b is overwritten at 1 and c is recorded at 2, giving {a:1, b:3, c:4}.
            index.emplace(key, entries.size());
            entries.emplace_back(key, value);
        }
    }
}

Json entriesWhere(const Json& object,
                  const std::function<bool(const std::string& key, const Json& value)>& keep) {
    Json kept = Json::object();
    if (!object.is_object())
        return kept;
    auto& entries = entriesOf(kept);
    // The keys of one object differ, so none needs looking for.
    for (const auto& [key, value] : object.items()) {
        if (keep(key, value))
            entries.emplace_back(key, value);
    }
    return kept;
}

QByteArray encodeJson(const Json& value) {
    // `dump` would write infinity or NaN as null without complaint, so such values are refused
    // beforehand.
    if (!isWritable(value, 0))
        throw FormatError("The value cannot be written as JSON.");
    try {
        // Throws on text that is not valid UTF-8, which `isWritable` does not look at.
        return QByteArray::fromStdString(value.dump());
    } catch (const Json::exception& error) {
        throw FormatError(messageOf(error));
    }
}

const Json& valueAt(const Json& object, std::string_view key) {
    // Static, so that the returned reference stays valid; one to a found value lasts only as long
    // as `object` keeps it in place.
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

const Json& objectAt(const Json& object, std::string_view key) {
    static const Json empty = Json::object();
    const Json& value = valueAt(object, key);
    return value.is_object() ? value : empty;
}

const Json& listAt(const Json& object, std::string_view key) {
    static const Json empty = Json::array();
    const Json& value = valueAt(object, key);
    return value.is_array() ? value : empty;
}

std::optional<QString> optionalText(const Json& value) {
    return value.is_string() ? std::optional(value.get<QString>()) : std::nullopt;
}

QString textAt(const Json& object, std::string_view key, const QString& fallback) {
    return optionalText(valueAt(object, key)).value_or(fallback);
}

QStringList textsAt(const Json& object, std::string_view key) {
    QStringList texts;
    for (const Json& entry : listAt(object, key)) {
        if (entry.is_string())
            texts.append(entry.get<QString>());
    }
    return texts;
}

std::optional<qint64> integerAt(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    // The parser keeps 3 and 3.0 apart: here 3 counts and 3.0 gives nothing.
    return value.is_number_integer() ? std::optional(value.get<qint64>()) : std::nullopt;
}

std::optional<double> numberAt(const Json& object, std::string_view key) {
    const Json& value = valueAt(object, key);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

bool isTrueAt(const Json& object, std::string_view key) {
    return valueAt(object, key) == true;
}

QString textForm(const Json& value) {
    if (value.is_null())
        return {};
    // Unlike the readers above, this can throw: `encodeJson` refuses a value such as infinity.
    return value.is_string() ? value.get<QString>() : QString::fromUtf8(encodeJson(value));
}

} // namespace sv
