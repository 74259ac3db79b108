#include "EngineFixture.h"

#include "ipcam/engine/LANDeviceList.h"

#include <QSignalSpy>

using namespace ipcam;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct LanSearchTest : test::EngineFixture
{
    const QString hall = "found " + site.hall.deviceId();
    const QString garden = "found " + site.garden.deviceId();
};

P2PIPCam_CONFIGMSG_RSP answerOf(const QString &deviceId, const QString &ip = {})
{
    return {.ip_cam = ip, .device_id = deviceId};
}

TEST_F(LanSearchTest, FindsBothFirmwaresAndAsksOnceMoreWhenItEnds)
{
    engine().findLANDevices();
    pass(1000ms);
    EXPECT_THAT(takeEvents(), UnorderedElementsAre(hall, garden));
    for (const sim::Camera *camera : {&site.hall, &site.garden}) {
        const auto *answer = engine().lanDeviceDispatcher()->response(configOf(*camera).deviceId());
        ASSERT_TRUE(answer);
        EXPECT_EQ((sim::Endpoint{QHostAddress(answer->ip_cam), answer->udp_port}), camera->endpoint());
    }

    engine().findLANDevices();
    pass(499ms);
    takeEvents();
    EXPECT_TRUE(engine().findingLANDevices());
    pass(1ms);
    EXPECT_FALSE(engine().findingLANDevices());
    EXPECT_THAT(takeEvents(), UnorderedElementsAre(hall, garden));
}

TEST_F(LanSearchTest, AKnownCameraIsReportedAtOnceAndTheEndOnlyUnlessPicturesFlow)
{
    EXPECT_FALSE(engine().connectToLocalCam(configOf(site.hall)));
    pass(2s);
    EXPECT_THAT(takeEvents(), IsEmpty());
    engine().findLANDevices();
    pass(1500ms);
    EXPECT_THAT(takeEvents(), testing::Contains("searchEnded"));

    EXPECT_TRUE(engine().connectToLocalCam(configOf(site.hall)));
    EXPECT_THAT(takeEvents(), ElementsAre(hall));
    watchAtHome(site.hall);
    takeEvents();
    pass(1500ms);
    EXPECT_THAT(takeEvents(), UnorderedElementsAre(hall, garden));
}

TEST_F(LanSearchTest, AnAnswerCountsOnlyFromTheAddressThatItGives)
{
    engine().findLANDevices();
    pass();
    takeEvents();
    const QByteArray answer = site.cabin.memory.searchAnswer(sim::CameraMemory::Firmware::Newer);
    inject(site.boat.address(), answer, 10139);
    EXPECT_THAT(takeEvents(), IsEmpty());
    inject(site.cabin.address(), answer, 10139);
    EXPECT_THAT(takeEvents(), ElementsAre("found " + site.cabin.deviceId()));
}

TEST(LANDeviceListTest, AnnouncesACameraOnlyWhileNoOtherWaits)
{
    LANDeviceList list;
    const QSignalSpy announced(&list, &LANDeviceList::lanDeviceListEvent);
    for (const char *id : {"", "a", "b", "c"})
        list.storeItem(answerOf(id, "old"));
    list.done("a");
    EXPECT_EQ(list.next(), "b");

    list.doneAll();
    list.storeItem(answerOf("a", "new"));
    EXPECT_EQ(list.response("a")->ip_cam, "new");
    EXPECT_EQ(list.next(), std::nullopt);

    QObject::connect(&list, &LANDeviceList::lanDeviceListEvent, &list, &LANDeviceList::done);
    list.storeItem(answerOf("d"));
    EXPECT_EQ(list.next(), std::nullopt);
    EXPECT_EQ(announced, (QList<QVariantList>{{"a"}, {"d"}}));

    for (int flood = 0; flood < LANDeviceList::MAX_DEVICES; ++flood)
        list.storeItem(answerOf(QString::number(flood)));
    EXPECT_FALSE(list.response("d"));
}

} // namespace
