/*
 * Places child items in a grid during the polish pass. A change of children, width, height or
 * orientation only asks for a polish, so several changes can share one pass. updatePolish then
 * hands the count and room to cells, which works from its arguments alone, and applies the
 * rectangles by index.
 */
#include "tile/components/MaxTileLayout.h"

#include "common/utils/Utils.h"

using common::Utils;

namespace tile {
namespace {

constexpr QSizeF BASE_SIZE{90, 110};
constexpr QSizeF MARGINS{50, 20};
constexpr qreal MAX_SCALE = 2;

struct Shape
{
    int columns;
    /// The most rows that share the height; further ones run past the bottom.
    int rows;
};

Shape shapeFor(int count, bool isTablet, bool isPortrait)
{
    if (!isTablet)
        return isPortrait ? Shape{2, 2} : Shape{4, 1};
    // Four tiles on a tablet make a square either way round, where portrait would otherwise leave
    // one alone in a second row.
    if (count == 4)
        return {2, 2};
    return isPortrait ? Shape{3, 3} : Shape{4, 2};
}

} // namespace

MaxTileLayout::MaxTileLayout(QQuickItem *parent) : QQuickItem(parent)
{
    for (const auto change : {&QQuickItem::childrenChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, change, this, &QQuickItem::polish);
    connect(Utils::getInstance(), &Utils::orientationChanged, this, &QQuickItem::polish);
}

QList<QRectF> MaxTileLayout::cells(int count, const QSizeF &room, bool isTablet, bool isPortrait)
{
    if (count == 0)
        return {};
    const Shape shape = shapeFor(count, isTablet, isPortrait);
    const int columns = std::min(count, shape.columns);
    const int rows = (count + columns - 1) / columns;

    // On a portrait phone, 4 tiles in 320 x 460 leave 270 x 440 free. The width allows 270 / 2 /
    // 90 = 1.5 and the height 440 / 2 / 110 = 2, so tiles are 135 x 165 and the block starts at
    // (25, 65). A fifth tile makes 3 rows where 2 share the height: the size stays, but top
    // becomes 0.
    const QSizeF free = room - MARGINS;
    const qreal fitting = std::min(free.width() / columns / BASE_SIZE.width(),
                                   free.height() / std::min(rows, shape.rows) / BASE_SIZE.height());
    // Room smaller than the margins gives a negative scale, which the lower bound turns into empty
    // tiles.
    const QSizeF size = BASE_SIZE * std::clamp(fitting, 0.0, MAX_SCALE);
    const qreal left = (room.width() - columns * size.width()) / 2;
    const qreal top = rows <= shape.rows ? (room.height() - rows * size.height()) / 2 : 0;

    QList<QRectF> result;
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        result.emplaceBack(QPointF(std::trunc(left + column * size.width()), std::trunc(top + row * size.height())),
                           size);
    }
    return result;
}

void MaxTileLayout::updatePolish()
{
    QList<QQuickItem *> tiles = childItems();
    // A Repeater is itself a child item and would otherwise take up a cell.
    tiles.removeIf([](const QQuickItem *item) { return item->inherits("QQuickRepeater"); });
    const QList<QRectF> places = cells(int(tiles.size()), size(), Utils::isTablet(), Utils::isPortrait());
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        tiles[i]->setPosition(places[i].topLeft());
        tiles[i]->setSize(places[i].size());
    }
}

} // namespace tile
