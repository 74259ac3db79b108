// The floor of the start-up figures: a Qt Quick Controls window with one field and one button.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <iostream>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        ApplicationWindow {
            width: 960; height: 720; visible: true
            Column { TextField { placeholderText: "Name" } Button { text: "Sign in" } }
        })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { std::cerr << "Drew the first frame" << std::endl; },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
