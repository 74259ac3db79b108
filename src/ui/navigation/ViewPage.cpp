/*
 * Joins a screen's layout to its View: size, button signals and the place of the focus go from the
 * page to the host. The focus place also comes back: setHost() takes the stored one, and
 * giveFocusBack() hands it to the keeper later. Enter goes to a default button that is searched
 * for anew at each press, so it follows what is visible, enabled and uncovered at that moment.
 */
#include "ui/navigation/ViewPage.h"

#include "common/utils/Assign.h"

#include <QKeyEvent>

namespace ui {
namespace {

bool isEnter(const QKeyEvent &event)
{
    // The keypad modifier is masked out, so Enter on the number pad counts while Shift+Enter does
    // not.
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
           && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QQuickItem *firstDefaultButtonIn(const QQuickItem *item, const FocusKeeper &keeper)
{
    for (QQuickItem *child : item->childItems()) {
        // Skips the whole subtree, so a button inside a hidden or disabled panel is not found. A
        // covered button is passed over below, but its children are still searched.
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->property("isDefault").toBool() && !keeper.isCovered(*child))
            return child;
        if (QQuickItem *found = firstDefaultButtonIn(child, keeper))
            return found;
    }
    return nullptr;
}

} // namespace

ViewPage::ViewPage(QQuickItem *parent) : QQuickItem(parent), _focusKeeper(std::make_unique<FocusKeeper>(this))
{
    setFlag(ItemIsFocusScope);
    connect(_focusKeeper.get(), &FocusKeeper::focusedOnPage, this, [this] {
        if (_host)
            _host->_focusPlace = FocusPlace::of(*this);
    });
}

// Before the items go, whose leaving would move the focus.
ViewPage::~ViewPage() = default;

void ViewPage::setHost(View *host)
{
    if (!common::assign(this, _host, host, &ViewPage::hostChanged))
        return;
    _focusToGiveBack = host->_focusPlace;
    for (const auto &[bubbled, passedOn] : {std::pair{&ViewPage::applyClicked, &View::applyClicked},
                                            std::pair{&ViewPage::cancelClicked, &View::cancelClicked},
                                            std::pair{&ViewPage::closeClicked, &View::closeClicked}})
        connect(this, bubbled, host, passedOn);
}

void ViewPage::giveFocusBack()
{
    // The exchange empties the stored place, so a second call does nothing.
    if (const std::optional<FocusPlace> place = std::exchange(_focusToGiveBack, std::nullopt))
        _focusKeeper->giveBack(*place);
}

void ViewPage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // An empty size, such as 320 by 0 halfway through a layout, is not passed on; the screen keeps
    // its last one.
    if (_host && !newGeometry.isEmpty())
        _host->setSize(newGeometry.size());
}

void ViewPage::keyPressEvent(QKeyEvent *event)
{
    if (!isEnter(*event)) {
        QQuickItem::keyPressEvent(event);
        return;
    }
    QQuickItem *button = defaultButton();
    // A key that is held presses once, as a finger does.
    if (button && !event->isAutoRepeat())
        QMetaObject::invokeMethod(button, "activate");
    // Repeats of a held key are accepted too, though they press nothing, so they do not travel on
    // to the items around the page. Without a button the key does travel on.
    event->setAccepted(button != nullptr);
}

QQuickItem *ViewPage::defaultButton() const
{
    return firstDefaultButtonIn(this, *_focusKeeper);
}

} // namespace ui
