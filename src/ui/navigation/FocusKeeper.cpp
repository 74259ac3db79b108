#include "ui/navigation/FocusKeeper.h"

#include "ui/navigation/Cover.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {
namespace {

/// Whether the user works the window by keys: then, and only then, the focus is kept in sight. A finger or a mouse
/// needs no focus ring, and a field that a tap had focused must not open the soft keyboard again.
class InputWatch : public QObject
{
public:
    /// One for each window, which all its pages share.
    static InputWatch &of(QQuickWindow &window)
    {
        auto *watch = dynamic_cast<InputWatch *>(window.findChild<QObject *>(NAME, Qt::FindDirectChildrenOnly));
        return watch ? *watch : *new InputWatch(window);
    }

    bool isKeyboardInUse() const { return _keyboardInUse; }
    /// +1 while the Tab key is down, -1 while Backtab is, else 0.
    int tabbing() const { return _tabbing; }
    /// The keys, clicks and touches that the window has had.
    quint64 presses() const { return _presses; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) {
            _keyboardInUse = type == QEvent::KeyPress;
            ++_presses;
            _tabbing = 0;
        }
        if (type == QEvent::KeyPress) {
            const auto *keyEvent = static_cast<const QKeyEvent *>(event);
            const bool backwards = keyEvent->key() == Qt::Key_Backtab
                                   || (keyEvent->key() == Qt::Key_Tab && keyEvent->modifiers() & Qt::ShiftModifier);
            _tabbing = backwards ? -1 : keyEvent->key() == Qt::Key_Tab ? 1 : 0;
        } else if (type == QEvent::KeyRelease) {
            _tabbing = 0;
        }
        return false;
    }

private:
    static constexpr auto NAME = "ui::InputWatch";

    explicit InputWatch(QQuickWindow &window) : QObject(&window)
    {
        setObjectName(NAME);
        window.installEventFilter(this);
    }

    bool _keyboardInUse = false;
    quint64 _presses = 0;
    int _tabbing = 0;
};

QRectF sceneRectOf(const QQuickItem &item)
{
    return item.mapRectToScene(QRectF(QPointF(), item.size()));
}

} // namespace

FocusKeeper::FocusKeeper(QQuickItem *page) : _page(page)
{
    connect(page, &QQuickItem::windowChanged, this, &FocusKeeper::follow);
    follow(page->window());
}

void FocusKeeper::follow(QQuickWindow *window)
{
    stopGivingBack();
    disconnect(_windowConnection);
    _window = window;
    if (!window)
        return;
    InputWatch::of(*window);
    _windowConnection =
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::onActiveFocusItemChanged);
}

void FocusKeeper::onActiveFocusItemChanged()
{
    if (_clearing)
        return;
    QQuickItem *focused = _window->activeFocusItem();
    if (focused != _passedOnTo)
        _passedOnTo = nullptr;
    if (focused && _page->isAncestorOf(focused) && isCovered(*focused)) {
        keepUncovered(focused);
    } else if (focused && _page->isAncestorOf(focused)) {
        disconnect(_hiding);
        _focused = focused;
        _place = sceneRectOf(*focused);
        _watching = true;
        // Qt leaves the focus with an item that is hidden, where the keys would still reach it.
        _hiding = connect(focused, &QQuickItem::visibleChanged, this, [this] {
            if (_focused && !_focused->isVisible() && _focused->hasActiveFocus() && isKeyboardInUse())
                passOn();
        });
        _lastPlace = FocusPlace::of(*_page);
        emit focusedOnPage();
    } else if (_watching) {
        // An item that is being deleted gives the focus away before it leaves the page, and may take it from the
        // page altogether on its way out; only after the event is it clear where the focus ended.
        QMetaObject::invokeMethod(this, &FocusKeeper::keepIfLost, Qt::QueuedConnection);
    }
}

void FocusKeeper::keepIfLost()
{
    if (!_watching || !_window || !isKeyboardInUse())
        return;
    QQuickItem *focused = _window->activeFocusItem();
    const bool isNowhere = !focused || focused == _page || focused->isAncestorOf(_page);
    // A disabled item is not gone: Qt gives it the focus back when it is enabled again.
    const bool isGone = !_focused || !_page->isAncestorOf(_focused) || !_focused->isVisible();
    if (isNowhere && isGone)
        passOn();
}

bool FocusKeeper::isKeyboardInUse() const
{
    return isKeyboardInUse(_window);
}

bool FocusKeeper::isKeyboardInUse(QQuickWindow *window)
{
    return window && InputWatch::of(*window).isKeyboardInUse();
}

void FocusKeeper::giveBack(const FocusPlace &place)
{
    stopGivingBack();
    if (!_window || !isKeyboardInUse())
        return;
    _toGiveBack = place;
    _pressesBefore = InputWatch::of(*_window).presses();
    tryGivingBack();
    // What comes later is drawn: the pages of a list that has come, or a button enabled by them.
    if (_toGiveBack)
        _frames = connect(_window, &QQuickWindow::afterAnimating, this, &FocusKeeper::tryGivingBack);
}

void FocusKeeper::tryGivingBack()
{
    if (!_toGiveBack || !_window)
        return;
    // Meanwhile an item of the page, such as a form enabled by what it waited for, may take the focus by itself.
    const QQuickItem *focused = _window->activeFocusItem();
    const bool isElsewhere =
        focused && focused != _page && !focused->isAncestorOf(_page) && !_page->isAncestorOf(focused);
    if (!_page->isVisible() || isElsewhere || InputWatch::of(*_window).presses() != _pressesBefore
        || _toGiveBack->giveTo(*_page))
        stopGivingBack();
}

void FocusKeeper::stopGivingBack()
{
    _toGiveBack.reset();
    disconnect(_frames);
}

void FocusKeeper::passOn()
{
    disconnect(_hiding);
    _watching = false;
    if (_focused && _page->isAncestorOf(_focused))
        _place = sceneRectOf(*_focused);
    if (QQuickItem *next = nearestToLastPlace()) {
        next->forceActiveFocus(Qt::TabFocusReason);
        _passedOnTo = next;
    } else if (_focused && _focused->hasActiveFocus())
        _focused->setFocus(false);
}

QQuickItem *FocusKeeper::nearestToLastPlace() const
{
    QQuickItem *nearest = nullptr;
    qreal nearestDistance = 0;
    QPointF nearestCentre;
    // The chain runs through the whole window and comes back to where it started.
    QQuickItem *first = _page->nextItemInFocusChain(true);
    for (QQuickItem *item = first; item;) {
        if (item != _focused && _page->isAncestorOf(item) && !isCovered(*item)) {
            const QPointF centre = sceneRectOf(*item).center();
            const QPointF offset = centre - _place.center();
            const qreal distance = std::hypot(offset.x(), offset.y());
            // Of two that are as near, the one that follows in reading order.
            const bool follows = std::pair(centre.y(), centre.x()) > std::pair(nearestCentre.y(), nearestCentre.x());
            if (!nearest || distance < nearestDistance - 0.5 || (distance < nearestDistance + 0.5 && follows)) {
                nearest = item;
                nearestDistance = distance;
                nearestCentre = centre;
            }
        }
        item = item->nextItemInFocusChain(true);
        if (item == first)
            break;
    }
    return nearest;
}

void FocusKeeper::setCovered(const Cover *cover, bool shown)
{
    const bool wasCovered = !_covers.isEmpty();
    _covers.removeAll(cover);
    if (shown)
        _covers << cover;
    if (!wasCovered && shown)
        _placeBeforeCover = _lastPlace;
    if (QQuickItem *focused = _window ? _window->activeFocusItem() : nullptr;
        shown && focused && _page->isAncestorOf(focused) && isCovered(*focused)) {
        clearCoveredFocus();
    } else if (wasCovered && _covers.isEmpty()) {
        // The controls that the overlay hid, and those that served only while it was there, come and go with it:
        // which ones stand is clear only once the event has been handled.
        QMetaObject::invokeMethod(this, &FocusKeeper::giveBackAfterCover, Qt::QueuedConnection);
    }
}

bool FocusKeeper::isCovered(const QQuickItem &item) const
{
    return std::any_of(_covers.begin(), _covers.end(), [&item](const Cover *cover) { return cover->covers(item); });
}

void FocusKeeper::keepUncovered(QQuickItem *focused)
{
    if (const int direction = _window ? InputWatch::of(*_window).tabbing() : 0) {
        // One round of the chain, from the stop after the focus back to that stop: an item that is no stop itself,
        // such as the inner child of a scope, is never met again.
        const bool forward = direction > 0;
        QQuickItem *first = focused->nextItemInFocusChain(forward);
        for (QQuickItem *item = first; item && item != focused;) {
            if (!_page->isAncestorOf(item) || !isCovered(*item)) {
                item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
            item = item->nextItemInFocusChain(forward);
            if (item == first)
                break;
        }
    }
    clearCoveredFocus();
}

void FocusKeeper::clearCoveredFocus()
{
    _clearing = true;
    // Each step gives the focus to the scope around the item, which may lie under the cover too.
    for (QQuickItem *focused = _window->activeFocusItem();
         focused && focused != _page && _page->isAncestorOf(focused) && isCovered(*focused);) {
        focused->setFocus(false);
        QQuickItem *next = _window->activeFocusItem();
        if (next == focused)
            break;
        focused = next;
    }
    _clearing = false;
}

void FocusKeeper::giveBackAfterCover()
{
    const std::optional<FocusPlace> place = std::exchange(_placeBeforeCover, std::nullopt);
    if (!_covers.isEmpty() || !place || !_window)
        return;
    const QQuickItem *focused = _window->activeFocusItem();
    const bool isChosen = focused && focused != _page && _page->isAncestorOf(focused) && focused != _passedOnTo;
    if (!isChosen)
        giveBack(*place);
}

} // namespace ui
