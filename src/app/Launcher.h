// Opens the window with the launch picture, and starts the application in it as soon as the secure store is open.
#pragma once

#include <QQuickView>

#include <memory>

class QQmlComponent;

namespace app {

class TamberuMobile;

/// The settings must be applied first. End the singletons after it.
class Launcher : public QObject
{
    Q_OBJECT

public:
    /// The arguments are the application's first invocation.
    explicit Launcher(QStringList arguments = {});
    ~Launcher() override;

    QQuickView *window() { return &_window; }
    /// Null while the launch picture is shown.
    TamberuMobile *application() const { return _application.get(); }

private:
    void show(const QString &layout, const QVariantMap &properties);
    void onInvoked(const QStringList &arguments);
    void openStore();
    void start();

    QQuickView _window;
    /// Those of the latest invocation before the application has started.
    QStringList _arguments;
    std::unique_ptr<TamberuMobile> _application;
    /// Loaded in the background until the application takes the window.
    std::unique_ptr<QQmlComponent> _comingLayout;
};

} // namespace app
