/*
 * Holds the state of a screen and passes its wishes to move on or back to the navigator. Those go
 * through isActive(), so a screen that is about to leave cannot change the stack from here. What
 * typedInput() takes from a screen, retype() puts into the one that is made in its place.
 */
#include "ui/navigation/View.h"

#include "common/utils/Assign.h"
#include "ui/navigation/ViewNavigator.h"

namespace ui {

View::View() = default;

void View::setData(const QVariant &data)
{
    // Data need not be comparable, so every write counts as a change.
    _data = data;
    emit dataChanged();
}

bool View::isActive() const
{
    // After a push or pop this screen remains the navigator's active view until the queued
    // exchange, so without the last test a second tap would still get through.
    return _navigator && _navigator->activeView() == this && !_navigator->isChangePending();
}

void View::pop()
{
    if (isActive())
        _navigator->popView();
}

void View::pushView(ViewFactory factory, const QVariant &data, const QString &context)
{
    if (isActive())
        _navigator->pushView(std::move(factory), data, context);
}

void View::setTitle(const QString &title)
{
    common::assign(this, _title, title, &View::titleChanged);
}

void View::setActionBarVisible(bool visible)
{
    common::assign(this, _actionBarVisible, visible, &View::actionBarVisibleChanged);
}

void View::setEnabled(bool enabled)
{
    common::assign(this, _enabled, enabled, &View::enabledChanged);
}

void View::setErrorString(const QString &errorString)
{
    common::assign(this, _errorString, errorString, &View::errorStringChanged);
}

void View::setSwipeEnabled(bool enabled)
{
    common::assign(this, _swipeEnabled, enabled, &View::swipeEnabledChanged);
}

void View::setSize(const QSizeF &size)
{
    // The new size is stored first, so onResizeEvent() already finds it in size().
    if (std::exchange(_size, size) != size)
        onResizeEvent();
}

std::vector<View::TypedInput> View::typedInput() const
{
    std::vector<TypedInput> typedInput;
    const QList<Input *> inputs = findChildren<Input *>();
    for (qsizetype place = 0; place < inputs.size(); ++place) {
        // The place counts inputs without a typed value too: if only the third of three has one,
        // it is stored with place 2.
        if (std::optional<Input::Typed> typed = inputs[place]->typed())
            typedInput.push_back({place, inputs[place]->metaObject(), *std::move(typed)});
    }
    return typedInput;
}

void View::retype(const std::vector<TypedInput> &typedInput)
{
    const QList<Input *> inputs = findChildren<Input *>();
    for (const auto &[place, kind, typed] : typedInput) {
        if (place < inputs.size() && inputs[place]->metaObject() == kind)
            inputs[place]->retype(typed);
    }
}

void View::forgetTypedInput()
{
    for (Input *input : findChildren<Input *>())
        input->forgetTyped();
}

void View::leaveStage()
{
    // Cut before the hook runs, and the list is emptied, so a kept screen can listen() again in
    // onAddedToStage() without doubled connections.
    for (const QMetaObject::Connection &connection : std::exchange(_stageConnections, {}))
        disconnect(connection);
    onRemovedFromStage();
}

} // namespace ui
