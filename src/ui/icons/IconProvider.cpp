/*
 * Answers QML's image requests: the id is split into an icon name and an optional colour, IconSet
 * finds the entry, and pixelsFor() settles the size at which IconSet draws it.
 */
#include "ui/icons/IconProvider.h"

#include "ui/icons/IconSet.h"

#include <QQmlEngine>
#include <QUrlQuery>

namespace ui {
namespace {

/// A side that the request leaves open follows from the icon's proportions.
QSize pixelsFor(QSizeF viewSize, QSize requested)
{
    if (requested.width() > 0 && requested.height() > 0)
        return requested;
    // With both sides open the icon keeps its view size. For a 40x40 icon and a width of 20 the
    // scale is 0.5, which gives 20x20.
    qreal scale = 1;
    if (requested.width() > 0)
        scale = requested.width() / viewSize.width();
    else if (requested.height() > 0)
        scale = requested.height() / viewSize.height();
    return (viewSize * scale).toSize().expandedTo({1, 1});
}

} // namespace

IconProvider::IconProvider() : QQuickImageProvider(Image) { }

void IconProvider::install(QQmlEngine &engine)
{
    const QString host = QStringLiteral("icon");
    if (!engine.imageProvider(host))
        engine.addImageProvider(host, new IconProvider);
}

QImage IconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const IconSet::Entry *icon = IconSet::find(id.section(u'?', 0, 0));
    if (!icon)
        return {};
    const QString color = QUrlQuery(id.section(u'?', 1)).queryItemValue(QStringLiteral("color"));
    // Without a colour in the query the string is a bare "#", which parses to an invalid colour,
    // so render() falls back to the icon's own tint.
    QImage image = IconSet::render(*icon, pixelsFor(icon->viewSize, requestedSize), QColor::fromString(u'#' + color));
    if (size)
        *size = image.size();
    return image;
}

} // namespace ui
