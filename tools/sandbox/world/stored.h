#pragma once

#include "sandbox/common.h"

/// Lets a struct convert to and from `Json` by its fields. The library's own macro serves only the
/// sorting JSON type, which would reorder what clients sent.
#define SV_SANDBOX_STORED(Type, ...)                                                                         \
    inline void to_json(Json& nlohmann_json_j, const Type& nlohmann_json_t) {                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    inline void from_json(const Json& nlohmann_json_j, Type& nlohmann_json_t) {                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))                           \
    }

template <>
struct nlohmann::adl_serializer<sv::sandbox::Millis> {
    static void to_json(ordered_json& json, sv::sandbox::Millis time) { json = time.count(); }
    static void from_json(const ordered_json& json, sv::sandbox::Millis& time) {
        time = sv::sandbox::Millis(json.get<std::int64_t>());
    }
};
