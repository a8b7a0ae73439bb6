#include "ui/text/label_fonts.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>

namespace sv {
namespace {

// The label's own font shares its state with the UI thread, which goes on using it; this one is the render
// thread's alone. It names what decides the font's files and size.
QFont sameFace(const QFont& font) {
    QFont face(font.families());
    face.setStyleHint(font.styleHint(), font.styleStrategy());
    if (font.pixelSize() > 0)
        face.setPixelSize(font.pixelSize());
    else
        face.setPointSizeF(font.pointSizeF());
    face.setWeight(font.weight());
    face.setStyle(font.style());
    face.setStretch(font.stretch());
    face.setHintingPreference(font.hintingPreference());
    return face;
}

} // namespace

void LabelFonts::prepare(QQuickItem* label) {
    QQuickWindow* window = label ? label->window() : nullptr;
    if (!window || !window->isSceneGraphInitialized())
        return;
    const QFont font = label->property("font").value<QFont>();
    const QString key = font.key();
    if (prepared_.contains(key))
        return;
    prepared_.insert(key);
    window->scheduleRenderJob(QRunnable::create([face = sameFace(font)] { QFontMetricsF(face).height(); }),
                              QQuickWindow::NoStage);
}

} // namespace sv
