#include "ui/navigation/FocusKeeper.h"

#include <QQuickWindow>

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
    /// The keys, clicks and touches that the window has had.
    quint64 presses() const { return _presses; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) {
            _keyboardInUse = type == QEvent::KeyPress;
            ++_presses;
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
    QQuickItem *focused = _window->activeFocusItem();
    if (focused && _page->isAncestorOf(focused)) {
        disconnect(_hiding);
        _focused = focused;
        _place = sceneRectOf(*focused);
        _watching = true;
        // Qt leaves the focus with an item that is hidden, where the keys would still reach it.
        _hiding = connect(focused, &QQuickItem::visibleChanged, this, [this] {
            if (_focused && !_focused->isVisible() && _focused->hasActiveFocus() && isKeyboardInUse())
                passOn();
        });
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
    if (QQuickItem *next = nearestToLastPlace())
        next->forceActiveFocus(Qt::TabFocusReason);
    else if (_focused && _focused->hasActiveFocus())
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
        if (item != _focused && _page->isAncestorOf(item)) {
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

} // namespace ui
