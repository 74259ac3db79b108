#include "ui/engine/Items.h"

#include "ui/navigation/FocusKeeper.h"
#include "ui/navigation/FocusPlace.h"

#include <QPointer>

#include <algorithm>

namespace ui {

namespace {

/// Room left around an item that is scrolled into view; enough to show the caption above a field.
constexpr qreal SCROLL_MARGIN = 32;

/// The names of a Flickable's properties along one axis.
struct Axis
{
    const char *position;
    const char *origin;
    const char *contentSize;
    const char *leadingMargin;
    const char *trailingMargin;
};
constexpr Axis HORIZONTAL{"contentX", "originX", "contentWidth", "leftMargin", "rightMargin"};
constexpr Axis VERTICAL{"contentY", "originY", "contentHeight", "topMargin", "bottomMargin"};

/// `start` and `end` are the item's edges as seen from the Flickable, which is `visibleSize` long.
void scrollAlong(const Axis &axis, QQuickItem &flickable, qreal start, qreal end, qreal visibleSize)
{
    const auto read = [&flickable](const char *name) { return flickable.property(name).toReal(); };
    const qreal first = read(axis.origin) - read(axis.leadingMargin);
    const qreal last = read(axis.origin) + read(axis.contentSize) + read(axis.trailingMargin) - visibleSize;
    if (last <= first)
        return;

    const qreal margin = std::clamp((visibleSize - (end - start)) / 2, 0.0, SCROLL_MARGIN);
    const qreal shift = std::min(start - margin, std::max(0.0, end + margin - visibleSize));
    if (shift != 0)
        flickable.setProperty(axis.position, std::clamp(read(axis.position) + shift, first, last));
}

void scrollTo(QQuickItem *item, const QPointer<QQuickItem> &alongWith)
{
    // The item may have grown a moment ago, by an error text for instance.
    for (QQuickItem *around = item; around; around = around->parentItem())
        around->ensurePolished();

    for (QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (!around->inherits("QQuickFlickable") || !around->property("interactive").toBool())
            continue;
        // A wheel or a pager moves to its current item by itself; it is only itself that has to be in sight.
        if (around->property("highlightRangeMode").toInt() != 0) {
            item = around;
            continue;
        }
        QRectF place = item->mapRectToItem(around, QRectF(QPointF(), item->size()));
        if (alongWith && around->isAncestorOf(alongWith)) {
            const QRectF both = place | alongWith->mapRectToItem(around, QRectF(QPointF(), alongWith->size()));
            if (both.height() + 2 * SCROLL_MARGIN <= around->height() && both.width() <= around->width())
                place = both;
        }
        scrollAlong(HORIZONTAL, *around, place.left(), place.right(), around->width());
        scrollAlong(VERTICAL, *around, place.top(), place.bottom(), around->height());
    }
}

} // namespace

void Items::bubble(QQuickItem *source, const QString &event)
{
    const QByteArray name = event.toLatin1();
    const QByteArray signature = name + "()";
    for (QPointer<QQuickItem> item = source; item;) {
        if (item->metaObject()->indexOfSignal(signature) >= 0)
            QMetaObject::invokeMethod(item, name);
        item = item ? item->parentItem() : nullptr;
    }
}

void Items::scrollIntoView(QQuickItem *item, QQuickItem *alongWith)
{
    if (item)
        QMetaObject::invokeMethod(
            item, [item, alongWith = QPointer(alongWith)] { scrollTo(item, alongWith); }, Qt::QueuedConnection);
}

bool Items::isInside(QQuickItem *item, QQuickItem *container)
{
    return container && container->isAncestorOf(item);
}

bool Items::isKeyboardInUse(QQuickItem *item)
{
    return item && FocusKeeper::isKeyboardInUse(item->window());
}

QVariant Items::focusPlaceIn(QQuickItem *container)
{
    const std::optional<FocusPlace> place = container ? FocusPlace::of(*container) : std::nullopt;
    return place ? QVariant::fromValue(*place) : QVariant();
}

bool Items::giveFocus(QQuickItem *container, const QVariant &place)
{
    return container && place.canConvert<FocusPlace>() && place.value<FocusPlace>().giveTo(*container);
}

} // namespace ui
