#include "ui/qml_engine.h"

#include "ui/accessibility/control_accessible.h"
#include "ui/theme/theme.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>

namespace sv {
namespace {

struct Context {
    std::shared_ptr<Services> services;
};

// The context comes first among the bases so that the services outlive everything that the engine owns.
class Engine final : public Context, public QQmlEngine {
public:
    std::map<QString, std::unique_ptr<QQmlComponent>> views;
};

} // namespace

std::unique_ptr<QQmlEngine> makeQmlEngine(std::shared_ptr<Services> services) {
    QFont font(Theme::fontFamily());
    font.setPixelSize(14);
    QGuiApplication::setFont(font);

    // Qt compiles a binding to machine code on its third run, which costs a new page more than it ever saves.
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD"))
        qputenv("QV4_JIT_CALL_THRESHOLD", "1000");

    installControlAccessible();

    auto engine = std::make_unique<Engine>();
    engine->services = std::move(services);
    engine->addImportPath("qrc:/qt/qml");
    return engine;
}

Services& servicesOf(const QQmlEngine& engine) {
    return *dynamic_cast<const Engine&>(engine).services;
}

QQmlComponent& viewComponent(QQmlEngine& engine, const QString& view) {
    auto& component = dynamic_cast<Engine&>(engine).views[view];
    if (!component) {
        // Qt 6.4 cannot load a type by its module, but it can load a one-line file that names it.
        const QString source =
            QString("import Starvale.%1\n%2 {}").arg(view.section('.', 0, 0), view.section('.', 1));
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(source.toUtf8(), QUrl("qrc:/views/" + view));
    }
    return *component;
}

} // namespace sv
