/*
 * Decides whether two plans mean the same lookbook film and builds the binding that ties a plan to
 * the exact bytes of its clip. The comparisons work on the raw JSON, so a missing key and a null
 * one can count as different. The binding needs the clip's bytes already loaded, since it carries
 * their digest.
 */
#include "film/request/selected_reference.h"

#include "base/digest.h"
#include "base/errors.h"
#include "core/language/tr.h"

#include <QRegularExpression>
#include <QUrl>

namespace sv::film {

bool isSelectedReferencePlan(const Json& plan) {
    return textAt(plan, "creationMode") == "selected-reference-v1" &&
           valueAt(plan, "creationMode").is_string();
}

// Only `other` is tested for its mode; the caller vouches for `plan`.
bool sameSelectedReference(const Json& plan, const Json& other) {
    if (!other.is_object() || !isSelectedReferencePlan(other))
        return false;
    for (const char* key :
         {"recommendationTemplateId", "lookbookId", "referenceVideoAsset", "referencePosterAsset",
          "lookbookTitle", "lookbookScene", "filmTemplate", "referenceSeconds"}) {
        // Presence is compared first, which also keeps at() from being called on a missing key. A
        // key absent from both plans counts as equal.
        if (plan.contains(key) != other.contains(key) ||
            (plan.contains(key) && plan.at(key) != other.at(key)))
            return false;
    }
    return true;
}

// The test runs one way: a plan without a selection matches any other, but a plan that names "a"
// does not match one that names none.
bool sameExplicitSourceSelection(const Json& plan, const Json& other) {
    const Json& selection = valueAt(plan, "sourceSelectionId");
    if (selection.is_null())
        return true;
    if (!selection.is_string() || selection.get_ref<const std::string&>().empty())
        return false;
    return valueAt(other, "sourceSelectionId") == selection;
}

Json selectedReferenceBinding(const Json& plan, const QByteArray& referenceBytes) {
    const QString contentId = textAt(plan, "lookbookId");
    const QString reference = textAt(plan, "referenceVideoAsset");
    if (contentId.isEmpty() || reference.isEmpty() || referenceBytes.isEmpty())
        throw FormatError(translatable("선택한 영상의 원본 정보를 확인할 수 없습니다."));

    static const QRegularExpression packaged("^assets/clips/[A-Za-z0-9_-]+\\.mp4$");
    static const QRegularExpression published(
        "^/v1/content/media/([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})$");
    QString source = "asset", sourceKey = reference;
    // A packaged clip keeps its whole path as the key. Anything else must be an https address
    // whose path is exactly the media path, and then only the id at its end becomes the key.
    if (!packaged.match(reference).hasMatch()) {
        const QUrl address(reference, QUrl::StrictMode);
        const auto media = published.match(address.path());
        if (!address.isValid() || address.scheme() != "https" || !media.hasMatch())
            throw FormatError(translatable("선택한 영상의 공개 원본 주소를 확인할 수 없습니다."));
        source = "published";
        sourceKey = media.captured(1);
    }
    return {{"version", "selected-reference-v1"},
            {"contentId", contentId},
            {"sha256", sha256Hex(referenceBytes)},
            {"source", source},
            {"sourceKey", sourceKey}};
}

} // namespace sv::film
