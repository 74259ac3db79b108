/*
 * Checks the cells that the tile layout computes for a number of tiles, a room and a device, by
 * the first and the last cell.
 */
#include "tile/components/MaxTileLayout.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

TEST(MaxTileLayoutTest, CentresEqualTilesByDeviceAndOrientation)
{
    const struct
    {
        int count;
        QSizeF room;
        bool isTablet;
        QRectF first;
        QPointF last;
    } cases[] = {
        {3, {320, 400}, false, {25, 35, 135, 165}, {25, 200}},
        {3, {640, 130}, false, {185, 10, 90, 110}, {365, 10}},
        {6, {320, 400}, false, {25, 0, 135, 165}, {160, 330}},
        {1, {1024, 700}, true, {422, 240, 180, 220}, {422, 240}},
        {3, {1024, 700}, true, {242, 240, 180, 220}, {602, 240}},
        {4, {1024, 700}, true, {332, 130, 180, 220}, {512, 350}},
    };
    for (const auto &c : cases) {
        const auto cells = tile::MaxTileLayout::cells(c.count, c.room, c.isTablet, c.room.width() <= c.room.height());
        ASSERT_EQ(cells.size(), c.count);
        EXPECT_EQ(cells.first(), c.first);
        EXPECT_EQ(cells.last(), QRectF(c.last, c.first.size()));
    }
    EXPECT_TRUE(tile::MaxTileLayout::cells(0, {320, 400}, false, true).isEmpty());
}

} // namespace
