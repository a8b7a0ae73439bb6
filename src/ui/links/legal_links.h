#pragma once

#include "base/settings.h"

#include <QUrl>

namespace sv::CorvelLegalLinks {

/// Whether the configured terms of service can be offered as a link.
inline bool hasTerms(const Settings& settings) {
    const QUrl address(settings.termsUrl, QUrl::StrictMode);
    return address.isValid() && address.scheme() == "https" && !address.host().isEmpty() &&
           address.userInfo().isEmpty();
}

} // namespace sv::CorvelLegalLinks
