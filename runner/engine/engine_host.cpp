#include "engine/app_entry.h"
#include "engine/engine.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QQuickWindow>
#include <QScreen>

#include <memory>

struct SvViewController {
    // Qt keeps these two, and is not shown the real arguments: they are the application's.
    int argumentCount = 1;
    char* arguments[2] = {const_cast<char*>("starvale"), nullptr};

    QApplication application{argumentCount, arguments};
    QQuickWindow window;
    std::unique_ptr<QObject> app;
};

SvViewController* sv_view_controller_create(int width, int height, const SvProject* project) {
    auto controller = std::make_unique<SvViewController>();
    QApplication::setApplicationName("starvale");
    controller->window.setColor(QColor(0x101010));
    controller->window.resize(width, height);

    const QDir program(QApplication::applicationDirPath());
    QLibrary library(program.absoluteFilePath(project->app_library_path));
    const auto entry = reinterpret_cast<sv::AppEntry>(library.resolve(sv::appEntryName));
    if (!entry) {
        qCritical().noquote() << library.errorString();
        return nullptr;
    }
    const QString dataFolder = QFileInfo(program.absoluteFilePath(project->assets_path)).path();
    controller->app.reset(entry(&controller->window, &dataFolder));
    return controller->app ? controller.release() : nullptr;
}

void sv_view_controller_destroy(SvViewController* controller) {
    delete controller;
}

int sv_view_controller_run(SvViewController* controller, const char* title) {
    QQuickWindow& window = controller->window;
    window.setTitle(title);
    window.setMinimumSize({1024, 640});
    window.resize(window.size().boundedTo(window.screen()->availableSize()));
    window.showMaximized();
    return QApplication::exec();
}
