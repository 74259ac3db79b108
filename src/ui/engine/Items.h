// What layouts need done along an item's ancestors: bubbling events, scrolling into view, and carrying the focus to a
// like container.
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ui {

class Items : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Emits the signal `event` on `source` and then on each item around it that has such a signal.
    Q_INVOKABLE static void bubble(QQuickItem *source, const QString &event);

    /// Scrolls whatever scrolls around `item` by as little as is needed to show it, together with `alongWith` (the
    /// heading of its section, say) where both fit. That happens after the current event, when bindings and layouts
    /// have come to rest.
    Q_INVOKABLE static void scrollIntoView(QQuickItem *item, QQuickItem *alongWith = nullptr);

    Q_INVOKABLE static bool isInside(QQuickItem *item, QQuickItem *container);

    /// Whether the user works the item's window by keys, and so follows the focus.
    Q_INVOKABLE static bool isKeyboardInUse(QQuickItem *item);
    /// Where the active focus is inside `container` (a ui::FocusPlace), or undefined while it is elsewhere.
    Q_INVOKABLE static QVariant focusPlaceIn(QQuickItem *container);
    /// Gives the focus to the control of `container` that stands where `place` tells; false when it has none.
    Q_INVOKABLE static bool giveFocus(QQuickItem *container, const QVariant &place);
};

} // namespace ui
