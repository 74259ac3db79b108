/*
 * Turns swipes into navigation between neighbouring screens, which are kept as factories and made
 * only when wanted.
 */
#include "ui/views/BaseView2.h"

#include "common/utils/Assign.h"
#include "platform/Clock.h"

namespace ui {

BaseView2::BaseView2()
{
    connect(this, &View::swiped, this, [this](int offset) {
        if (offset < 0)
            gotoNextView();
        else if (_previousView)
            pop();
    });
}

void BaseView2::setTitleText(const QString &text)
{
    // Empties the base class's title, which this text replaces.
    setTitle({});
    common::assign(this, _titleText, text, &BaseView2::titleTextChanged);
}

void BaseView2::setPreviousView(ViewFactory view)
{
    _previousView = std::move(view);
    // Both factories count, so clearing one leaves swiping on while the other is set.
    setSwipeEnabled(_previousView || _nextView);
}

void BaseView2::setNextView(ViewFactory view)
{
    _nextView = std::move(view);
    setSwipeEnabled(_previousView || _nextView);
}

void BaseView2::gotoNextView()
{
    pushWithRunTime(_nextView);
}

void BaseView2::gotoPreviousView()
{
    pushWithRunTime(_previousView);
}

void BaseView2::pushWithRunTime(const ViewFactory &view)
{
    // An empty factory pushes nothing, so going on without a neighbour has no effect.
    if (view)
        pushView(view, qint64{platform::Clock::current().elapsed().count()});
}

} // namespace ui
