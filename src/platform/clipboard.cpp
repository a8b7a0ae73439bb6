/*
 * Implements `Clipboard` with Qt's application clipboard, which needs a running `QGuiApplication`
 * by the time `copy` is called.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace sv {
namespace {

class SystemClipboard final : public Clipboard {
    void copy(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

} // namespace

std::shared_ptr<Clipboard> makeSystemClipboard() {
    return std::make_shared<SystemClipboard>();
}

} // namespace sv
