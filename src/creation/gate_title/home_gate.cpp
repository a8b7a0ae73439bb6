/*
 * Answers a QML title's questions about line height, words and font by looking up the style for
 * the given text and applying the text scale, which is read once when the singleton is created.
 */
#include "creation/gate_title/home_gate.h"

#include "creation/gate_title/gate_title.h"
#include "creation/gate_title/text_scale.h"

#include <cmath>

namespace sv {

HomeGate* HomeGate::create(QQmlEngine*, QJSEngine*) {
    return new HomeGate(systemTextScale());
}

double HomeGate::lineHeight() const {
    return gateStrut * textScale_;
}

QStringList HomeGate::words(const QString& text) {
    return text.split(' ', Qt::SkipEmptyParts);
}

QString HomeGate::family(const QString& text) {
    return homeGateStyleFor(text).family;
}

int HomeGate::pixelSize(const QString& text) const {
    return homeGateStyleFor(text).font(textScale_).pixelSize();
}

// The inverse of the style's magnification: a magnification of 2 gives 0.5.
double HomeGate::drawScale(const QString& text) const {
    return 1.0 / homeGateStyleFor(text).magnification(textScale_);
}

double HomeGate::letterSpacing(const QString& text) const {
    return homeGateStyleFor(text).font(textScale_).letterSpacing();
}

} // namespace sv
