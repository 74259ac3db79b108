/*
 * Gives a test one window of its own, made by the first show and filled either with a stage bound
 * to a navigator or with a single piece of QML. Both ways get the engine and window from
 * openWindow() and their item from create(), then settle. closeWindow() takes everything down, so
 * the next show starts with a new engine, window and navigator.
 */
#include "support/window/Screens.h"

#include "common/utils/Utils.h"
#include "platform/DeviceProfile.h"
#include "support/Events.h"
#include "ui/engine/Engine.h"

#include <QQmlComponent>

namespace test {
namespace {

class EmptyView : public ui::View
{ };

} // namespace

Screens::Screens() = default;

Screens::~Screens()
{
    // Left to the members' own order, the stage would go before the navigator that it is bound to.
    closeWindow();
}

void Screens::show(ui::ViewFactory factory, const QVariant &data, const QString &context)
{
    openWindow();
    if (!_stage)
        _stage.reset(create("ViewStage { anchors.fill: parent; focus: true }",
                            {{"navigator", QVariant::fromValue(&navigator())}}));
    navigator().pushView(std::move(factory), data, context);
    settle();
}

QQuickItem *Screens::showQml(const QString &qml, const QVariantMap &properties)
{
    openWindow();
    _content.reset(create(qml, properties));
    // Zero is taken for "not set", so an item that asks for no width gets the window's too.
    if (_content->width() == 0)
        _content->setWidth(window()->width());
    if (_content->height() == 0)
        _content->setHeight(window()->height());
    settle();
    return _content.get();
}

ui::ViewNavigator &Screens::navigator()
{
    if (!_navigator) {
        _navigator = std::make_unique<ui::ViewNavigator>();
        // This screen is why isPopped() compares the length with 1 and not with 0.
        _navigator->push<EmptyView>();
    }
    return *_navigator;
}

void Screens::back()
{
    emit active<ui::View>()->backKeyPressed();
    navigator().popView();
    settle();
}

void Screens::closeWindow()
{
    _content.reset();
    _navigator.reset();
    _stage.reset();
    _ownWindow.reset();
    _engine.reset();
}

void Screens::openWindow()
{
    // An open window stays as it is: another device profile or openTurned() shows only after
    // closeWindow().
    if (_ownWindow)
        return;
    _engine = std::make_unique<QQmlEngine>();
    ui::prepareEngine(*_engine);
    _ownWindow = std::make_unique<QQuickWindow>();
    const QSize size = platform::DeviceProfile::current().windowSize;
    _ownWindow->resize(_turned ? size.transposed() : size);
    common::Utils::setStage(_ownWindow.get());
    attach(_ownWindow.get());
}

QQuickItem *Screens::create(const QString &qml, QVariantMap properties)
{
    QQmlComponent component(_engine.get());
    // The imports stand on a line of their own, so `qml` may begin with further imports. Line
    // numbers in QML errors are one higher than in `qml`.
    component.setData("import QtQuick; import QtQuick.Layouts; import Tamberu.Ui\n" + qml.toUtf8(),
                      QUrl("qrc:/test/Shown.qml"));
    if (component.isError())
        throw std::runtime_error(component.errorString().toStdString());
    // The parent is an initial property, so that a binding such as `anchors.fill: parent` finds it
    // during creation. It is only the visual parent; the caller must own the item.
    properties.insert("parent", QVariant::fromValue(_ownWindow->contentItem()));
    QObject *made = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item)
        throw std::runtime_error(component.errorString().toStdString());
    return item;
}

} // namespace test
