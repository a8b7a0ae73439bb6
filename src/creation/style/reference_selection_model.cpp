/*
 * Opens Photo Select from another screen and reports back only if the stored preferences changed.
 */
#include "creation/style/reference_selection_model.h"

#include "cloud/catalogs/style_preferences.h"
#include "core/store/corvel_store.h"

namespace sv {

QString ReferenceSelectionModel::label() const {
    return route_.pcLayout ? koEn("선택 화면으로 돌아가기", "Back to image selection")
                           : koEn("이미지 선택", "Select images");
}

Task<> ReferenceSelectionModel::openSelection() {
    const Json before = store().value(stylePreferencesKey);
    const auto saved = co_await open(StyleEntryRoute{.pcLayout = route_.pcLayout});
    // A completed save may leave the record as it was, so the value from before the visit is
    // compared too.
    if (saved && isCurrent() && route_.onChanged && store().value(stylePreferencesKey) != before)
        route_.onChanged();
}

} // namespace sv
