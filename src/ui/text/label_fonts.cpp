#include "ui/text/label_fonts.h"

#include "core/language/app_language.h"
#include "ui/text/script_faces.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>
#include <QScopedValueRollback>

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

// Every label of the window, shown or not.
void collectLabels(QQuickItem* item, QList<QQuickItem*>& labels) {
    if (item->property("scriptFace").isValid())
        labels << item;
    for (QQuickItem* child : item->childItems())
        collectLabels(child, labels);
}

} // namespace

LabelFonts::LabelFonts() {
    if (const AppLanguage* language = AppLanguage::instance())
        connect(language, &AppLanguage::aboutToChange, this,
                [this](const Language& next) { beforeLanguage(next.name); });
}

void LabelFonts::beforeLanguage(const QString& name) {
    if (!needsScriptFace(name))
        return;
    QList<QQuickItem*> labels;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (const auto* quick = qobject_cast<QQuickWindow*>(window))
            collectLabels(quick->contentItem(), labels);
    }
    for (QQuickItem* label : labels)
        follow(label, true, false);
    // Connected last, so that it comes once every text has followed the language.
    auto* language = AppLanguage::instance();
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(language, &AppLanguage::changed, this, [this, once] {
        disconnect(*once);
        for (const QObject* known : scripted_.keys()) {
            auto* label = const_cast<QObject*>(known);
            follow(label, needsScriptFace(label->property("text").toString()), true);
        }
    });
}

void LabelFonts::prepare(QQuickItem* label) {
    if (scripted_.contains(label))
        follow(label, needsScriptFace(label->property("text").toString()), true);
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

bool LabelFonts::follow(QQuickItem* label, const QString& text) {
    const bool needed = needsScriptFace(text);
    // Read here, not in the binding, so that making a label does not run the binding again.
    if (label)
        follow(label, needed, label->property("labelMade").toBool());
    return needed;
}

void LabelFonts::follow(QObject* label, bool needed, bool made) {
    const QFont current = label->property("font").value<QFont>();
    auto known = scripted_.find(label);
    if (known == scripted_.end()) {
        if (!needed)
            return;
        connect(label, SIGNAL(fontChanged(QFont)), this, SLOT(fontChanged()));
        connect(label, &QObject::destroyed, this, [this](QObject* gone) { scripted_.remove(gone); });
        known = scripted_.insert(label, {current, {}});
    } else if (current != known->drawn) {
        // A binding of one part of the font writes all of it back, with the family and the size drawn. One
        // that sets the size drawn is taken for one that keeps it.
        QFont designed = current;
        if (current.families() == known->drawn.families())
            designed.setFamilies(known->designed.families());
        if (current.pixelSize() == known->drawn.pixelSize())
            designed.setPixelSize(known->designed.pixelSize());
        known->designed = designed;
    }
    known->drawn = known->designed;
    if (needed) {
        known->drawn = scriptFont(known->designed);
        if (!made)
            known->drawn.setPixelSize(known->designed.pixelSize());
    }
    if (current != known->drawn) {
        // The label says at once that its font changed, while its text may still be the one before a
        // language change: that is this change, not one to follow.
        const QScopedValueRollback writing(writing_, true);
        label->setProperty("font", known->drawn);
    }
}

void LabelFonts::fontChanged() {
    if (writing_)
        return;
    QObject* label = sender();
    follow(label, needsScriptFace(label->property("text").toString()), true);
}

} // namespace sv
