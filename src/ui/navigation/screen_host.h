#pragma once

#include "ui/navigation/screen_model.h"

#include <QPointer>
#include <QQuickItem>

namespace sv {

/// Shows the view of a model at its own size, and takes its implicit size from that view.
///
/// Give it either `screen`, a model that the screen's model has embedded, or `route`, the name of a
/// destination without arguments, which it embeds in the enclosing screen for as long as it exists.
class ScreenHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(sv::ScreenModel* screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(QString route MEMBER route_)
    Q_PROPERTY(QQuickItem* view READ view NOTIFY viewChanged)

public:
    explicit ScreenHost(QQuickItem* parent = nullptr);
    ~ScreenHost() override;

    ScreenModel* screen() const { return screen_.get(); }
    void setScreen(ScreenModel* screen);
    QQuickItem* view() const { return view_; }

    /// The model of the innermost view in which `object` was declared; null outside every screen.
    static ScreenModel* screenOf(const QObject& object);

signals:
    void screenChanged();
    void viewChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void createView();
    void discardView();

    std::shared_ptr<ScreenModel> screen_;
    QString route_;
    QPointer<ScreenModel> embedder_;
    QPointer<QQuickItem> view_;
};

} // namespace sv
