#pragma once

#include <QQuickPaintedItem>

namespace sv {

class FirstFrameGate;

/// Still gold dust and a few stars, gathered towards the top. The same seed always gives the same picture.
/// It is painted, into a picture of its own size on the render thread, only after the first frame that shows
/// it: the surface beneath looks finished without it.
class GlamDust : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int seed MEMBER seed_ NOTIFY patternChanged)
    Q_PROPERTY(int dust MEMBER dust_ NOTIFY patternChanged)
    Q_PROPERTY(int sparkles MEMBER sparkles_ NOTIFY patternChanged)

public:
    explicit GlamDust(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

signals:
    void patternChanged();

private:
    int seed_ = 11;
    int dust_ = 26;
    int sparkles_ = 5;
    FirstFrameGate* shown_;
};

} // namespace sv
