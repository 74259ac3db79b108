#include "ui/engine/Zoom.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

/// The room in which the layouts are made to look their best: that of a full-HD screen.
constexpr qreal ROOM_LONG_SIDE = 1920;
constexpr qreal ROOM_SHORT_SIDE = 1080;
/// In quarters, so that a window that is dragged larger jumps seldom, and never further than a screen of 8K needs.
constexpr qreal STEPS = 4;
constexpr qreal LARGEST = 4;

} // namespace

qreal Zoom::of(qreal width, qreal height)
{
    const qreal proportion =
        std::min(std::max(width, height) / ROOM_LONG_SIDE, std::min(width, height) / ROOM_SHORT_SIDE);
    return std::clamp(std::floor(proportion * STEPS) / STEPS, 1.0, LARGEST);
}

ZoomRoot::ZoomRoot(QQuickItem *parent) : QQuickItem(parent)
{
    setTransformOrigin(TopLeft);
}

void ZoomRoot::setOverlay(QQuickItem *overlay)
{
    if (_overlay == overlay)
        return;
    if (_overlay)
        disconnect(_overlay, nullptr, this, nullptr);
    _overlay = overlay;
    if (overlay) {
        overlay->setTransformOrigin(TopLeft);
        // Qt gives the overlay the window's size whenever the window changes it.
        connect(overlay, &QQuickItem::widthChanged, this, &ZoomRoot::fitOverlay);
        connect(overlay, &QQuickItem::heightChanged, this, &ZoomRoot::fitOverlay);
        fitOverlay();
    }
    emit overlayChanged();
}

void ZoomRoot::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        follow(value.item);
}

void ZoomRoot::follow(QQuickItem *parent)
{
    if (_parent)
        disconnect(_parent, nullptr, this, nullptr);
    _parent = parent;
    if (!parent)
        return;
    connect(parent, &QQuickItem::widthChanged, this, &ZoomRoot::fit);
    connect(parent, &QQuickItem::heightChanged, this, &ZoomRoot::fit);
    fit();
}

void ZoomRoot::fit()
{
    const QSizeF room = _parent->size();
    if (const qreal zoom = Zoom::of(room.width(), room.height()); zoom != _zoom) {
        _zoom = zoom;
        setScale(zoom);
        emit zoomChanged();
    }
    setSize(room / _zoom);
    fitOverlay();
}

void ZoomRoot::fitOverlay()
{
    if (!_overlay || !window())
        return;
    _overlay->setScale(_zoom);
    const QSizeF room = window()->size() / _zoom;
    if (_overlay->size() != room)
        _overlay->setSize(room);
}

} // namespace ui
