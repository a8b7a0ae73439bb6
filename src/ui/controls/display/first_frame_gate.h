#pragma once

#include <QQuickItem>

namespace sv {

/// Opens once the window has taken in the first frame since the gate was made, so that what waits for it is
/// made while that frame is drawn and not before it. In a window that draws nothing it is open at once.
class FirstFrameGate : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY opened)

public:
    using QQuickItem::QQuickItem;

    bool isOpen() const { return open_; }

signals:
    void opened();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void watch(QQuickWindow* window);
    void openGate();

    bool open_ = false;
    QMetaObject::Connection synchronized_;
};

} // namespace sv
