/*
 * Checks where the slider's track puts its ticks and that the thumb comes to rest on them. The
 * first test sets up a track by itself with given sizes; the second uses a whole slider by drag
 * and by key, and takes the tick's place as the measure for the thumb.
 */
#include "support/window/ScreenTest.h"

namespace {

using SliderTest = test::ScreenTest;

TEST_F(SliderTest, TheTrackHasATickForEachWholeUnit)
{
    const QQuickItem *page = showQml("Item { HSliderTrackSkin { objectName: 'track' } }");
    QQuickItem *track = page->findChild<QQuickItem *>("track");
    // Range, width, thumb width and the expected places. The thumb can travel width less thumb
    // width: (330 - 34) / 8 = 37 for each unit. With 267 / 8 = 33.375, the third tick is at 66.75
    // and is rounded down to 66. A range of 2.5 has ticks for 0, 1 and 2, a range of 0 has one,
    // and a negative range none.
    const std::tuple<double, int, int, QList<qreal>> cases[] = {
        {8, 330, 34, {0, 37, 74, 111, 148, 185, 222, 259, 296}},
        {8, 300, 33, {0, 33, 66, 100, 133, 166, 200, 233, 267}},
        {2.5, 300, 33, {0, 106, 213}},
        {0, 300, 33, {0}},
        {-0.5, 300, 33, {}},
    };
    for (const auto &[range, width, thumbWidth, expected] : cases) {
        track->setWidth(width);
        track->setProperty("range", range);
        track->setProperty("thumbWidth", thumbWidth);
        QList<qreal> places;
        // Ticks mark the middle of the thumb, so half its width, rounded down, is taken off: 16
        // for a thumb of 33.
        for (QQuickItem *tick : findAll("tick"))
            places << placeOf(tick).left() - std::floor(thumbWidth / 2.0);
        EXPECT_EQ(places, expected) << range;
    }
}

TEST_F(SliderTest, TheThumbComesToRestOnATickByFingerMouseAndKey)
{
    for (const char *device : {"desktop", "ios-phone"}) {
        useDevice(device);
        showQml("Item { HSliderSkin { objectName: 'slider'; width: 300; to: 8 } }");
        const QPointF sixth = placeOf(findAll("tick").at(5)).topLeft();
        // Lets go 9 pixels beside the tick and 15 below it, so the thumb has to snap to 5, the
        // value of the sixth tick when counting from 0.
        drag(placeOf("thumb").center(), sixth + QPointF(9, 15));
        EXPECT_EQ(item("slider")->property("value"), 5);
        EXPECT_EQ(placeOf("thumb").center().x(), sixth.x());

        tabTo("slider");
        key(Qt::Key_Right);
        EXPECT_EQ(item("slider")->property("value"), 6);
    }
}

} // namespace
