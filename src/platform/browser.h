#pragma once

#include <QUrl>

#include <memory>

namespace sv {

class Browser {
public:
    virtual ~Browser() = default;

    /// Opens an http or https address, without a shell. False for any other address, or with no browser.
    bool open(const QUrl& address);

protected:
    virtual bool launch(const QUrl& address) = 0;
};

std::shared_ptr<Browser> makeSystemBrowser();

} // namespace sv
