/*
 * Holds the selection, scrolling and reordering of an item list, while the layout does the visible
 * scrolling when scrollRequested asks for it. Arrows, restore() and moves all go through
 * scrollToIndex(), which clamps the index, remembers it for all lists and then emits the request.
 * On devices other than desktops, a change of orientation scrolls back to the selected item.
 */
#include "ui/lists/OrientableList.h"

#include "common/utils/Assign.h"
#include "common/utils/Utils.h"

#include <algorithm>

using common::assign;
using common::Utils;
using namespace std::chrono_literals;

namespace ui {
namespace {

constexpr auto ORDER = "order";

/// Shared by all lists, so that a screen that is made anew finds its place again.
struct LastScroll : platform::Singleton<LastScroll>
{
    int index = 0;
};

} // namespace

OrientableList::OrientableList(QObject *parent) : QObject(parent)
{
    connect(&_items, &ItemList::rowsInserted, this, &OrientableList::selectionChanged);
    // Setting the index again clamps it to the shorter list: with 4 selected of five rows,
    // removing one leaves 3.
    connect(&_items, &ItemList::rowsRemoved, this, [this] { setSelectedIndex(_selectedIndex); });
    if (!Utils::isDesktop())
        listenToOrientation();
}

void OrientableList::setLandscape(bool landscape)
{
    assign(this, _landscape, landscape, &OrientableList::landscapeChanged);
}

void OrientableList::setMobileScrolling(bool allowed)
{
    assign(this, _mobileScrolling, allowed, &OrientableList::mobileScrollingChanged);
}

void OrientableList::setSelectedIndex(int index)
{
    // An empty list gives min(index, -1), which max raises to 0, so the index is never negative.
    _selectedIndex = std::max(0, std::min(index, _items.rowCount() - 1));
    // Sent even when the index is unchanged, because arrowRightVisible also depends on the number
    // of rows.
    emit selectionChanged();
}

void OrientableList::restore(int index)
{
    scrollToIndex(index == -1 ? LastScroll::getInstance()->index : index, 0ms);
}

void OrientableList::scrollLeft()
{
    if (!_scroll.running() && arrowLeftVisible())
        scrollToIndex(_selectedIndex - 1);
}

void OrientableList::scrollRight()
{
    if (!_scroll.running() && arrowRightVisible())
        scrollToIndex(_selectedIndex + 1);
}

void OrientableList::setInReorderState(bool reorder)
{
    assign(this, _isInReorderState, reorder, &OrientableList::isInReorderStateChanged);
    if (reorder)
        emit enterReorderState();
    else
        emit leaveReorderState();
}

void OrientableList::scrollToIndex(int index, std::chrono::milliseconds duration)
{
    if (index < 0 || _items.rowCount() == 0)
        return;
    setSelectedIndex(index);
    LastScroll::getInstance()->index = _selectedIndex;
    if (duration > 0ms)
        _scroll.restart();
    else
        _scroll.reset();
    emit scrollRequested(_selectedIndex, static_cast<int>(duration.count()));
}

void OrientableList::moveSelectedItem(int step)
{
    QObjectList items = _items.items();
    const int target = _selectedIndex + step;
    // The range test comes first: in an empty list any step fails it, so no record is read.
    if (target < 0 || target >= items.size() || !items[_selectedIndex]->property(ORDER).isValid())
        return;

    items.swapItemsAt(_selectedIndex, target);
    for (int position = 0; position < items.size(); ++position)
        items[position]->setProperty(ORDER, position);
    // The model reports the swap of two neighbours as one move, which leaves _selectedIndex alone;
    // scrollToIndex(target) then makes the selection follow the record.
    _items.setItems(items);
    scrollToIndex(target);
    emit itemsReordered();
    toggleReorderState();
}

void OrientableList::listenToOrientation()
{
    // Tries again after each delay until there is a stage, then connects once and stops.
    platform::Timer::singleShot(LISTENING_DELAY, this, [this] {
        if (Utils::stage())
            connect(Utils::getInstance(), &Utils::orientationChanged, this, &OrientableList::updateAspectRatio);
        else
            listenToOrientation();
    });
}

void OrientableList::updateAspectRatio()
{
    // The index is taken now, so a selection that shifts during the delay does not alter where the
    // list returns.
    platform::Timer::singleShot(TURN_DELAY, this, [this, index = _selectedIndex] { restore(index); });
}

} // namespace ui
