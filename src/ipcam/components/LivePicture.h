// The newest picture of a camera, and the item that shows it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace ipcam {

/// Each picture is decoded once, after the event that brought it, so the camera has by then been asked for the next.
/// One that is overtaken before that is never decoded: pictures cannot queue up.
class LivePicture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The live view has it")
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    using QObject::QObject;

    /// A picture that cannot be decoded leaves the one before in place.
    void setSource(const QByteArray &jpeg);
    void clear();

    bool isShown() const { return !_image.isNull(); }
    const QImage &image() const { return _image; }
    /// The bytes of image().
    QByteArray jpeg() const { return _jpeg; }

signals:
    void imageChanged();
    void shownChanged();

private:
    void decode();
    void show(QImage image, QByteArray jpeg);

    std::optional<QByteArray> _pending;
    QByteArray _jpeg;
    QImage _image;
    /// The picture before, whose memory takes the next, so that no fresh megabyte is faulted in for each.
    QImage _spare;
};

/// The picture is centred and as large as fits. It goes to the scene graph as it is, without being painted first.
class LivePictureItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ipcam::LivePicture *picture READ picture WRITE setPicture NOTIFY pictureChanged REQUIRED)

public:
    explicit LivePictureItem(QQuickItem *parent = nullptr);

    LivePicture *picture() const { return _picture; }
    void setPicture(LivePicture *picture);

signals:
    void pictureChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QPointer<LivePicture> _picture;
    qint64 _uploaded = 0;
};

} // namespace ipcam
