#include "ipcam/CamManager.h"
#include "Cams.h"
#include "EngineFixture.h"
#include "common/utils/MobileConnectionManager.h"

using namespace ipcam;
using common::MobileConnectionManager;
using Road = CamData::ConnectionType;
using testing::ElementsAre;

namespace {

class CamManagerTest : public test::EngineFixture
{
protected:
    CamManager &manager()
    {
        engine();
        return *CamManager::getInstance();
    }

    /// Returns when the searches that follow an adding are over.
    CamPtr add(const sim::Camera &camera)
    {
        CamPtr record = test::cam(configOf(camera), camera.name());
        manager().addDevice(record);
        pass(4s);
        return record;
    }

    void watch(const CamPtr &record)
    {
        manager().setCurrentCam(record);
        manager().setLoopGetImage(true);
        manager().findOneLANDevice(record->deviceId(), record->password());
        pass(2s);
    }
};

TEST_F(CamManagerTest, ARecordLearnsItsRoad)
{
    const std::tuple<const sim::Camera &, Road, QString> roads[] = {
        {site.hall, Road::Lan, "LAN: 127.0.0.30"},
        {site.cabin, Road::P2p, "P2P: 127.0.0.32"},
        {site.boat, Road::Relay, "Relay: 127.0.0.44"},
    };
    for (const auto &[camera, road, status] : roads) {
        const CamPtr record = add(camera);
        watch(record);
        EXPECT_EQ(record->connectionType(), road);
        EXPECT_EQ(manager().connectionStatus()->text(), status);
        EXPECT_TRUE(status.endsWith(record->ip()) && record->port() != 0);
        ASSERT_TRUE(record->parameters());
        EXPECT_EQ(record->parameters()->device_id(), camera.deviceId());
        manager().disconnect();
    }
}

TEST_F(CamManagerTest, ACameraThatWasLeftIsNotReachedByALaterSearch)
{
    watch(add(site.hall));
    manager().stopVideoImage();
    pass(1s);
    const int taken = site.hall.lens.count();
    manager().findLANDevices();
    pass(20s);
    EXPECT_EQ(site.hall.lens.count(), taken);
}

TEST_F(CamManagerTest, WithoutWifiTheRemoteRoadBeginsAtOnce)
{
    MobileConnectionManager::getInstance()->setWifiActive(false);
    const QSignalSpy found(&manager(), &CamManager::devicesFound);
    const QSignalSpy prompts(&manager(), &CamManager::disconnectRelayedEvent);
    manager().findOneLANDevice(site.boat.mac(), site.boat.password());
    pass();
    EXPECT_EQ(found.size(), 1);
    EXPECT_EQ(site.boat.logins, 1);

    manager().disconnect();
    pass(CamManager::RELAY_TIMEOUT);
    EXPECT_EQ(prompts.size(), 0) << "the camera is not in the list";
}

TEST_F(CamManagerTest, OnlyCamerasThatAreNotListedAreAnnounced)
{
    manager().setPersistentDevices({test::cam(configOf(site.hall))});
    const QSignalSpy announced(&manager(), &CamManager::lanDeviceListEvent);
    manager().findLANDevices();
    pass();
    EXPECT_THAT(announced, ElementsAre(QVariantList{site.garden.deviceId()}));
    EXPECT_EQ(manager().nextNewLanDevice(), site.garden.deviceId());
    manager().doneAllLanDevices();
    EXPECT_FALSE(manager().announceNext());
}

TEST_F(CamManagerTest, ACameraIsReachedAgainTwelveSecondsAfterAWrite)
{
    const CamPtr cabin = add(site.cabin);
    const CamPtr hall = add(site.hall);
    const auto write = [&](const CamPtr &record) {
        watch(record);
        manager().setDevParameters(*record->parameters());
        pass(12s - 1ms);
    };

    write(hall);
    EXPECT_FALSE(manager().findingLANDevices());
    pass(1ms);
    EXPECT_TRUE(manager().findingLANDevices());
    pass(2s);

    write(cabin);
    const int logins = site.cabin.logins;
    pass(1ms);
    EXPECT_GT(site.cabin.logins, logins);
    const int taken = site.cabin.lens.count();
    pass(1s);
    EXPECT_EQ(site.cabin.lens.count(), taken) << "nobody is watching";
    manager().disconnect();

    write(cabin);
    watch(hall);
    EXPECT_EQ(pictureSender, hall->deviceId()) << "whoever is watched meanwhile is not disturbed";
}

TEST_F(CamManagerTest, TheStoreIsReloadedWhenTheConnectionReturns)
{
    const QSignalSpy loaded(&manager(), &CamList::loaded);
    pass(200ms);
    for (const auto type : {MobileConnectionManager::MOBILE, MobileConnectionManager::OFF})
        MobileConnectionManager::getInstance()->setConnectionType(type);
    EXPECT_EQ(loaded.size(), 1);
    MobileConnectionManager::getInstance()->setConnectionType(MobileConnectionManager::WIFI);
    EXPECT_EQ(loaded.size(), 2);
}

} // namespace
