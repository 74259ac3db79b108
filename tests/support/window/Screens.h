// A window of the test's own that shows screens on a navigator, or a piece of QML.
#pragma once

#include "support/window/WindowDriver.h"
#include "ui/navigation/ViewNavigator.h"

#include <QQmlEngine>

namespace test {

/// The window opens with the first show, in the size of the device profile.
class Screens : public WindowDriver
{
public:
    Screens();
    ~Screens();

    /// Pushes the screen `V(arguments...)`. An empty screen lies beneath the first, so that one can be popped too.
    /// The pointer is good only until the screen is covered or popped.
    template <class V, class... Arguments>
    V *show(Arguments... arguments)
    {
        show(ui::viewOf<V>(std::move(arguments)...));
        return active<V>();
    }
    void show(ui::ViewFactory factory, const QVariant &data = {}, const QString &context = {});

    /// Shows a QML item with these initial properties. QtQuick, its layouts and Tamberu.Ui are imported. An item that
    /// has no width of its own gets the window's; likewise the height.
    QQuickItem *showQml(const QString &qml, const QVariantMap &properties = {});

    ui::ViewNavigator &navigator();
    /// The active screen if it is a `V`, else null.
    template <class V>
    V *active()
    {
        settle();
        return navigator().activeViewAs<V>();
    }
    /// Whether everything that the test has shown has been popped again.
    bool isPopped() { return navigator().length() == 1; }
    /// Does what the application does on the back key.
    void back();

    /// The next window is as wide as it would be high: a phone on its side, or an upright window on the desktop.
    void openTurned(bool turned = true) { _turned = turned; }
    /// Ends the screens and the window.
    void closeWindow();

private:
    void openWindow();
    QQuickItem *create(const QString &qml, QVariantMap properties);

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _ownWindow;
    std::unique_ptr<ui::ViewNavigator> _navigator;
    std::unique_ptr<QQuickItem> _stage;
    std::unique_ptr<QQuickItem> _content;
    bool _turned = false;
};

} // namespace test
