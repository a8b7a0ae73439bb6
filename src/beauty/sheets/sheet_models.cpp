/*
 * Offers the two coach fields as key and label pairs: "dance" and "acting" stay fixed, the labels
 * follow the language.
 */
#include "beauty/sheets/sheet_models.h"

#include <QVariantMap>

namespace sv {

QVariantList BeautyCoachChoiceModel::fields() const {
    const bool korean = languageCode() == "ko";
    return {QVariantMap{{"key", "dance"}, {"label", korean ? QString("댄스") : QString("DANCE")}},
            QVariantMap{{"key", "acting"}, {"label", korean ? QString("연기") : QString("ACTING")}}};
}

} // namespace sv
