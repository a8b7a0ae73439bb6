// What stands behind the handles of engine.h. No runner includes this.
#pragma once

#include "engine/engine.h"

#include <QApplication>
#include <QQuickWindow>

#include <functional>
#include <map>
#include <memory>

struct SvPluginRegistrar {
    QString name;
};

struct SvEngine {
    // Qt keeps these two, and is not shown the real arguments: they are the application's.
    int argumentCount = 1;
    char* arguments[2] = {const_cast<char*>("starvale"), nullptr};

    QApplication application{argumentCount, arguments};
    QString dataFolder;
    std::map<QString, SvPluginRegistrar> registrars;
    std::function<void()> afterNextFrame;
};

struct SvView {
    /// The native parent of the view until a runner adopts it. It must outlive the window.
    std::shared_ptr<void> firstParent;
    QQuickWindow window;
};

struct SvViewController {
    SvEngine engine;
    SvView view;
    std::unique_ptr<QObject> app;
};

namespace sv {

/// Readies the view for this system's runner, before the application fills it.
[[nodiscard]] bool prepareView(SvView& view, QSize size);

} // namespace sv
