#include "sandbox/settings.h"

namespace sv::sandbox {

Json applicationSettings(int port, const std::filesystem::path& caFile, const Json& earlier) {
    const std::string origin = "https://127.0.0.1:" + std::to_string(port);
    // Falls back to 12 characters of a new random id when `earlier` lacks the pointer. `earlier`
    // must be a JSON object, if need be an empty one, since `value` throws on other types such as
    // null.
    const auto secret = [&](const char* pointer) {
        return earlier.value(Json::json_pointer(pointer), randomId().substr(0, 12));
    };
    return {{"baseUrl", origin},
            {"caFile", caFile.string()},
            {"adminEditPassword", secret("/adminEditPassword")},
            {"termsUrl", origin + "/terms"},
            {"firebase",
             {{"apiKey", secret("/firebase/apiKey")},
              {"appId", "1:1:web:sandbox"},
              {"messagingSenderId", "1"},
              {"projectId", "starvale-sandbox"},
              {"authDomain", "127.0.0.1"},
              {"storageBucket", "starvale-sandbox"},
              {"identityUrl", origin},
              {"tokenUrl", origin}}},
            {"google",
             {{"clientId", "starvale-sandbox"},
              {"clientSecret", secret("/google/clientSecret")},
              {"authUrl", origin},
              {"tokenUrl", origin}}},
            {"fileStore", {{"url", origin}, {"bucket", "starvale-sandbox"}}},
            {"sites", Json::object()}};
}

} // namespace sv::sandbox
