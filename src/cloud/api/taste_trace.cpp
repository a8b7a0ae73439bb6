/*
 * Builds one debug line for each traced step of a taste request. Paths and answers pass through
 * lists of known values, so that unexpected text from either is replaced or left out.
 */
#include "cloud/api/taste_trace.h"

namespace sv {
namespace {

constexpr auto capabilitiesPath = "/v1/taste/capabilities";

// Paths with "/jobs/request/" are tested first and lose what follows. The rest must match a listed
// path exactly: "/v1/taste/sequences/" with an id becomes "/v1/taste/[other]", and so would a
// listed path with a query.
QString endpointOf(const QString& path) {
    static const QStringList plain{capabilitiesPath, "/v1/taste/quotes", "/v1/taste/jobs"};
    if (path.contains("/jobs/request/"))
        return "/v1/taste/jobs/request/[redacted]";
    return plain.contains(path) ? path : "/v1/taste/[other]";
}

Json expectedPartOf(const Json& capabilities) {
    static const QStringList requirements{"GPT_IMAGE_2_AUTH_AND_ENABLE", "PUBLIC_REFERENCE_RESOLVER",
                                          "RESULT_STORAGE", "APPROVED_TASTE_PRICE_AND_BUDGET_POLICY",
                                          "TASTE_SERVICE_CONFIGURATION"};
    // Fixed: the service's own refusals, matched as it words them.
    static const QStringList errors{"Not found",
                                    "Not Found",
                                    "요청 경로를 확인해 주세요.",
                                    "요청 경로를 찾을 수 없습니다.",
                                    "회원 로그인이 필요합니다.",
                                    "로그인이 필요합니다."};
    Json safe = Json::object();
    // The value is read only after its check has passed, so a key that is missing or has an
    // unexpected value is left out of the line.
    const auto copyIf = [&](const char* key, bool expected) {
        if (expected)
            safe[key] = capabilities[key];
    };
    copyIf("enabled", valueAt(capabilities, "enabled").is_boolean());
    copyIf("model", textAt(capabilities, "model") == "gpt-image-2");
    copyIf("quantity", numberAt(capabilities, "quantity") == 1);
    copyIf("referenceCount", numberAt(capabilities, "referenceCount") == 5);
    copyIf("quoteRequired", valueAt(capabilities, "quoteRequired").is_boolean());
    if (valueAt(capabilities, "missing").is_array()) {
        // Unknown names are dropped one by one. A list with "RESULT_STORAGE" and a name not listed
        // above keeps just the first, and a list of unknown names stays as an empty array.
        Json& missing = safe["missing"] = Json::array();
        for (const QString& name : textsAt(capabilities, "missing")) {
            if (requirements.contains(name))
                missing.push_back(name);
        }
    }
    copyIf("error", errors.contains(textAt(capabilities, "error")));
    return safe;
}

} // namespace

void tasteHttpTrace(const QString& method, const QString& path, const QUrl& server, const QString& stage,
                    const TasteTraceDetails& details) {
    if (!path.startsWith("/v1/taste/"))
        return;
    Json line{{"method", method},
              {"endpoint", endpointOf(path)},
              {"server", server.toString(QUrl::RemovePath | QUrl::RemoveUserInfo | QUrl::RemoveQuery)},
              {"stage", stage},
              {"authenticated", details.authenticated}};
    if (details.status)
        line["http"] = *details.status;
    // Needs the exact capabilities path; answers on other taste paths add only their status.
    if (details.response && path == capabilitiesPath)
        line["response"] = expectedPartOf(*details.response);
    qDebug("TASTE_HTTP %s", encodeJson(line).constData());
}

} // namespace sv
