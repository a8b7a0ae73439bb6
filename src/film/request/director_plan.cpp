/*
 * Reads, checks and writes the plan for directing a 15-second film. `fromJson` repairs what it can
 * piece by piece, then runs `validate` on the result and falls back to the default plan if that
 * throws. `toJson` writes whatever the plan holds, so a plan changed by hand needs `validate`
 * first. The tables below serve both the repair and the check.
 */
#include "film/request/director_plan.h"

#include "base/errors.h"
#include "core/language/tr.h"

#include <cmath>

namespace sv::film {
namespace {

const QStringList actions{"pose", "walk", "turn", "groove"};
const QStringList angles{"eye", "low", "threeQuarter"};
const QStringList cameras{"static", "push", "pull", "left", "right"};
const QStringList framings{"wide", "medium", "close"};

QString choice(const Json& shot, std::string_view key, const QStringList& table, const QString& fallback) {
    const QString value = textAt(shot, key);
    return valueAt(shot, key).is_string() && table.contains(value) ? value : fallback;
}

/// The maps among the first elements of a list, at most `most` of them.
std::vector<Json> firstMaps(const Json& list, size_t most) {
    // Elements that are not objects are skipped without being counted: with `most` 3, [7, a, b, c]
    // gives a, b and c.
    std::vector<Json> maps;
    if (!list.is_array())
        return maps;
    for (const Json& element : list) {
        if (maps.size() == most)
            break;
        if (element.is_object())
            maps.push_back(element);
    }
    return maps;
}

// A fraction type fails even with a whole value: 4000 passes, 4000.0 does not.
bool isWhole(const Json& value) {
    return value.is_number_integer() || value.is_number_unsigned();
}

// Call only after `isWhole`, since converting a text or a null throws the JSON library's own
// error, not a `FormatError`.
qint64 whole(const Json& value) {
    return value.get<qint64>();
}

[[noreturn]] void fault(const char* message) {
    throw FormatError(translatable(message));
}

void validateEditorial(const Json& editorial) {
    // Settings that are empty or not enabled pass unread, whatever their layers hold.
    if (editorial.empty() || !isTrueAt(editorial, "enabled"))
        return;
    const Json& duration = valueAt(editorial, "durationMs");
    const Json& layers = valueAt(editorial, "layers");
    if (!isWhole(duration) || whole(duration) < 4000 || whole(duration) > 15000 || !layers.is_array() ||
        layers.size() > 32)
        fault(QT_TR_NOOP("모션 디자인 설정을 확인해 주세요."));
    for (const Json& layer : layers) {
        const Json& text = valueAt(layer, "text");
        const Json& start = valueAt(layer, "startMs");
        const Json& end = valueAt(layer, "endMs");
        // The order of the tests matters: types are settled before `get` and `whole` convert. With
        // a duration of 6000, a layer from 5000 to 6000 passes and one ending at 6001 fails.
        // Layers may overlap, and the 80 counts UTF-16 units.
        if (!layer.is_object() || !text.is_string() ||
            QString::fromStdString(text.get<std::string>()).size() > 80 || !isWhole(start) || !isWhole(end) ||
            whole(start) < 0 || whole(start) >= whole(end) || whole(end) > whole(duration))
            fault(QT_TR_NOOP("모션 디자인 문구와 시간을 확인해 주세요."));
    }
}

void validateLayout(const Json& layout) {
    // An empty layout means none was set; any other must have all four values valid.
    if (layout.empty())
        return;
    const Json& size = valueAt(layout, "size");
    const bool sizeFits = size.is_number() && std::isfinite(size.get<double>()) && size.get<double>() >= 24 &&
                          size.get<double>() <= 52;
    const QString position = textAt(layout, "position");
    const QString alignment = textAt(layout, "alignment");
    if (!sizeFits || !QStringList{"upper", "middle", "lower"}.contains(position) ||
        !QStringList{"left", "center"}.contains(alignment) || !valueAt(layout, "background").is_boolean())
        fault(QT_TR_NOOP("자막 크기와 위치 설정을 확인해 주세요."));
}

} // namespace

DirectorShot DirectorShot::fromJson(const Json& shot) {
    // The values are filled by position, so their order must follow the fields of `DirectorShot`.
    return {choice(shot, "action", actions, "pose"), choice(shot, "angle", angles, "eye"),
            choice(shot, "camera", cameras, "push"), choice(shot, "framing", framings, "wide")};
}

Json DirectorShot::toJson() const {
    return {{"action", action}, {"angle", angle}, {"camera", camera}, {"framing", framing}};
}

void DirectorShot::validate() const {
    if (!actions.contains(action) || !angles.contains(angle) || !cameras.contains(camera) ||
        !framings.contains(framing))
        fault(QT_TR_NOOP("장면 설정을 확인해 주세요."));
}

Json CaptionCue::toJson() const {
    return {{"startMs", startMs}, {"endMs", endMs}, {"text", text.trimmed()}};
}

DirectorPlan defaultDirectorPlan() {
    DirectorPlan plan;
    plan.shots = {
        {"pose", "eye", "push", "wide"}, {"pose", "eye", "left", "wide"}, {"pose", "eye", "pull", "wide"}};
    return plan;
}

DirectorPlan DirectorPlan::fromJson(const Json& json) {
    DirectorPlan plan = defaultDirectorPlan();
    // Shots are replaced as a set of three: two usable ones leave all the default shots, and of
    // four the first three count.
    if (const std::vector<Json> shots = firstMaps(valueAt(json, "shots"), 3); shots.size() == 3) {
        plan.shots.clear();
        for (const Json& shot : shots)
            plan.shots.push_back(DirectorShot::fromJson(shot));
    }
    for (const Json& caption : firstMaps(valueAt(json, "captions"), 3)) {
        const Json& start = valueAt(caption, "startMs");
        const Json& end = valueAt(caption, "endMs");
        // A caption with a wrong type is dropped alone. Its times are not judged here, so two
        // overlapping captions get through, fail `validate` below and turn the whole plan, shots
        // included, into the default.
        if (isWhole(start) && isWhole(end) && valueAt(caption, "text").is_string())
            plan.captions.push_back({whole(start), whole(end), textAt(caption, "text")});
    }
    plan.transition = textAt(json, "transition") == "fade" ? "fade" : "cut";
    const QString style = textAt(json, "captionStyle");
    plan.captionStyle = QStringList{"subtle", "bold", "glitch", "fade"}.contains(style) ? style : "subtle";
    if (valueAt(json, "captionLayout").is_object())
        plan.captionLayout = json.at("captionLayout");
    if (valueAt(json, "editorial").is_object())
        plan.editorial = json.at("editorial");
    try {
        plan.validate();
    } catch (const FormatError&) {
        return defaultDirectorPlan();
    }
    return plan;
}

Json DirectorPlan::toJson() const {
    Json shotList = Json::array(), captionList = Json::array();
    for (const DirectorShot& shot : shots)
        shotList.push_back(shot.toJson());
    for (const CaptionCue& caption : captions)
        captionList.push_back(caption.toJson());
    return {{"version", 1},
            {"shots", shotList},
            {"captions", captionList},
            {"transition", transition},
            {"captionStyle", captionStyle},
            {"captionLayout", captionLayout},
            {"editorial", editorial}};
}

void DirectorPlan::validate() const {
    // The extras are checked first, so their message wins when several parts are at fault.
    validateEditorial(editorial);
    validateLayout(captionLayout);
    if (shots.size() != 3 || captions.size() > 3 || !QStringList{"cut", "fade"}.contains(transition) ||
        !QStringList{"subtle", "bold", "glitch", "fade"}.contains(captionStyle))
        fault(QT_TR_NOOP("15초 영상의 장면과 자막 설정을 확인해 주세요."));
    for (const DirectorShot& shot : shots)
        shot.validate();
    // Starting at 0 also rules out a negative first start.
    qint64 previousEnd = 0;
    for (const CaptionCue& caption : captions) {
        // Captions must come in time order but may touch: after 0 to 5000, a start at 5000 passes
        // and 4999 fails. The length is measured before trimming, so surrounding spaces count
        // towards the 72.
        if (caption.startMs < previousEnd || caption.endMs <= caption.startMs || caption.endMs > 15000 ||
            caption.text.trimmed().isEmpty() || caption.text.size() > 72)
            fault(QT_TR_NOOP("자막은 겹치지 않게 0~15초, 각 72자 이내로 설정해 주세요."));
        previousEnd = caption.endMs;
    }
}

} // namespace sv::film
