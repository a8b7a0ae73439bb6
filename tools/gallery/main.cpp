#include "ui/theme/theme.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setFont(QFont(sv::Theme::fontFamily()));

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Shows every component in its states and themes.");
    arguments.addHelpOption();
    arguments.addOptions({{"section", "The section to open, such as Buttons.", "name", "Buttons"},
                          {"theme", "corvel, beauty, r62Beauty or glam.", "name", "corvel"},
                          {"language", "ko, en or hi.", "code", "ko"},
                          {"screenshot", "Saves a picture of the window and quits.", "file"}});
    arguments.process(application);

    const QDir folder(GALLERY_FOLDER);
    QStringList sections = QDir(folder.filePath("sections")).entryList({"*Section.qml"});
    sections.replaceInStrings("Section.qml", "");

    QQmlApplicationEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    engine.setInitialProperties({{"sections", sections},
                                 {"section", arguments.value("section")},
                                 {"themeName", arguments.value("theme")},
                                 {"language", arguments.value("language")}});
    engine.load(folder.filePath("Gallery.qml"));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    if (arguments.isSet("screenshot"))
        QTimer::singleShot(600, window, [&] {
            QGuiApplication::exit(window->grabWindow().save(arguments.value("screenshot")) ? 0 : 1);
        });
    return QGuiApplication::exec();
}
