/*
 * Pushes and pops change _stack at once and queue validateNow(), which then brings _active into
 * line with the top of the stack. A screen that leaves is stripped of its data, typed input and
 * focus place into its entry, and waits in _retired until the transition ends. From that entry the
 * factory can make the screen again when it is uncovered.
 */
#include "ui/navigation/ViewNavigator.h"

#include <QMetaMethod>

#include <algorithm>

namespace ui {

ViewNavigator::ViewNavigator(QObject *parent) : QObject(parent) { }

ViewNavigator::~ViewNavigator()
{
    // With _active cleared first, activeView() is null while the screen's removal hook runs, so
    // its own pop() and pushView() do nothing.
    if (_active) {
        const std::shared_ptr<Entry> last = std::exchange(_active, nullptr);
        last->view->leaveStage();
        retire(*last);
    }
    for (const auto &entry : _stack)
        retire(*entry);
    dropRetiredViews();
}

void ViewNavigator::pushView(ViewFactory factory, const QVariant &data, const QString &context, Transition transition)
{
    _stack.push_back(std::make_shared<Entry>(Entry{std::move(factory), data, context, nullptr, {}, {}}));
    requestChange(transition, Transition::SlideLeft);
}

void ViewNavigator::popView(Transition transition)
{
    popTo(length() - 1, transition);
}

void ViewNavigator::popToFirstView(Transition transition)
{
    popTo(1, transition);
}

void ViewNavigator::popTo(int remaining, Transition transition)
{
    if (remaining < 1 || remaining >= length())
        return;
    for (; length() > remaining; _stack.pop_back()) {
        // The active entry is left alone, since the exchange still needs its view for leaveStage()
        // and createReturnObject().
        if (_stack.back() != _active)
            retire(*_stack.back());
    }
    requestChange(transition, Transition::SlideRight);
}

void ViewNavigator::requestChange(Transition transition, Transition byDefault)
{
    _nextTransition = transition == Transition::Default ? byDefault : transition;
    // Several requests in one handler queue several calls; the first settles the outcome and the
    // others find no change pending. A push followed by a pop leaves nothing to do.
    QMetaObject::invokeMethod(this, &ViewNavigator::validateNow, Qt::QueuedConnection);
}

bool ViewNavigator::isChangePending() const
{
    return !_stack.empty() && _stack.back() != _active;
}

void ViewNavigator::validateNow()
{
    if (!isChangePending())
        return;
    finishTransition();

    // A screen that moves on as soon as it is on the stage is never shown.
    while (isChangePending())
        exchangeActiveView();

    _transitioning = true;
    emit activeViewChanged();
    emit transitionStart();
    if (isSignalConnected(QMetaMethod::fromSignal(&ViewNavigator::showRequested)))
        emit showRequested(_nextTransition);
    else
        finishTransition();
}

void ViewNavigator::exchangeActiveView()
{
    const std::shared_ptr<Entry> leaving = _active;
    // The hook in here may push or pop, so the stack is read only afterwards.
    if (leaving)
        leaving->view->leaveStage();
    const auto place = std::find(_stack.begin(), _stack.end(), leaving);
    const bool popped = leaving && place == _stack.end();

    const std::shared_ptr<Entry> entering = _stack.back();
    _returned.reset();
    // A pop followed by a push in the same handler enters a screen that was not shown before,
    // which gets no return object.
    if (popped && entering->wasShown)
        _returned = {leaving->view->createReturnObject(), leaving->context};
    // With B active in [A, B], pushing C covers B directly; pushing C and D does not, and B is
    // then retired even if D keeps covered views.
    const bool coversDirectly = leaving && !popped && std::next(place) == std::prev(_stack.end());

    const bool isNew = !entering->view;
    if (isNew)
        entering->view = entering->factory();
    View &view = *entering->view;
    if (leaving && leaving != entering && !(coversDirectly && view.keepsCoveredView()))
        retire(*leaving);
    // Set before setData(), so that handlers of dataChanged() can already push or pop.
    _active = entering;
    entering->wasShown = true;

    if (isNew) {
        view._navigator = this;
        view.setData(entering->data);
        // Before the screen is on the stage, so that it meets what the user had set as the user left it.
        view.retype(std::exchange(entering->typedInput, {}));
        view._focusPlace = std::exchange(entering->focusPlace, std::nullopt);
    }
    view.onAddedToStage();
    if (isNew)
        view.creationCompleteHandler();
}

void ViewNavigator::retire(Entry &entry)
{
    if (!entry.view)
        return;
    entry.data = entry.view->data();
    entry.typedInput = entry.view->typedInput();
    entry.focusPlace = entry.view->_focusPlace;
    _retired.push_back(std::move(entry.view));
}

void ViewNavigator::dropRetiredViews()
{
    // The list is taken out whole, so the views are deleted only after the loop, when each has
    // been announced.
    for (const auto &view : std::exchange(_retired, {}))
        emit viewDropped(view.get());
}

void ViewNavigator::finishTransition()
{
    if (!std::exchange(_transitioning, false))
        return;
    dropRetiredViews();
    emit transitionEnd();
    // A handler of transitionEnd() may have asked for the next change; this screen is then not
    // activated.
    if (!isChangePending())
        activeView()->onViewActivate();
}

} // namespace ui
