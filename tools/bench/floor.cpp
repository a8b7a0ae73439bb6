// The least that a Qt Quick program costs: a window that shows one QML file.
#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQuickView window;
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.resize(1920, 1080);
    window.setSource(QUrl::fromLocalFile(QGuiApplication::arguments().value(1)));
    window.show();
    return QGuiApplication::exec();
}
