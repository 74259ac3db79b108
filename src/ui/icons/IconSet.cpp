/*
 * Looks icons up by full name, draws them from their SVG files and builds the URLs under which QML
 * asks for them. A URL from source() comes back through IconProvider, which calls find() and then
 * render().
 */
#include "ui/icons/IconSet.h"

#include "ui/icons/IconProvider.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace ui {

IconSet *IconSet::create(QQmlEngine *engine, QJSEngine *)
{
    IconProvider::install(*engine);
    return new IconSet;
}

QStringList IconSet::names()
{
    QStringList all;
    for (const Entry &icon : entries())
        all << icon.fullName();
    return all;
}

const IconSet::Entry *IconSet::find(const QString &fullName)
{
    // Built on the first lookup. It keeps pointers into the list from entries(), which must
    // therefore never change once built.
    static const QHash<QString, const Entry *> BY_NAME = [] {
        QHash<QString, const Entry *> index;
        for (const Entry &icon : entries())
            index.insert(icon.fullName(), &icon);
        return index;
    }();
    return BY_NAME.value(fullName);
}

QImage IconSet::render(const Entry &icon, QSize pixels, const QColor &color)
{
    QImageReader reader(icon.drawing, "svg");
    reader.setScaledSize(pixels);
    QImage image = reader.read();

    const QColor tint = color.isValid() ? color : icon.tint;
    if (tint.isValid() && !image.isNull()) {
        QPainter painter(&image);
        // SourceIn keeps the alpha of the drawing and replaces its colours, so the shape survives
        // as one flat tint.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

QSizeF IconSet::viewSize(const QString &fullName)
{
    const Entry *icon = find(fullName);
    return icon ? icon->viewSize : QSizeF(0, 0);
}

QUrl IconSet::source(const QString &fullName, const QColor &color)
{
    if (fullName.isEmpty())
        return {};
    QUrl url(QStringLiteral("image://icon/") + fullName);
    // The "#" is cut off because it would start a fragment in a URL; IconProvider puts it back.
    if (color.isValid() && color.alpha() > 0)
        url.setQuery(QStringLiteral("color=") + color.name(QColor::HexArgb).mid(1));
    return url;
}

} // namespace ui
