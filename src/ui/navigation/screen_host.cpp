/*
 * Turns a model into a visible item. The model arrives through setScreen() or, for a route, is
 * embedded in the enclosing screen once the item is complete. createView() may be called at
 * several moments and does nothing until the item is complete and the model has a view name;
 * discardView() undoes it before another model takes over.
 */
#include "ui/navigation/screen_host.h"

#include "ui/qml_engine.h"
#include "ui/theme/theme.h"

#include <QQmlComponent>
#include <QQmlContext>

namespace sv {
namespace {

/// The context of a view. It holds the model, which therefore outlives the view's bindings.
class ScreenScope final : public QQmlContext {
public:
    ScreenScope(QQmlEngine* engine, std::shared_ptr<ScreenModel> model)
        : QQmlContext(engine), screen(std::move(model)) {}
    ~ScreenScope() override {
        // The base destructor has yet to run. The posted empty call holds one more reference, so
        // the model does not go in the middle of the teardown.
        post([last = screen] {});
    }

    const std::shared_ptr<ScreenModel> screen;
};

} // namespace

ScreenHost::ScreenHost(QQuickItem* parent) : QQuickItem(parent) {}

ScreenHost::~ScreenHost() {
    // The view goes first, so its bindings never see the model being closed by unembed().
    delete view_;
    if (embedder_)
        embedder_->unembed(screen_.get());
}

ScreenModel* ScreenHost::screenOf(const QObject& object) {
    for (QQmlContext* context = qmlContext(&object); context; context = context->parentContext()) {
        if (const auto* scope = dynamic_cast<ScreenScope*>(context))
            return scope->screen.get();
    }
    return nullptr;
}

void ScreenHost::setScreen(ScreenModel* screen) {
    if (screen == screen_.get())
        return;
    discardView();
    screen_ = screen ? std::static_pointer_cast<ScreenModel>(screen->shared_from_this()) : nullptr;
    // A model that has not begun has an empty view name, so the createView() below returns and
    // this connection makes the view later.
    if (screen)
        connect(screen, &ScreenModel::started, this, &ScreenHost::createView);
    createView();
    emit screenChanged();
    // createView() has already emitted this if it made a view; here it tells of the old view's
    // loss.
    if (!view_)
        emit viewChanged();
}

void ScreenHost::componentComplete() {
    QQuickItem::componentComplete();
    if (!route_.isEmpty())
        embedder_ = screenOf(*this);
    if (embedder_)
        setScreen(embedder_->embedByName(route_));
    // Serves a screen that was set before completion, when createView() had to return early.
    createView();
}

void ScreenHost::createView() {
    if (view_ || !isComponentComplete() || !screen_ || screen_->view().isEmpty() || screen_->isClosed())
        return;
    QQmlComponent& component = viewComponent(*qmlEngine(this), screen_->view());
    auto scope = std::make_unique<ScreenScope>(qmlEngine(this), screen_);
    auto* view =
        qobject_cast<QQuickItem*>(component.isReady() ? component.beginCreate(scope.get()) : nullptr);
    if (!view) {
        qCritical().noquote() << "The view" << screen_->view()
                              << "cannot be made:" << component.errorString();
        return;
    }
    // Set before completeCreate(), so a nested call during creation returns at the first check.
    view_ = view;
    view->setParent(this);
    view->setParentItem(this);
    // Must come between beginCreate() and completeCreate(), as the view's required model has to be
    // there before its bindings run.
    component.setInitialProperties(view, {{"model", QVariant::fromValue(screen_.get())}});
    if (widthValid() || width() > 0)
        view->setSize(size());
    component.completeCreate();
    // From here the view owns its context; until now an early return would have freed it.
    scope.release()->setParent(view);

    // The host takes the view's implicit size, then gives the view its own resulting size. With a
    // view of 300 by 40 in a host whose width is set to 500, both end up 500 by 40.
    const auto followImplicitSize = [this, view] {
        setImplicitSize(view->implicitWidth(), view->implicitHeight());
        view->setSize(size());
    };
    connect(view, &QQuickItem::implicitWidthChanged, this, followImplicitSize);
    connect(view, &QQuickItem::implicitHeightChanged, this, followImplicitSize);
    followImplicitSize();
    // Captures a QPointer, so the theme reads as empty once the view has been deleted.
    screen_->readTheme_ = [shown = view_] { return shown ? Theme::of(shown)->name() : QString(); };
    emit viewChanged();
}

void ScreenHost::discardView() {
    if (screen_)
        disconnect(screen_.get(), nullptr, this, nullptr);
    if (QQuickItem* view = std::exchange(view_, nullptr)) {
        // One of its own handlers may be running. Taken out of the scene rather than hidden: a hidden tree
        // that is deleted shows its children one by one as they leave it, and their layouts then reach for
        // parents that are half destroyed.
        disconnect(view, nullptr, this, nullptr);
        view->setParentItem(nullptr);
        view->deleteLater();
    }
    setImplicitSize(0, 0);
}

void ScreenHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (view_)
        view_->setSize(newGeometry.size());
}

} // namespace sv
