// What the chat shows of the session: the bubbles, the composer and the images.
#include "cloud/catalogs/coach_roster.h"
#include "coach/engine/engine_model.h"

namespace sv {
namespace {

constexpr auto vevuPortrait = "assets/images/vevu_gold_3d.png";

QVariantMap bubble(const QString& key, const char* kind, const QString& speaker, const QString& portrait,
                   const QString& text) {
    return {{"key", key}, {"kind", kind}, {"speaker", speaker}, {"portrait", portrait}, {"text", text}};
}

} // namespace

// A coach missing from the roster gives an empty profile and so an empty name. The Korean name is
// used only when the language is Korean and the profile has one.
QString CoachEngineModel::coachName() const {
    const Json profile = r64CoachProfile(coachId_).value_or(Json::object());
    if (languageCode() == u"ko" && profile.contains("nameKo"))
        return textAt(profile, "nameKo");
    return textAt(profile, "name");
}

QString CoachEngineModel::coachPart() const {
    return textAt(r64CoachProfile(coachId_).value_or(Json::object()), "part");
}

// Falls back to Vevu's portrait when the coach has no image.
QString CoachEngineModel::coachImage() const {
    const QString image = textAt(r64CoachProfile(coachId_).value_or(Json::object()), "image");
    return image.isEmpty() ? QString(vevuPortrait) : image;
}

std::optional<qint64> CoachEngineModel::next() const {
    if (!hasSession())
        return std::nullopt;
    return integerAt(session_, "next");
}

// Finds the status question whose `n` equals `next`, so `next` = 3 gives question 3. The static
// null lets it return a reference when none waits; a reference to a real question holds only until
// `status_` is replaced.
const Json& CoachEngineModel::waitingQuestion() const {
    static const Json none;
    const std::optional<qint64> waiting = next();
    for (const Json& question : listAt(status_, "questions")) {
        if (waiting && valueAt(question, "n") == *waiting)
            return question;
    }
    return none;
}

QStringList CoachEngineModel::chips() const {
    QStringList chips;
    for (const Json& chip : listAt(waitingQuestion(), "chips"))
        chips << textForm(chip);
    return chips;
}

// A missing count reads as 0, which makes `makeImage` refuse the free tier.
int CoachEngineModel::freeRemaining() const {
    return int(integerAt(status_, "freeRemaining").value_or(0));
}

// Shows 100 when the status gives no price.
int CoachEngineModel::paidPoints() const {
    return int(integerAt(status_, "paidPoints").value_or(100));
}

// Answered questions up to the first gap, then the waiting one; the picture follows the third.
void CoachEngineModel::updateRows() {
    QList<QVariantMap> rows;
    const QString name = coachName();
    const bool korean = languageCode() == u"ko";
    const std::optional<qint64> waiting = next();
    // Without a session the list is empty, and the conversation is cleared below.
    for (const Json& question : hasSession() ? listAt(status_, "questions") : Json::array()) {
        const Json& n = valueAt(question, "n");
        const Json* given = nullptr;
        for (const Json& answer : listAt(session_, "answers")) {
            if (valueAt(answer, "n") == n) {
                given = &answer;
                break;
            }
        }
        // With answers 1 and 2 and `next` = 3, the rows cover questions 1 to 3 and stop. If answer
        // 1 were missing, the loop would end at once, because question 1 is neither answered nor
        // waiting.
        if (!given && !(waiting && n == *waiting))
            break;
        // The number goes into the row keys, such as "q3", "a3", "r3" and "c3", so a row keeps its
        // key when the list is rebuilt.
        const QString number = textForm(n);
        // Fixed: the Korean half of the pair
        rows << bubble("q" + number, "vevu",
                       korean ? "루미 · " + name + " 코치의 질문 " + number + "/5"
                              : "Vevu · " + name + "'s question " + number + "/5",
                       vevuPortrait, textAt(question, korean ? "ko" : "en"));
        if (!given)
            break;
        rows << bubble("a" + number, "user", {}, {}, textForm(valueAt(*given, "raw")));
        rows << bubble("r" + number, "vevu", koEn("루미 · 코치님께 전했어요", "Vevu · told your coach"),
                       vevuPortrait, textAt(*given, "relay"));
        // The coach's bubble appears only when there is a reply to show.
        if (!textAt(*given, "coachReply").isEmpty())
            rows << bubble("c" + number, "coach", name, coachImage(), textAt(*given, "coachReply"));
        // Also true for the placeholder that `makeGif` sets, so the intro appears while the
        // picture is still being made.
        if (n == 3 && valueAt(session_, "gif").is_object()) {
            const Json& gif = session_["gif"];
            rows << bubble("gif-intro", "vevu", koEn("루미의 순간 움짤", "Vevu's instant GIF"), vevuPortrait,
                           koEn("잠깐, 지금 말한 걸로 3초만 보여줄게요.",
                                "Wait — here are 3 seconds of what you just said."));
            if (textAt(gif, "state") == u"attention") {
                rows << bubble("gif-attention", "vevu", {}, vevuPortrait,
                               koEn("움짤을 만들지 못했어요. 질문은 계속할 수 있어요.",
                                    "Could not make the GIF. You can keep going."));
            } else {
                QVariantMap picture = bubble("gif", "gif", {}, {}, {});
                picture["state"] = textAt(gif, "state");
                picture["mediaId"] = textAt(gif, "mediaId");
                // False until `loadMedia` has the bytes in memory; it then calls this method
                // again, which turns it true.
                picture["ready"] = media_.contains(textAt(gif, "mediaId"));
                rows << picture;
            }
        }
    }
    conversation_.setRows(rows);

    QList<QVariantMap> images;
    int index = 0;
    for (const Json& entry : listAt(session_, "images")) {
        const QString mediaId = textAt(entry, "mediaId");
        // The fallback key is computed for every entry, used or not, so it equals the position: a
        // third entry without a `requestId` gets "2".
        images << QVariantMap{{"key", textAt(entry, "requestId", QString::number(index++))},
                              {"state", textAt(entry, "state")},
                              {"mediaId", mediaId},
                              {"ready", media_.contains(mediaId)}};
    }
    images_.setRows(images);
}

} // namespace sv
