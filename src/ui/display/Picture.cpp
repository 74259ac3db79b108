#include "ui/display/Picture.h"

#include "common/utils/Assign.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QQmlFile>

namespace ui {
namespace {

/// Far above what a camera sends; a forged header must not make us reserve gigabytes.
constexpr int MAX_SIDE = 4096;

QImage read(QImageReader &&reader)
{
    const QSize size = reader.size();
    return size.width() <= MAX_SIDE && size.height() <= MAX_SIDE ? reader.read() : QImage();
}

// Bytes come from outside, so Qt must not guess their format: an SVG drawing could name local files.
QImage decode(QByteArray bytes)
{
    const bool isJpeg = bytes.startsWith("\xFF\xD8");
    if (!isJpeg && !bytes.startsWith("\x89PNG"))
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, isJpeg ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
    return read(std::move(reader));
}

QImage imageOf(const QVariant &source)
{
    switch (source.typeId()) {
    case QMetaType::QImage:
        return source.value<QImage>();
    case QMetaType::QByteArray:
        return decode(source.toByteArray());
    case QMetaType::QString:
    case QMetaType::QUrl: {
        const QString file = QQmlFile::urlToLocalFileOrQrc(source.toUrl());
        return read(QImageReader(file.isEmpty() ? source.toString() : file));
    }
    default:
        return {};
    }
}

} // namespace

void Picture::setSource(const QVariant &source)
{
    if (source == _source)
        return;
    _source = source;
    _image = imageOf(source);
    update();
    emit sourceChanged();
}

void Picture::setRadius(qreal radius)
{
    if (common::assign(this, _radius, radius, &Picture::radiusChanged))
        update();
}

void Picture::paint(QPainter *painter)
{
    if (_image.isNull())
        return;
    QRectF target({}, QSizeF(_image.size()).scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());

    // A brush, since a clip path would leave the round corners jagged.
    QBrush brush(_image);
    const qreal scale = target.width() / _image.width();
    brush.setTransform(QTransform(scale, 0, 0, scale, target.x(), target.y()));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(target, _radius, _radius);
}

} // namespace ui
