/*
 * Opens the component gallery in a window and, with --screenshot, saves a picture of it and quits.
 * The command line fills a property map that the QML shares, and a change made there launches the
 * language again. The services are registered before the engine is made from them, and the
 * language is launched before the window exists.
 */
#include "base/async/background.h"
#include "cloud/cloud_module.h"
#include "core/core_module.h"
#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "ui/qml_engine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Shows every component in its states and themes.");
    arguments.addHelpOption();
    arguments.addOptions({{"section", "The section to open, such as Buttons.", "name", "Buttons"},
                          {"theme", "corvel, beauty, r62Beauty or glam.", "name", "corvel"},
                          {"language", "ko, en or hi.", "code", "ko"},
                          {"screenshot", "Saves a picture of the window and quits.", "file"}});
    arguments.process(application);
    // showHelp ends the program, here with exit code 1, so no other language code gets past this
    // line.
    if (!QStringList{"ko", "en", "hi"}.contains(arguments.value("language")))
        arguments.showHelp(1);

    const QDir folder(GALLERY_FOLDER);
    QStringList sections = QDir(folder.filePath("sections")).entryList({"*Section.qml"});
    // "ButtonsSection.qml" becomes "Buttons", the form that --section takes.
    sections.replaceInStrings("Section.qml", "");

    // The language service keeps its choice in a store, and the guides leave markers.
    const QTemporaryDir storeFolder;
    const auto services = std::make_shared<sv::Services>();
    sv::Platform platform = sv::makeSystemPlatform(QCoreApplication::applicationDirPath() + "/data");
    // Set before the core services are given the platform, so that what they keep there goes with
    // the temporary folder.
    platform.folders.applicationSupport = storeFolder.filePath("support");
    sv::addCoreServices(*services, {}, platform, sv::makeSystemClock());
    sv::addCloudServices(*services);
    auto& language = services->get<sv::AppLanguage>();
    language.restore(
        std::make_shared<sv::CorvelStore>(storeFolder.path(), sv::makeSystemClock(), [] { return true; }));

    QQmlPropertyMap options;
    for (const char* name : {"section", "theme", "language"})
        options.insert(name, arguments.value(name));
    const auto applyLanguage = [&] {
        language.launch(language.choose(options.value("language").toString()));
    };
    // The signal comes only from changes made in QML, not from the inserts above, hence the direct
    // call below. It comes for each option, so a new theme or section runs this too.
    QObject::connect(&options, &QQmlPropertyMap::valueChanged, &language, applyLanguage);
    applyLanguage();

    const auto engine = sv::makeQmlEngine(services);
    QQmlComponent gallery(engine.get(), folder.filePath("Gallery.qml"));
    const std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(gallery.createWithInitialProperties(
            {{"sections", sections}, {"options", QVariant::fromValue(&options)}})));
    // Also null when the root of Gallery.qml is no window.
    if (!window) {
        qCritical().noquote() << gallery.errorString();
        return 1;
    }

    QTimer shutter;
    QObject::connect(&shutter, &QTimer::timeout, window.get(), [&] {
        // The timer repeats, so until the chosen language is in use the picture waits for the next
        // 600 ms. The exit code is 0 only if the file was saved.
        if (language.code() == options.value("language"))
            QGuiApplication::exit(window->grabWindow().save(arguments.value("screenshot")) ? 0 : 1);
    });
    if (arguments.isSet("screenshot"))
        shutter.start(600);

    const int result = QGuiApplication::exec();
    // Runs while the services and the temporary folder still exist, since work left over may use
    // them.
    sv::finishBackgroundWork();
    return result;
}
