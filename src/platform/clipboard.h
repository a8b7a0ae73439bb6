/*
 * Declares an interface for copying text and a factory for it.
 */
#pragma once

#include <QString>

#include <memory>

namespace sv {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void copy(const QString& text) = 0;
};

std::shared_ptr<Clipboard> makeSystemClipboard();

} // namespace sv
