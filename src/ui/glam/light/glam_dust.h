#pragma once

#include <QQuickPaintedItem>

namespace sv {

/// Still gold dust and a few stars, gathered towards the top. The same seed always gives the same picture.
class GlamDust : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int seed MEMBER seed_ NOTIFY patternChanged)
    Q_PROPERTY(int dust MEMBER dust_ NOTIFY patternChanged)
    Q_PROPERTY(int sparkles MEMBER sparkles_ NOTIFY patternChanged)

public:
    explicit GlamDust(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void patternChanged();

private:
    int seed_ = 11;
    int dust_ = 26;
    int sparkles_ = 5;
};

} // namespace sv
