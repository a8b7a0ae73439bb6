/*
 * Feeds arbitrary JSON to the readers behind a makeup project: the list of results, the
 * capabilities, the sharing grant and the kept hand-over. `feed` parses once and passes the parts
 * on; some calls are there just to show that nothing escapes them, others have their results
 * checked.
 */
#include "beauty/gallery/cloud_pictures.h"
#include "beauty/studio/project_request.h"
#include "beauty/studio/sharing_grant.h"
#include "fuzz/fuzz.h"

#include <QSet>

namespace sv::fuzz {
namespace {

// A fixed time, so that an input gives the same verdict about a grant's validity on every run.
constexpr qint64 now = 1'800'000'000'000;

void projects(const Json& answer) {
    QSet<QString> ids;
    for (const CloudPicture& picture : cloudPicturesIn(answer)) {
        require(picture.isWellFormed(), "a listed result has well-formed ids");
        require(!ids.contains(picture.id()), "a result is listed once");
        ids.insert(picture.id());
    }
}

/// What a makeup project is sent with: the service's capabilities and sharing grant, and the kept hand-over.
void projectRequest(const Json& capabilities, const Json& grant, const Json& selection) {
    // Stays 0 when the capabilities are refused, and the request below is still built with it.
    qint64 budget = 0;
    readOrRefused([&] { budget = projectBudget(capabilities); });
    sharingProjectConfirmed(valueAt(selection, "policy"), grant, now);
    if (sharingGrantConfirmed(grant, now))
        require(!textAt(grant, "version").isEmpty(), "a confirmed grant has its version");

    // Anything but an object counts as no hand-over, and then the request's link is null as well.
    const std::optional<Json> handedOver = selection.is_object() ? std::optional(selection) : std::nullopt;
    beautyBriefPayload({{"mood", "calm"}}, "survey-1", handedOver);
    const ProjectRequest request{.sourceId = "0123456789abcdef",
                                 .link = handedOver ? valueAt(selection, "link") : Json(),
                                 .selection = handedOver,
                                 .look = "glam",
                                 .budget = budget,
                                 .brief = valueAt(capabilities, "brief"),
                                 .sharing = grant};
    require(request.body().is_object(), "a request has a body");
}

} // namespace

/// The input is the service's list of projects, or an object with "capabilities", "grant" and "selection".
void feed(QByteArrayView input) {
    const Json document = jsonOf(input);
    projects(document);
    projectRequest(valueAt(document, "capabilities"), valueAt(document, "grant"),
                   valueAt(document, "selection"));
    // Uses the whole document in each role, so that an input without the three keys still reaches
    // these readers.
    projectRequest(document, document, document);
}

} // namespace sv::fuzz
