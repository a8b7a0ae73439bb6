#pragma once

#include <QObject>
#include <QSet>
#include <QtQml/qqml.h>

class QQuickItem;

namespace sv {

/// Qt Quick measures each label's font once more on the render thread, which keeps fonts of its own, and
/// would open them there while the window waits for the next frame. `prepare` has that thread open a label's
/// font ahead, while it has nothing to draw, so that a new page is made and its fonts are opened side by
/// side.
class LabelFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// For a `Text` that has just been made. It does nothing while its window has no render thread.
    Q_INVOKABLE void prepare(QQuickItem* label);

private:
    QSet<QString> prepared_;
};

} // namespace sv
