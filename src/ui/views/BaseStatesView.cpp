/*
 * Holds the values that the screens' layouts bind to. Two of them come from the device: the layout
 * state, read when creation completes, and the form width, worked out on resize.
 */
#include "ui/views/BaseStatesView.h"

#include "common/utils/Assign.h"
#include "common/utils/Utils.h"
#include "ui/forms/FormField.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

constexpr qreal FORM_INSET = 25;

bool isLayoutState(const QString &name)
{
    // The pattern must fit the whole name: "portrait_phone_android" passes, "portrait_phone" does
    // not.
    static const QRegularExpression STATES(
        u"^(portrait|landscape)_(desktop|tablet|phone|web)_(windows|mac|linux|android|ios)$"_s);
    return STATES.match(name).hasMatch();
}

} // namespace

BaseStatesView::BaseStatesView() : _currentState(u"portrait_desktop_windows"_s) { }

void BaseStatesView::setWaiting(bool waiting)
{
    common::assign(this, _waiting, waiting, &BaseStatesView::waitingChanged);
}

void BaseStatesView::setInfoText(const QString &infoText)
{
    common::assign(this, _infoText, infoText, &BaseStatesView::infoTextChanged);
}

void BaseStatesView::setContentPadding(int padding)
{
    common::assign(this, _contentPadding, padding, &BaseStatesView::contentPaddingChanged);
}

bool BaseStatesView::isInStateGroup(const QString &group) const
{
    // Compares whole parts, so "phone" can match but "port" cannot.
    return _currentState.split(u'_').contains(group);
}

void BaseStatesView::creationCompleteHandler()
{
    const QString state = common::Utils::stateAspectRatioAndDeviceAndOperatingSystem();
    // An unknown state is dropped, and the constructor's value stays.
    if (isLayoutState(state))
        common::assign(this, _currentState, state, &BaseStatesView::currentStateChanged);
}

void BaseStatesView::onResizeEvent()
{
    const bool followsWindow = common::Utils::isDesktop();
    // Away from the desktop the first width other than 0 is kept, so turning the device does not
    // change it.
    if (!followsWindow && _tabletWidth != 0)
        return;
    // A tablet of 800 by 1280 gives 775 in either orientation; a desktop window 1000 wide gives
    // 975.
    const qreal room = followsWindow ? size().width() : std::min(size().width(), size().height());
    common::assign(this, _tabletWidth, static_cast<int>(room - FORM_INSET), &BaseStatesView::tabletWidthChanged);
}

void BaseStatesView::ensureElementIsVisible(FormField *field)
{
    // Only sends the field's signal; the scrolling is up to whatever is connected to it.
    emit field->revealRequested();
}

void BaseStatesView::configureMessageToDisplay(bool show, const QString &text, bool busy)
{
    if (show)
        setWaiting(busy);
    setInfoText(show ? text : QString());
}

} // namespace ui
