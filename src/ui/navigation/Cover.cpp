#include "ui/navigation/Cover.h"

#include "ui/navigation/FocusKeeper.h"
#include "ui/navigation/ViewPage.h"

namespace ui {

Cover::Cover(QQuickItem *parent) : QQuickItem(parent) { }

Cover::~Cover()
{
    if (_keeper)
        _keeper->setCovered(this, false);
}

bool Cover::covers(const QQuickItem &item) const
{
    const QQuickItem *overlay = parentItem() ? parentItem() : this;
    if (&item == overlay || overlay->isAncestorOf(&item) || item.isAncestorOf(this))
        return false;
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    return mapRectToScene(QRectF(QPointF(), size())).contains(centre);
}

void Cover::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemParentHasChanged || change == ItemSceneChange)
        report();
}

// It is laid out only after it has come: what it covers is known from then on.
void Cover::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_keeper)
        _keeper->setCovered(this, true);
}

// Out of a window it only lets go: an item leaves its window when an ancestor is being destroyed, and by then the
// ancestors above may be half gone, their keeper with them.
void Cover::report()
{
    FocusKeeper *keeper = nullptr;
    if (window() && isVisible()) {
        for (QQuickItem *around = parentItem(); around && !keeper; around = around->parentItem()) {
            if (auto *page = qobject_cast<ViewPage *>(around))
                keeper = page->focusKeeper();
        }
    }
    if (keeper == _keeper)
        return;
    if (_keeper)
        _keeper->setCovered(this, false);
    _keeper = keeper;
    if (keeper)
        keeper->setCovered(this, true);
}

} // namespace ui
