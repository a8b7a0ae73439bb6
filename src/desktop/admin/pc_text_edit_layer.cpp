/*
 * Finds the editable label under the mouse and opens the text editor for it on a click. The press
 * looks up the label's key and keeps it with the position. The release opens the editor only when
 * that key exists and the pointer has hardly moved.
 */
#include "desktop/admin/pc_text_edit_layer.h"

#include "desktop/lookup/pc_lookup.h"
#include "routes/desktop_routes.h"
#include "ui/navigation/screen_host.h"
#include "ui/qml_engine.h"

#include <QCursor>

namespace sv {
namespace {

constexpr double dragDistance = 12;

/// The key of the innermost, topmost known label under `scenePoint`.
QString textKeyIn(const QQuickItem& item, QPointF scenePoint, const PcLookup& lookup) {
    const bool inside = item.boundingRect().contains(item.mapFromScene(scenePoint));
    // A point outside an item that does not clip still goes on to its children, which may be drawn
    // beyond its bounds.
    if (!item.isVisible() || (item.clip() && !inside))
        return {};
    const QList<QQuickItem*> children = item.childItems();
    // Later siblings are painted over earlier ones, so the search runs backwards.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const QString key = textKeyIn(**child, scenePoint, lookup); !key.isEmpty())
            return key;
    }
    return inside && item.inherits("QQuickText") ? lookup.textKeyOf(item.property("text").toString())
                                                 : QString();
}

} // namespace

PcTextEditLayer::PcTextEditLayer(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::IBeamCursor);
}

QString PcTextEditLayer::textKeyAt(const QPointF& point) const {
    if (!target_)
        return {};
    return textKeyIn(*target_, mapToScene(point), servicesOf(*qmlEngine(this)).get<PcLookup>());
}

void PcTextEditLayer::mousePressEvent(QMouseEvent* event) {
    pendingKey_ = textKeyAt(event->position());
    pressedAt_ = event->position();
    // An ignored press goes on to the item below.
    event->setAccepted(!pendingKey_.isEmpty());
}

void PcTextEditLayer::mouseReleaseEvent(QMouseEvent* event) {
    // Takes the key and clears it, so one press opens at most one editor.
    const QString key = std::exchange(pendingKey_, {});
    ScreenModel* screen = ScreenHost::screenOf(*this);
    if (screen && !key.isEmpty() && QLineF(pressedAt_, event->position()).length() < dragDistance)
        screen->open(PcTextEditorRoute{.key = key});
}

} // namespace sv
