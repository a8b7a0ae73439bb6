/*
 * Holds one reduced-motion flag for C++ and QML, and signals only real changes.
 */
#include "ui/theme/motion.h"

#include <QJSEngine>

namespace sv {

Motion& Motion::instance() {
    static Motion motion;
    return motion;
}

Motion* Motion::create(QQmlEngine*, QJSEngine*) {
    // Keeps the QML engine from deleting a static object.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void Motion::setReduced(bool reduced) {
    if (reduced == reduced_)
        return;
    reduced_ = reduced;
    emit reducedChanged();
}

} // namespace sv
