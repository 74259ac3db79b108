#include "ipcam/components/LivePicture.h"
#include "ipcam/utils/FrameRate.h"
#include "sim/cameras/Lens.h"
#include "support/Fixture.h"

using namespace ipcam;

namespace {

class LivePictureTest : public test::Fixture
{
protected:
    sim::Lens lens{"hall", sim::scenes::hall};
    LivePicture picture;
    const QSignalSpy decoded{&picture, &LivePicture::imageChanged};
};

TEST_F(LivePictureTest, OfPicturesThatArriveTogetherOnlyTheNewestIsDecoded)
{
    for (int count = 0; count < 3; ++count)
        picture.setSource(lens.shoot({}));
    test::drainEvents();
    EXPECT_EQ(decoded.size(), 1);
    EXPECT_EQ(picture.jpeg(), lens.taken().last());

    picture.setSource(lens.shoot({}));
    picture.clear();
    test::drainEvents();
    EXPECT_FALSE(picture.isShown());
}

TEST_F(LivePictureTest, APictureThatCannotBeDecodedLeavesTheLastOne)
{
    log.expect("IOError: ");
    log.allow("qt.gui.imageio");
    const QByteArray good = lens.shoot({});
    QByteArray huge = good;
    huge.replace(good.indexOf("\xFF\xC0") + 5, 4, "\x13\x88\x13\x88"); // 5000 by 5000

    for (const QByteArray &jpeg : {good, QByteArray("no picture"), huge}) {
        picture.setSource(jpeg);
        test::drainEvents();
        EXPECT_EQ(picture.jpeg(), good);
    }
}

TEST(FrameRateTest, TheMeanOfTheLastElevenIntervalsIsRoundedUp)
{
    // The interval of the first twenty pictures, the one before the next, and the estimate.
    const std::tuple<int, int, uint> cases[] = {{66, 66, 15}, {66, 200, 15}, {400, 400, 3}, {3000, 3000, 0}, {0, 0, 0}};
    for (const auto &[interval, last, estimate] : cases) {
        FrameRate rate;
        for (int picture = 0; picture < 20; ++picture)
            ASSERT_EQ(rate.count(picture * interval * 1ms), std::nullopt);
        const auto time = (19 * interval + last) * 1ms;
        EXPECT_EQ(rate.count(time), estimate);
        for (int picture = 1; picture < 50; ++picture)
            ASSERT_EQ(rate.count(time + picture * 100ms), std::nullopt);
        EXPECT_EQ(rate.count(time + 5s), 10U);
    }
}

} // namespace
