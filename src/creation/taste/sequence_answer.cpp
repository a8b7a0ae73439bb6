/*
 * Checks the service's answer for one step of the sequence against the stored record and throws at
 * the first mismatch, so an answer that returns from here may be kept. The envelope is checked
 * first, then the progress fields, then each step, and last the agreement between the envelope and
 * the step it speaks of. The order matters, because the steps are indexed only after their count
 * has been compared with the record.
 */
#include "creation/taste/sequence_answer.h"

#include "base/errors.h"
#include "cloud/api/ids.h"
#include "core/language/tr.h"

namespace sv {
namespace {

/// A succeeded image names its asset. A text that is no asset id is the service's own fault, which asking
/// again does not mend.
bool isAssetIdAt(const Json& object) {
    const auto id = optionalText(valueAt(object, "resultAssetId"));
    if (!id)
        return false;
    usableResultId(*id);
    return true;
}

bool isImageOfTheSequence(const Json& object) {
    return textAt(object, "model") == sequenceModel && valueAt(object, "quantity") == 1;
}

void require(bool holds, const QString& message) {
    if (!holds)
        throw StateError(message);
}

} // namespace

void checkSequenceAnswer(const Json& record, const Json& answer) {
    const qint64 submitted = integerAt(record, "submitted").value_or(-1);
    require(answer.is_object() && valueAt(answer, "sequenceId") == valueAt(record, "id") &&
                integerAt(answer, "index") == submitted && isImageOfTheSequence(answer),
            translatable("생성 결과를 확인하지 못했습니다."));

    static const QStringList states{"submitting", "unknown", "succeeded"};
    const QString state = textAt(answer, "state");
    const bool succeeded = state == "succeeded";
    const Json& steps = valueAt(answer, "steps");
    // With "submitted" at 2, a succeeded answer must give "next" as 3 and any other state must
    // give 2; both carry three steps, 0 to 2.
    require(integerAt(answer, "total") == sequenceLength && states.contains(state) &&
                integerAt(answer, "next") == submitted + (succeeded ? 1 : 0) && steps.is_array() &&
                std::cmp_equal(steps.size(), submitted + 1),
            translatable("생성 순서 응답이 올바르지 않습니다."));

    for (qint64 index = 0; index <= submitted; ++index) {
        const Json& step = steps[static_cast<size_t>(index)];
        const bool stepSucceeded = textAt(step, "state") == "succeeded";
        // Only the last step may be unfinished, since a step begins after the one before it has
        // succeeded. An unfinished step needs no asset id.
        require(step.is_object() && integerAt(step, "index") == index && isImageOfTheSequence(step) &&
                    (index == submitted || stepSucceeded) && (!stepSucceeded || isAssetIdAt(step)),
                translatable("이미지 결과 기록이 올바르지 않습니다."));
    }

    const Json& own = steps[static_cast<size_t>(submitted)];
    require(valueAt(own, "state") == valueAt(answer, "state") &&
                valueAt(own, "resultAssetId") == valueAt(answer, "resultAssetId") &&
                (!succeeded || isAssetIdAt(answer)),
            translatable("이미지 결과가 일치하지 않습니다."));
}

} // namespace sv
