/*
 * Builds the running program inside a given window and takes it down again. The constructor makes
 * the gate, the account root and the QML engine, lets the gate start or refuse, and then creates
 * the root view with pointers to gate and accounts. When the gate becomes ready, its signal starts
 * the account root, which opens the first session. The destructor undoes this in a fixed order,
 * waiting for background work both before and after the accounts close.
 */
#include "app/application.h"

#include "app/account_session_root.h"
#include "app/composition.h"
#include "app/startup/startup_gate.h"
#include "base/async/background.h"
#include "base/http/http_client.h"
#include "base/screen_folders.h"
#include "ui/qml_engine.h"
#include "ui/text/application_fonts.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace sv {
namespace {

/// No account is opened before the data folder is this copy's.
Task<> claimAndStart(std::function<Task<>()> claim, std::shared_ptr<Services> services) {
    // An empty function means there is nothing to claim. A claim that throws ends the coroutine
    // here, so the services stay unstarted.
    if (claim)
        co_await claim();
    co_await startProcessServices(std::move(services));
}

} // namespace

Application::Application(QQuickWindow& window, std::shared_ptr<Services> services,
                         const QString& settingsProblem, std::function<Task<>()> claim)
    : services_(std::move(services)),
      gate_(std::make_shared<CorvelStartupGate>(
          [claim = std::move(claim), services = services_] { return claimAndStart(claim, services); },
          services_->get<Platform>().deviceLanguage)),
      accounts_(std::make_unique<AccountSessionRoot>(services_)),
      engine_(makeQmlEngine(services_)) {
    // Connected before the gate is set going, so that its signal cannot be missed.
    connect(gate_.get(), &CorvelStartupGate::becameReady, accounts_.get(), &AccountSessionRoot::start);
    if (settingsProblem.isEmpty())
        gate_->initialize();
    else
        gate_->refuse(settingsProblem);

    // From the render thread.
    connect(&window, &QQuickWindow::frameSwapped, this, closeApplicationFonts, Qt::DirectConnection);
    engine_->setIncubationController(window.incubationController());
    QQmlComponent& component = viewComponent(*engine_, "App.ApplicationView");
    view_.reset(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"gate", QVariant::fromValue(gate_.get())},
                                               {"accounts", QVariant::fromValue(accounts_.get())},
                                               {"parent", QVariant::fromValue(window.contentItem())}})));
    // Null when the component failed to load or its root is no QQuickItem. Throwing here skips the
    // destructor below; the members are still destroyed.
    if (!view_)
        throw StateError(component.errorString());
}

Application::~Application() {
    // Writes that are under way belong to the account that is still shown.
    finishBackgroundWork();
    // The view holds plain pointers to the gate and the accounts, so it goes before them.
    view_.reset();
    accounts_.reset();
    services_->get<HttpClient>().close();
    // Waits again, for what closing the view and the accounts has set going since the first wait.
    finishBackgroundWork();
    releaseScreenFolders();
}

} // namespace sv
