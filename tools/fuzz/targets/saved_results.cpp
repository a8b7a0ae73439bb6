/*
 * Reads the input both as an index and as a single entry, and holds the records from either to the
 * same checks. Input that is no JSON counts as null for the index.
 */
#include "beauty/saved/saved_result.h"
#include "fuzz/fuzz.h"

namespace sv::fuzz {

/// The input is an entry file or the index.
void feed(QByteArrayView input) {
    const QString owner = "mina";
    std::vector<BeautySavedResult> records = savedResultsIn(parseJson(input).value_or(Json()), owner);
    if (const auto entry = parseSavedEntry(input, owner))
        records.push_back(*entry);

    for (const BeautySavedResult& record : records) {
        require(isSavedMediaName(record.sourceFile) && isSavedMediaName(record.resultFile),
                "a record names only its own files");
        require(!dateText(record.created).isEmpty(), "a record has a date to show");
        const auto again = parseSavedEntry(encodeJson(record.toJson()), owner);
        // The time is compared on its own too, besides the written form.
        require(again && again->toJson() == record.toJson() && again->created == record.created,
                "a record that is written back reads the same");
    }
}

} // namespace sv::fuzz
