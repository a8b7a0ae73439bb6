#pragma once

#include "core/language/tr.h"

namespace sv {

/// A Korean and English pair that is kept, and chosen from when it is shown.
struct KoEnText {
    QString korean;
    QString english;

    QString text() const { return koEn(korean, english); }
};

} // namespace sv
