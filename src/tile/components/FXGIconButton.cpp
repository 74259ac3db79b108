/*
 * Keeps a tile button's state and turns a hold of 1500 ms into delete state. The timer that
 * setHeld starts ends in longPressHandler, which pressDeleteKey calls directly, so both ways in
 * send the same signals.
 */
#include "tile/components/FXGIconButton.h"

#include "common/utils/Assign.h"

#include <QLoggingCategory>

using common::assign;

namespace tile {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.tile.components.FXGIconButton")
}

FXGIconButton::FXGIconButton(QObject *parent) : QObject(parent)
{
    connect(&_longPress, &common::SuspendTimer::completed, this, &FXGIconButton::longPressHandler);
}

void FXGIconButton::setLabel(const QString &label)
{
    assign(this, _label, label, &FXGIconButton::labelChanged);
}

void FXGIconButton::setStyleName(const QString &styleName)
{
    assign(this, _styleName, styleName, &FXGIconButton::styleNameChanged);
}

void FXGIconButton::setVisible(bool visible)
{
    assign(this, _visible, visible, &FXGIconButton::visibleChanged);
}

void FXGIconButton::setDeleteState(bool on)
{
    if (on == _deleteState)
        return;
    // Each stay in delete state has its own ending click to swallow, so leaving clears the flag
    // for the next long press.
    if (!on)
        firstClickSkipped = false;
    qCDebug(lc) << "deleteState of" << _styleName << "is" << on;
    assign(this, _deleteState, on, &FXGIconButton::deleteStateChanged);
}

void FXGIconButton::setHeld(bool held)
{
    _longPress.reset();
    if (held && allowDeleteState && !_deleteState)
        _longPress.start();
}

void FXGIconButton::pressDeleteKey()
{
    if (_deleteState)
        emit clicked();
    else if (allowDeleteState)
        longPressHandler();
    // Read after the handler has run: a key press that has just entered delete state leaves no
    // click to swallow, so the flag is set at once.
    firstClickSkipped = _deleteState;
}

void FXGIconButton::longPressHandler()
{
    setDeleteState(true);
    emit enterDeleteState();
}

} // namespace tile
