/*
 * Passes web addresses to the desktop's default handler and refuses all others.
 */
#include "platform/browser.h"

#include <QDesktopServices>

namespace sv {
namespace {

class SystemBrowser final : public Browser {
    bool launch(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

} // namespace

bool Browser::open(const QUrl& address) {
    const bool isWeb = address.scheme() == "http" || address.scheme() == "https";
    // `launch` stands last, so it runs only after each test has passed.
    return address.isValid() && isWeb && !address.host().isEmpty() && launch(address);
}

std::shared_ptr<Browser> makeSystemBrowser() {
    return std::make_shared<SystemBrowser>();
}

} // namespace sv
