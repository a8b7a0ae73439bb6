/*
 * Holds the fixed table of five close-ups and the rules that go with it: which field and coach fit
 * together, and which Korean wish belongs to a detail. An index into the table is how callers name
 * a detail, so its order is part of the contract. The scope test looks in a short built-in list of
 * coaches first and asks the roster only when that doesn't match.
 */
#include "beauty/detail/detail_shots.h"

#include "base/errors.h"
#include "base/json.h"
#include "cloud/catalogs/coach_roster.h"

#include <QHash>

namespace sv {

const std::array<BeautyDetailShot, 5>& beautyDetailShots() {
    // Built on the first call and kept until the program ends, so references to a shot stay valid.
    // Index 0 is skin and 4 is finish. `QT_TR_NOOP` only marks a caption for translation, so the
    // stored text stays Korean, as the wish needs it.
    static const std::array<BeautyDetailShot, 5> shots{{
        {"skin", "SKIN", "assets/images/makeup-campaign-04.png", QT_TR_NOOP("가까이서 보는 피부 표현."),
         "A close frontal skin-detail beauty portrait. Preserve natural skin texture and facial structure; "
         "show a "
         "restrained cosmetic finish."},
        {"eyes", "EYES", "assets/images/makeup-campaign-11.png", QT_TR_NOOP("눈매에 어울리는 작은 포인트."),
         "A tight eye-detail beauty portrait. Preserve the member’s iris color, eye shape and natural "
         "lashes. Show "
         "a subtle cosmetic look on external eyelid skin."},
        {"lips", "LIPS", "assets/images/makeup-campaign-06.png", QT_TR_NOOP("나의 분위기를 담은 립 컬러."),
         "A three-quarter tight lip-detail tutorial view. Retain natural lip geometry and skin texture, with "
         "a "
         "believable small lip brush and connected hand."},
        {"product", "PRODUCT", "assets/images/makeup-campaign-03.png",
         QT_TR_NOOP("제품을 가까이 보여주는 순간."),
         "A creator holds their own compact near the lens, supported by an open palm behind it. Focus on the "
         "compact while the member’s face remains softly visible. Keep product shape and fingers natural."},
        {"finish", "FINISH", "assets/images/makeup-campaign-14.png", QT_TR_NOOP("자연스럽게 완성한 나의 룩."),
         "A clean frontal finished-makeup portrait with restrained styling, natural texture and flattering "
         "light. "
         "Preserve the selected member’s facial identity and apparent age."},
    }};
    return shots;
}

bool validBeautyDetailScope(const QString& field, const QString& coachId) {
    // Comes first, so that "rap" with "r1" is refused although the list below pairs them.
    if (field != "dance" && field != "acting")
        return false;
    static const QHash<QString, QString> older{{"d1", "dance"},  {"d2", "dance"}, {"d3", "dance"},
                                               {"d4", "dance"},  {"d5", "dance"}, {"r1", "rap"},
                                               {"r2", "rap"},    {"r3", "rap"},   {"a1", "acting"},
                                               {"a2", "acting"}, {"v1", "vocal"}, {"t1", "trot"}};
    // An unlisted coach yields an empty string, which can't equal a field that passed the first
    // test. "d1" with "dance" ends here, while "d1" with "acting" goes on to the roster.
    if (older.value(coachId) == field)
        return true;
    const std::optional<Json> profile = r64CoachProfile(coachId);
    return profile && textAt(*profile, "field") == field;
}

QString beautyDetailWish(int index) {
    // The array's `[]` doesn't check its index, so -1 or 5 must be stopped here.
    if (index < 0 || index >= int(beautyDetailShots().size()))
        throw ArgumentError("No such detail.");
    const BeautyDetailShot& shot = beautyDetailShots()[index];
    // Fixed: the wish that the service reads, in the words it is trained on.
    return QString::fromUtf8("메이크업 · ") + shot.label + ". " + QString::fromUtf8(shot.caption) +
           QString::fromUtf8(
               " 제 사진의 얼굴, 나이, 피부색은 유지해주세요. 자연스러운 피부와 머릿결, 가까운 인물 구도로 "
               "완성하고 싶어요.");
}

} // namespace sv
