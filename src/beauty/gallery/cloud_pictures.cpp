/*
 * Turns the service's answer into the gallery's list of results, and later checks one of them
 * against a fresh copy of its project. Only projects whose brief has the mode "quick" count. An
 * operation becomes a picture when its kind is known, its state is a finished one and its four ids
 * are well formed.
 */
#include "beauty/gallery/cloud_pictures.h"

#include "core/language/tr.h"

namespace sv {
namespace {

struct Kind {
    bool video;
    QString headline;
};

/// Null for an operation that makes nothing to keep.
const Kind* kindOf(const Json& operation) {
    // Static, so that the returned pointer stays valid after the call. The headline is used when
    // the operation brings none of its own, and "voice" counts as a video just like "film".
    static const std::map<QString, Kind> kinds{{"candidate", {false, translatable("완성된 이미지")}},
                                               {"film", {true, translatable("완성된 영상")}},
                                               {"voice", {true, translatable("내 목소리를 더한 영상")}}};
    const auto found = kinds.find(textAt(operation, "kind"));
    return found == kinds.end() ? nullptr : &found->second;
}

QString createdText(const Json& object) {
    return textForm(valueAt(object, "created"));
}

std::optional<CloudPicture> pictureOf(const Json& project, const Json& operation) {
    static const QStringList finished{"review", "accepted", "rejected"};
    const ResultIdentity identity{textAt(project, "id"), textAt(operation, "id"), textAt(project, "sourceId"),
                                  textAt(operation, "assetId")};
    const Kind* kind = kindOf(operation);
    const QString state = textAt(operation, "state");
    if (!kind || !finished.contains(state) || !identity.isWellFormed())
        return std::nullopt;
    // The date is the operation's own, else the project's, else a default `Moment`, so a bad date
    // never costs the member the result.
    return CloudPicture{
        identity, textAt(objectAt(operation, "direction"), "headline", kind->headline), state, kind->video,
        parseMoment(createdText(operation)).value_or(parseMoment(createdText(project)).value_or(Moment()))};
}

} // namespace

std::vector<CloudPicture> cloudPicturesIn(const Json& answer) {
    // A multimap, because two projects with the same creation text must both be kept.
    std::multimap<QString, const Json*, std::greater<>> projects;
    for (const Json& project : listAt(answer, "projects")) {
        if (textAt(objectAt(objectAt(project, "policy"), "brief"), "mode") == "quick")
            projects.emplace(createdText(project), &project);
    }

    std::vector<CloudPicture> pictures;
    // Maps a picture's id to its index in `pictures`, which stays right while the vector grows.
    std::map<QString, size_t> places;
    for (const auto& [created, project] : projects) {
        for (const Json& operation : objectAt(*project, "operations")) {
            const auto picture = pictureOf(*project, operation);
            if (!picture)
                continue;
            // A repeated id replaces the earlier picture in its place. Ids a, b, a give two
            // pictures, with a's data from the third.
            if (const auto [place, isNew] = places.emplace(picture->id(), pictures.size()); isNew)
                pictures.push_back(*picture);
            else
                pictures[place->second] = *picture;
        }
    }
    return newestFirst(std::move(pictures));
}

// Compares the ids and the kind but not the state, so a result that went from "review" to
// "accepted" since the list was read still passes.
bool provesPicture(const Json& project, const CloudPicture& picture) {
    const Json& operation = objectAt(objectAt(project, "operations"), picture.operationId.toStdString());
    const Kind* kind = kindOf(operation);
    return textAt(project, "id") == picture.projectId && textAt(project, "sourceId") == picture.sourceId &&
           textAt(operation, "assetId") == picture.resultId && kind && kind->video == picture.video;
}

} // namespace sv
