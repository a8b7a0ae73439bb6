#pragma once

#include <QString>

#include <array>

namespace sv {

/// One close-up of the makeup gallery. Its pictures and texts follow the published entry "makeup." + id.
struct BeautyDetailShot {
    const char* id;
    const char* label;
    const char* image;
    /// Korean.
    const char* caption;
    /// English; travels with the record.
    const char* prompt;
};

const std::array<BeautyDetailShot, 5>& beautyDetailShots();

/// True only for "dance" or "acting" with a coach of that very field.
bool validBeautyDetailScope(const QString& field, const QString& coachId);

/// The quick studio's wish for detail `index`, 0 to 4. Throws `ArgumentError` for any other index.
QString beautyDetailWish(int index);

} // namespace sv
