#include "engine/engine_host.h"

#include "engine/app_entry.h"

#include <QDir>
#include <QFontDatabase>
#include <QLibrary>

#include <utility>

namespace {

// A Windows installation brings the fonts that a Linux one takes from its packages.
void addShippedFonts(const SvEngine& engine) {
    const QDir folder(engine.dataFolder + "/fonts");
    for (const QFileInfo& font : folder.entryInfoList({"*.ttf", "*.ttc", "*.otf"}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(font.filePath()) < 0)
            qWarning().noquote() << "The font cannot be read:" << font.filePath();
    }
}

QObject* startApplication(SvViewController& controller, const QString& libraryPath,
                          const SvProject& project) {
    const char* entryName = qstrlen(project.entry_point) > 0 ? project.entry_point : sv::appEntryName;
    QLibrary library(libraryPath);
    const auto entry = reinterpret_cast<sv::AppEntry>(library.resolve(entryName));
    if (!entry) {
        qCritical().noquote() << library.errorString();
        return nullptr;
    }
    const QStringList arguments(project.arguments, project.arguments + project.argument_count);
    return entry(&controller.view.window, &controller.engine.dataFolder, &arguments);
}

} // namespace

SvViewController* sv_view_controller_create(int width, int height, const SvProject* project) {
    auto controller = std::make_unique<SvViewController>();
    SvEngine& engine = controller->engine;
    QQuickWindow& window = controller->view.window;
    QApplication::setApplicationName("starvale");
    window.setColor(QColor(0x101010));
    if (!sv::prepareView(controller->view, {width, height}))
        return nullptr;

    // The signal comes from the render thread; the window as its context brings it to the runner's.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&engine] {
        if (const auto callback = std::exchange(engine.afterNextFrame, nullptr))
            callback();
    });

    const auto located = [program = QDir(QApplication::applicationDirPath())](const char* path) {
        return program.absoluteFilePath(QDir::fromNativeSeparators(path));
    };
    engine.dataFolder = QFileInfo(located(project->assets_path)).path();
    addShippedFonts(engine);
    controller->app.reset(startApplication(*controller, located(project->app_library_path), *project));
    return controller->app ? controller.release() : nullptr;
}

void sv_view_controller_destroy(SvViewController* controller) {
    controller->engine.afterNextFrame = nullptr;
    // Qt does this when its own event loop ends, but the Windows runner has the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete controller;
}

bool sv_view_controller_handed_over(SvViewController* controller) {
    return controller->app->objectName() == sv::handedOverName;
}

SvEngine* sv_view_controller_engine(SvViewController* controller) {
    return &controller->engine;
}

SvView* sv_view_controller_view(SvViewController* controller) {
    return &controller->view;
}

void sv_view_controller_force_redraw(SvViewController* controller) {
    controller->view.window.update();
}

void sv_engine_set_next_frame_callback(SvEngine* engine, void (*callback)(void*), void* context) {
    engine->afterNextFrame = [callback, context] { callback(context); };
}

void sv_engine_reload_system_fonts(SvEngine* /*engine*/) {
    // Removing and adding fonts clears Qt's font caches, whose engines the render thread may be drawing with
    // while the interface lays out its labels, and the next layout crashes. So the fonts stay as they were
    // before the first item was made; one installed in the system meanwhile is seen at the next start.
}
