// Opens the window with the launch picture, and starts the application in it as soon as the secure store is open.
#pragma once

#include <QQuickView>

#include <memory>

namespace app {

class TamberuMobile;

/// The settings must be applied first. End the singletons after it.
class Launcher : public QObject
{
    Q_OBJECT

public:
    /// The window has the size of the device profile unless another is given.
    explicit Launcher(QSize windowSize = {});
    ~Launcher() override;

    QQuickView *window() { return &_window; }
    /// Null while the launch picture is shown.
    TamberuMobile *application() const { return _application.get(); }

signals:
    void started();

private:
    void show(const QString &layout, const QVariantMap &properties);
    void openStore();
    void start();

    QQuickView _window;
    std::unique_ptr<TamberuMobile> _application;
};

} // namespace app
