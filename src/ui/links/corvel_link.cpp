/*
 * Tries the browser first, and falls back to the copy dialog only if `from` is still the current
 * screen.
 */
#include "ui/links/corvel_link.h"

#include "platform/platform.h"

namespace sv {

Task<> openCorvelLink(ScreenModel* from, QString url) {
    if (!from->platform().browser->open(QUrl(url)) && from->isCurrent())
        co_await from->open(CopyLinkRoute{url});
}

void CopyLinkModel::copy() {
    platform().clipboard->copy(url_);
    dismiss();
}

} // namespace sv
