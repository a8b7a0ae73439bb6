#pragma once

#include <QRect>
#include <QVariant>

namespace sv {

/// The packaged sheet of sample looks from which the first-image preview cuts its six tiles, at its size.
inline constexpr auto firstImageSheet = "assets/images/approved-first-image-three.png";
inline constexpr QSize firstImageSheetSize{1672, 941};

struct FirstImageSample {
    const char* korean;
    const char* english;
    /// In pixels of the sheet.
    QRect crop;
};

/// Dance, vocal, makeup, styling, editorial, stage.
const std::array<FirstImageSample, 6>& firstImageSamples();

/// Rows for the preview: "label" in the current language, "x", "y", "width", "height" of the crop.
QVariantList firstImageSampleRows();

} // namespace sv
