/*
 * Reads the input as a project snapshot and as the studio's record, and checks that a snapshot
 * which applies is taken into the record unchanged. The same document serves in three pairings, so
 * a bare snapshot, a record with one inside and a document used as both all reach the merge.
 */
#include "fuzz/fuzz.h"
#include "quick_studio/engine/quick_project.h"

namespace sv::fuzz {
namespace {

/// A snapshot of a project as the service answers it, over the record that the studio keeps.
void snapshot(const Json& incoming, const Json& record) {
    const std::vector<Json> operations = quick::operationsOf(incoming);
    require(std::ranges::all_of(operations, &Json::is_object), "operations are objects");
    QStringList ids = quick::assetIdsOf(incoming);
    // An empty id would be a fetch of nothing, so it counts as a failure like a repeated one.
    require(ids.removeDuplicates() == 0 && !ids.contains(QString()), "each asset is fetched once");
    for (const QString& id : ids)
        quick::kindOfAsset(incoming, id);
    // Each of the three may find nothing; a diagnosis is asked only for an operation that exists.
    for (const auto& operation : {quick::activeOperation(operations), quick::reviewOperation(operations),
                                  quick::failedOperation(operations)}) {
        if (operation)
            quick::diagnosis(textAt(incoming, "id"), *operation);
    }
    const Json& shown = valueAt(record, "projectSnapshot");
    // Most checks of the merge rest on this: an incomplete snapshot, or one that may not replace
    // the shown one, must leave the record alone.
    if (!quick::isCompleteSnapshot(incoming) || !quick::appliesOver(std::nullopt, shown, incoming))
        return;
    quick::restoresFilmOptions(shown, incoming);
    const Json kept = quick::recordWithSnapshot(record, incoming);
    require(textAt(kept, "id") == textAt(incoming, "id") && valueAt(kept, "projectSnapshot") == incoming,
            "the record follows the applied snapshot");
    // The same snapshot can arrive twice, and the second must not be refused.
    require(quick::appliesOver(textAt(incoming, "id"), incoming, incoming), "a snapshot applies over itself");
}

void studioReaders(const Json& value) {
    quick::singleFilmReady(value);
    quick::earlierProjectLabel(value);
    quick::discriminatorOf(valueAt(value, "creationContext"), "draft-1");
    quick::initialDetailWish(textAt(value, "wish"), textAt(value, "pageWish"));
}

} // namespace

/// The input is a project snapshot or the studio's kept record ("projectSnapshot" inside).
void feed(QByteArrayView input) {
    const Json document = jsonOf(input);
    snapshot(document, valueAt(document, "record"));
    snapshot(valueAt(document, "projectSnapshot"), document);
    snapshot(document, document);
    studioReaders(document);
}

} // namespace sv::fuzz
