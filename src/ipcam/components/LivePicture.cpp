#include "ipcam/components/LivePicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGImageNode>

namespace ipcam {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.LivePicture")

/// A few bytes can claim any size. Cameras send 640 by 480; this leaves room for a demo stream in high definition.
constexpr QSize MAX_SIZE(4096, 4096);

} // namespace

void LivePicture::setSource(const QByteArray &jpeg)
{
    if (!std::exchange(_pending, jpeg))
        QMetaObject::invokeMethod(this, &LivePicture::decode, Qt::QueuedConnection);
}

void LivePicture::clear()
{
    _pending.reset();
    show({}, {});
}

void LivePicture::decode()
{
    std::optional<QByteArray> jpeg = std::exchange(_pending, std::nullopt);
    if (!jpeg)
        return;

    QBuffer buffer(&*jpeg);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    if (const QSize size = reader.size(); size.boundedTo(MAX_SIZE) != size)
        qCCritical(lc) << "IOError: The picture is too large";
    else if (!reader.read(&_spare))
        qCCritical(lc).noquote() << "IOError:" << reader.errorString();
    else
        show(std::exchange(_spare, _image), *jpeg);
}

void LivePicture::show(QImage image, QByteArray jpeg)
{
    const bool wasShown = isShown();
    _image = std::move(image);
    _jpeg = std::move(jpeg);
    emit imageChanged();
    if (wasShown != isShown())
        emit shownChanged();
}

LivePictureItem::LivePictureItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void LivePictureItem::setPicture(LivePicture *picture)
{
    if (_picture)
        _picture->disconnect(this);
    _picture = picture;
    if (picture)
        connect(picture, &LivePicture::imageChanged, this, &QQuickItem::update);
    update();
    emit pictureChanged();
}

void LivePictureItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode *LivePictureItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!_picture || !_picture->isShown()) {
        delete oldNode;
        return nullptr;
    }

    const QImage &image = _picture->image();
    auto *node = oldNode ? static_cast<QSGImageNode *>(oldNode) : window()->createImageNode();
    if (std::exchange(_uploaded, image.cacheKey()) != image.cacheKey() || !oldNode) {
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
    }

    // On whole pixels, so that a picture at its own size is copied and not resampled.
    const QSize fitted = image.size().scaled(size().toSize(), Qt::KeepAspectRatio);
    const QSize spare = size().toSize() - fitted;
    node->setRect(QRect(QPoint(spare.width() / 2, spare.height() / 2), fitted));
    return node;
}

} // namespace ipcam
