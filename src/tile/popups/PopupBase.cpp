/*
 * Runs a pop-up's open and closed states, its entry in the shared list of open pop-ups and its
 * size limit. open and close are mirror images and do nothing when repeated; the hooks for
 * subclasses run last, once the state has changed.
 */
#include "tile/popups/PopupBase.h"

#include "common/utils/Assign.h"
#include "common/utils/Utils.h"

#include <QLoggingCategory>
#include <QWindow>

using common::assign;
using common::Utils;

namespace tile {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.tile.popups.PopupBase")

constexpr int MINIMUM_WIDTH = 150;
constexpr int MARGINS = 35;

} // namespace

PopupBase::PopupBase(QObject *parent) : QObject(parent), _maximumSize(MINIMUM_WIDTH) { }

PopupBase::~PopupBase()
{
    // A pop-up destroyed while open would otherwise leave a dangling pointer in the list.
    Utils::openedPopups().removeAll(this);
}

void PopupBase::open()
{
    if (_isOpen)
        return;
    // Fitted before isOpen changes, so the layout appears with the right limit. Orientation is
    // followed only while open, so each opening has to catch up.
    fitStage();
    Utils::openedPopups().append(this);
    _orientation =
        connect(Utils::getInstance(), &Utils::orientationChanged, this, &PopupBase::handlerOrientationChange);
    assign(this, _isOpen, true, &PopupBase::isOpenChanged);
    handlerPopupOpen();
}

void PopupBase::close()
{
    if (!_isOpen)
        return;
    Utils::openedPopups().removeAll(this);
    disconnect(_orientation);
    assign(this, _isOpen, false, &PopupBase::isOpenChanged);
    handlerRemovedFromStage();
}

void PopupBase::handlerOrientationChange()
{
    if (Utils::isLandscape())
        setLandscapeSize();
    else
        setPortraitSize();
}

void PopupBase::setPortraitSize()
{
    qCDebug(lc) << "max for portrait";
    assign(this, _landscape, false, &PopupBase::landscapeChanged);
}

void PopupBase::setLandscapeSize()
{
    qCDebug(lc) << "max for landscape";
    assign(this, _landscape, true, &PopupBase::landscapeChanged);
}

void PopupBase::fitStage()
{
    if (const QWindow *stage = Utils::stage()) {
        // The shorter side counts, so a 400 x 800 stage gives 365 in both orientations. A side of
        // 160 would give 125 and is raised to 150.
        const int size = std::max(MINIMUM_WIDTH, std::min(stage->width(), stage->height()) - MARGINS);
        assign(this, _maximumSize, size, &PopupBase::maximumSizeChanged);
    }
    // The qualified call skips any override, so a subclass's handler runs only on a real
    // orientation change.
    PopupBase::handlerOrientationChange();
}

} // namespace tile
