#include "ui/carousel/Carousel.h"

#include "common/utils/Assign.h"

#include <algorithm>

using common::assign;

namespace ui {
namespace {

int itemRoleOf(const QAbstractItemModel &list)
{
    QList<int> roles = list.roleNames().keys();
    roles.removeIf([](int role) { return role < Qt::UserRole; });
    return roles.isEmpty() ? Qt::DisplayRole : *std::min_element(roles.cbegin(), roles.cend());
}

} // namespace

Carousel::Carousel(QObject *parent) : QObject(parent)
{
    _slide.setDuration(SLIDE_DURATION.count());
    _slide.setEasingCurve(QEasingCurve::OutQuart);
    connect(&_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &position) {
        if (_slide.state() == QAbstractAnimation::Running)
            assign(this, _position, position.toReal(), &Carousel::positionChanged);
    });
    connect(&_slideEnd, &platform::Timer::completed, this, &Carousel::endSlide);
    connect(&_touchBlockEnd, &platform::Timer::completed, this,
            [this] { assign(this, _touchBlocked, false, &Carousel::touchBlockedChanged); });
}

void Carousel::setDataProvider(QAbstractItemModel *list)
{
    if (list == _list)
        return;
    if (_list)
        _list->disconnect(this);
    _list = list;
    if (list) {
        connect(list, &QAbstractItemModel::rowsInserted, this, &Carousel::followItems);
        connect(list, &QAbstractItemModel::rowsRemoved, this, &Carousel::followItems);
        connect(list, &QAbstractItemModel::rowsMoved, this, &Carousel::followItems);
        connect(list, &QAbstractItemModel::layoutChanged, this, &Carousel::followItems);
        connect(list, &QAbstractItemModel::modelReset, this, &Carousel::followItems);
        connect(list, &QAbstractItemModel::dataChanged, this, &Carousel::selectedItemChanged);
    }
    setSelectedIndex(checkSelectedIndex(_selectedIndex));
    emit dataProviderChanged();
    followItems();
}

void Carousel::setSelectedIndex(int index)
{
    if (index == _selectedIndex)
        return;
    const int oldIndex = std::exchange(_selectedIndex, checkSelectedIndex(index));
    if (!_swipeAnimation)
        rest();
    emit change(oldIndex, index);
    emit selectedIndexChanged();
    emit selectedItemChanged();
}

void Carousel::setSelectedItem(const QVariant &item)
{
    for (int index = 0; index < count(); ++index) {
        if (itemAt(index) == item) {
            setSelectedIndex(index);
            return;
        }
    }
}

void Carousel::scrollToIndex(int index)
{
    if (count() == 0)
        return;
    _pendingIndex = index;
    const int target = checkSelectedIndex(index);
    // A wheel asks many times over; starting anew each time would keep the slide from ever ending.
    if (target == _selectedIndex || (_swipeAnimation && _slide.endValue().toInt() == target))
        return;

    _slide.stop();
    _slide.setStartValue(_position);
    _slide.setEndValue(qreal(target));
    _slide.start();
    _slideEnd.restart();
    assign(this, _swipeAnimation, true, &Carousel::swipeAnimationChanged);
}

void Carousel::swipe(int offsetX)
{
    _touchBlockEnd.restart();
    assign(this, _touchBlocked, true, &Carousel::touchBlockedChanged);
    if (offsetX != 0)
        scrollToIndex(_selectedIndex - offsetX);
}

int Carousel::checkSelectedIndex(int index) const
{
    if (index < 0)
        return 0;
    return _list ? std::min(index, count() - 1) : index;
}

QVariant Carousel::itemAt(int index) const
{
    return index >= 0 && index < count() ? _list->index(index, 0).data(itemRoleOf(*_list)) : QVariant();
}

void Carousel::followItems()
{
    // An empty list rests on 0, so that its first item is shown when it comes.
    if (count() > 0 || _selectedIndex > 0)
        setSelectedIndex(checkSelectedIndex(_selectedIndex));
    if (const int now = count(); now != std::exchange(_knownCount, now))
        emit countChanged();
    emit selectedItemChanged();
    // Once for all the changes of a turn: each makes the layout place every page anew.
    if (!std::exchange(_itemsChangePending, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                _itemsChangePending = false;
                emit itemsChanged();
            },
            Qt::QueuedConnection);
    }
}

void Carousel::endSlide()
{
    _slide.stop();
    setSelectedIndex(_pendingIndex);
    rest();
    assign(this, _swipeAnimation, false, &Carousel::swipeAnimationChanged);
}

void Carousel::rest()
{
    assign(this, _position, std::max(_selectedIndex, 0), &Carousel::positionChanged);
}

} // namespace ui
