#pragma once

#include "base/json.h"

namespace sv {

/// Builds a `Json` from parser events in time linear in the text. The ordered map would look for each new
/// key among all before it; here a large object finds its keys through an index, and an object with more
/// than `mostKeys` keys ends the parse.
class JsonBuilder {
public:
    explicit JsonBuilder(std::size_t mostKeys) : mostKeys_(mostKeys) {}

    Json take() { return std::move(root_); }

    // The parser's events.
    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(Json::number_integer_t value) { return place(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return place(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return place(value); }
    bool string(std::string& value) { return place(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool key(std::string& name);
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Open {
        Json* value;
        /// For objects beyond a few keys: where each key stands.
        std::unordered_map<std::string, std::size_t> index = {};
    };

    bool place(Json value);
    bool open(Json value);
    bool close();

    std::size_t mostKeys_;
    Json root_;
    std::vector<Open> open_;
    /// Where the value of the last key goes.
    Json* slot_ = nullptr;
};

} // namespace sv
