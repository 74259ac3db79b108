// Shows a picture that may come as data, which an Image cannot take.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace ui {

/// The picture is centred and as large as fits, with its proportions kept. One that cannot be read shows nothing.
class Picture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    /// A QImage, the bytes of a JPEG or PNG file, or the path or address of a local or embedded picture.
    QVariant source() const { return _source; }
    void setSource(const QVariant &source);
    bool isEmpty() const { return _image.isNull(); }
    qreal radius() const { return _radius; }
    void setRadius(qreal radius);

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void radiusChanged();

private:
    QVariant _source;
    QImage _image;
    qreal _radius = 0;
};

} // namespace ui
