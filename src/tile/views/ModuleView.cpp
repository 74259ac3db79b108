/*
 * Feeds sorted records to an orientable list and remembers its scroll position under the class
 * name of the screen, so a new instance finds the old position. The position setters store it and
 * then emit scrollPositionWritten, on which the layout scrolls; a drag is stored without that
 * signal.
 */
#include "tile/views/ModuleView.h"

#include "common/utils/Utils.h"

using common::Utils;

namespace tile {

ModuleView::ModuleView()
{
    connect(_lst->items(), &QAbstractItemModel::rowsInserted, this, &ModuleView::itemsChanged);
    connect(_lst->items(), &QAbstractItemModel::rowsRemoved, this, &ModuleView::itemsChanged);
}

void ModuleView::setItems(QObjectList items)
{
    // The sort is stable, so records with the same `order` keep their sequence; one without the
    // property counts as 0.
    std::ranges::stable_sort(items, {}, [](const QObject *item) { return item->property("order").toInt(); });
    _lst->items()->setItems(items);
}

void ModuleView::setTitleImage(const QString &iconName)
{
    common::assign(this, _titleImage, iconName, &ModuleView::titleImageChanged);
}

int ModuleView::hScrollPosition() const
{
    return Utils::moduleViewIndexes().value(qualifiedClassName()).H;
}

int ModuleView::vScrollPosition() const
{
    return Utils::moduleViewIndexes().value(qualifiedClassName()).V;
}

void ModuleView::setHScrollPosition(int position)
{
    // Both axes share one entry, so the other one is read back and written again unchanged.
    handlerListTouchMove(position, vScrollPosition());
    emit scrollPositionWritten();
}

void ModuleView::setVScrollPosition(int position)
{
    handlerListTouchMove(hScrollPosition(), position);
    emit scrollPositionWritten();
}

void ModuleView::handlerListTouchMove(int horizontal, int vertical)
{
    Utils::moduleViewIndexes().insert(qualifiedClassName(), {horizontal, vertical});
}

void ModuleView::onAddedToStage()
{
    BaseView::onAddedToStage();
    listen(_lst, &ui::OrientableList::itemClicked, &ModuleView::itemSelected);
    listen(_lst, &ui::OrientableList::itemsReordered, &ModuleView::itemsReordered);
    // Added or removed records make the layout go back to the remembered position.
    listen(this, &ModuleView::itemsChanged, &ModuleView::scrollPositionWritten);
}

void ModuleView::onResizeEvent()
{
    _lst->setLandscape(size().width() > size().height());
}

void ModuleView::displayOfflineStatusMessage(bool online)
{
    if (needActiveNetwork)
        offlineMessage()->setVisible(!online);
}

} // namespace tile
