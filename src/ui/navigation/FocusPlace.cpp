/*
 * Notes which control of a container has the focus, as its index among the Tab stops plus the
 * nearest object name, and later finds its counterpart in a container. Both ways use the same two
 * helpers, so what of() stores can be compared with what giveTo() meets. The name must match; the
 * index only chooses between stops of that name.
 */
#include "ui/navigation/FocusPlace.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace ui {
namespace {

/// The items inside `container` that the Tab key stops at, in its order.
QList<QQuickItem *> tabStopsIn(QQuickItem &container)
{
    QList<QQuickItem *> stops;
    // The chain runs through the whole window and comes back to where it started.
    QQuickItem *first = container.nextItemInFocusChain(true);
    for (QQuickItem *item = first; item;) {
        if (item == &container || container.isAncestorOf(item))
            stops << item;
        item = item->nextItemInFocusChain(true);
        if (item == first)
            break;
    }
    return stops;
}

QString nameOf(const QQuickItem &container, const QQuickItem *item)
{
    for (; item && item != container.parentItem(); item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            return item->objectName();
    }
    return {};
}

} // namespace

std::optional<FocusPlace> FocusPlace::of(QQuickItem &container)
{
    const QQuickWindow *window = container.window();
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    if (!focused || (focused != &container && !container.isAncestorOf(focused)))
        return std::nullopt;
    FocusPlace place;
    // This is -1 when the focused item is no Tab stop; giveTo() then takes the first stop of the
    // same name.
    place._index = tabStopsIn(container).indexOf(focused);
    place._name = nameOf(container, focused);
    return place;
}

bool FocusPlace::giveTo(QQuickItem &container) const
{
    QQuickItem *nearest = nullptr;
    qsizetype nearestDistance = 0;
    const QList<QQuickItem *> stops = tabStopsIn(container);
    for (qsizetype index = 0; index < stops.size(); ++index) {
        if (nameOf(container, stops[index]) != _name)
            continue;
        // On a tie the earlier stop stays: with _index 3 and matches at 2 and 4, both 1 away, the
        // one at 2 gets the focus.
        if (const qsizetype distance = qAbs(index - _index); !nearest || distance < nearestDistance) {
            nearest = stops[index];
            nearestDistance = distance;
        }
    }
    if (nearest)
        nearest->forceActiveFocus(Qt::TabFocusReason);
    return nearest != nullptr;
}

} // namespace ui
