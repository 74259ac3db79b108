// How much a window zooms its content. Up to the room of a full-HD screen nothing changes; a larger window, which
// only a screen of small pixels has, grows its content with it instead of leaving it small in the middle.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace ui {

/// `Zoom.of(Window.width, Window.height)`, for the pictures that have to be drawn at the zoomed size to stay sharp.
class Zoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// 1 up to 1920 by 1080 either way round; beyond, in quarters, as much as keeps both sides in proportion.
    Q_INVOKABLE static qreal of(qreal width, qreal height);
};

/// Holds a window's content: it fills its parent, but lays its children out in the unzoomed room and scales them up.
/// The window's layer of pop-ups, which lies outside it, is zoomed alike.
class ZoomRoot : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal zoom READ zoom NOTIFY zoomChanged)
    /// `T.Overlay.overlay`.
    Q_PROPERTY(QQuickItem *overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)

public:
    explicit ZoomRoot(QQuickItem *parent = nullptr);

    qreal zoom() const { return _zoom; }
    QQuickItem *overlay() const { return _overlay; }
    void setOverlay(QQuickItem *overlay);

signals:
    void zoomChanged();
    void overlayChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void follow(QQuickItem *parent);
    void fit();
    void fitOverlay();

    QPointer<QQuickItem> _parent;
    QPointer<QQuickItem> _overlay;
    qreal _zoom = 1;
};

} // namespace ui
