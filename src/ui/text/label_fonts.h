#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QtQml/qqml.h>

class QQuickItem;

namespace sv {

/// Qt Quick measures each label's font once more on the render thread, which keeps fonts of its own, and
/// would open them there while the window waits for the next frame. `prepare` has that thread open a label's
/// font ahead, while it has nothing to draw, so that a new page is made and its fonts are opened side by
/// side.
///
/// It also has a label that shows Devanagari drawn in a face that has it (`scriptFont`). A text that changes
/// to Devanagari after the label was made is laid out once in the label's own font before it gets that face.
class LabelFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    LabelFonts();

    /// For a `Text` that has just been made. It opens nothing ahead while its window has no render thread.
    Q_INVOKABLE void prepare(QQuickItem* label);

    /// For a `Text` whose text is now `text`: gives it the face for that text's script, or its own font
    /// again, and says whether it needs one. Bound to the text, so that it runs before the first layout; the
    /// face grows to its size once the label is `labelMade` and prepared, when its own bindings have set
    /// theirs.
    Q_INVOKABLE bool follow(QQuickItem* label, const QString& text);

private:
    struct Drawn {
        QFont designed; ///< what the label's own bindings last gave it
        QFont drawn;    ///< what it shows
    };

    void follow(QObject* label, bool needed, bool made);
    void beforeLanguage(const QString& name);
    Q_SLOT void fontChanged();

    QSet<QString> prepared_;
    QHash<const QObject*, Drawn> scripted_;
    /// A label's font is being written here.
    bool writing_ = false;
};

} // namespace sv
