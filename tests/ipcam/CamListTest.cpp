#include "Cams.h"

#include "ipcam/CamManager.h"
#include "ipcam/persistence/DemoCamManager.h"
#include "platform/Amf3.h"
#include "support/Fixture.h"

using namespace ipcam;
using test::cam;
using test::namesOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CamListTest : public test::Fixture
{
protected:
    static CamManager &list() { return *CamManager::getInstance(); }
    QString storeFile() const { return storageFolder().filePath("CamMeta.dat"); }

    static CamPtr addSynced(const CamPtr &record)
    {
        record->setHref("http://cloud.example/" + record->name());
        list().addDevice(record);
        list().syncDone(record, SyncState::INSERT, false);
        return record;
    }
};

TEST_F(CamListTest, TheFirstRunEndsWithAnEmptyStore)
{
    const QSignalSpy loaded(&list(), &CamList::loaded);
    clock.advance(200ms);
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_TRUE(QFile::exists(storeFile()));
    EXPECT_THAT(list().devices(), IsEmpty());
}

TEST_F(CamListTest, ACameraWithoutANameGetsTheFirstFreeOne)
{
    list().addDevice(cam(1, "Cam-2"));
    list().addDevice(cam(2));
    list().removeDevice(addSynced(cam(3, "Cam-4")));
    list().addDevice(cam(4, "cam-3"));
    list().addDevice(cam(5));
    list().addDevice(cam(6, ""));
    list().addDevice(cam(PeekboxConfig("025A13D00001")));
    EXPECT_THAT(namesOf(list().devices()), ElementsAre("", "Cam-1", "Cam-2", "Cam-4", "Demo: Showroom", "cam-3"));
    EXPECT_TRUE(list().devices()[4]->nonConfigurable());
    EXPECT_FALSE(list().devices()[3]->nonConfigurable());
}

TEST_F(CamListTest, ADemoCameraIsListedExactlyOnce)
{
    DemoCamManager::install(std::make_unique<DemoCamManager>(R"(<devices><!-- <Peekbox id="C"/> -->
        <group><Peekbox id="AB" name="Roof">text</Peekbox></group><Other id="D"/><Peekbox name="No id"/>
        <Peekbox id="E" name="One"/><Peekbox id="E" name="Two"/></devices>)"));
    EXPECT_EQ(DemoCamManager::getDemoCamName("AB"), "Roof");
    for (const char *mac : {"ab", "C", "D", "E", ""}) {
        EXPECT_FALSE(DemoCamManager::isDemoCam(mac)) << mac;
        EXPECT_EQ(DemoCamManager::getDemoCamName(mac), "") << mac;
    }
}

TEST_F(CamListTest, RecordsSurviveARestartAndPasswordsStayOutOfTheirFile)
{
    const CamPtr porch = addSynced(cam(1, "Porch"));
    porch->setRotation(270);
    porch->setPicture("jpeg");
    porch->setIp("10.0.0.7");
    porch->setConnectionType(CamData::ConnectionType::Relay);
    list().updateDevice(porch);
    list().removeDevice(addSynced(cam(2, "Attic")));

    restart();
    ASSERT_THAT(namesOf(list().persistentDevices()), ElementsAre("Porch", "Attic"));
    ASSERT_THAT(namesOf(list().devices()), ElementsAre("Porch"));
    const CamData &loaded = *list().devices().first();
    EXPECT_EQ(loaded.password(), "secret-1");
    EXPECT_EQ(loaded.storedProperties(), porch->storedProperties());
    EXPECT_EQ(loaded.ip(), "");
    EXPECT_EQ(loaded.connectionType(), CamData::ConnectionType::Off);
    for (const QFileInfo &file : storageFolder().entryInfoList(QDir::Files))
        EXPECT_FALSE(test::readFile(file.filePath()).contains("secret-")) << file.fileName().toStdString();

    list().clear();
    restart();
    EXPECT_THAT(list().persistentDevices(), IsEmpty());
    list().addDevice(cam(PeekboxConfig(test::macOf(1))));
    EXPECT_EQ(list().devices().first()->password(), "") << "the password has left with its camera";
}

TEST_F(CamListTest, AFileThatHoldsPasswordsIsReadAndCleaned)
{
    const QVariantMap old{{"name", "Old"}, {"deviceId", test::macOf(1)}, {"password", "in-the-clear"}};
    test::writeFile(storeFile(), platform::Amf3::write(QVariantList{old}));
    EXPECT_EQ(list().devices().value(0)->password(), "in-the-clear");
    EXPECT_FALSE(test::readFile(storeFile()).contains("in-the-clear"));
    restart();
    EXPECT_EQ(list().devices().value(0)->password(), "in-the-clear");
}

TEST_F(CamListTest, AnEditReachesTheListAfterAnyReload)
{
    const CamPtr held = addSynced(cam(1, "Porch"));
    const auto renameTo = [&](const QString &name) {
        held->setName(name);
        list().updateDevice(held);
        list().refresh();
        EXPECT_THAT(namesOf(list().devices()), ElementsAre(name));
        EXPECT_EQ(list().devices().first()->sync(), SyncState::UPDATE);
        list().syncDone(list().devices().first(), SyncState::UPDATE, false);
    };

    clock.advance(1500ms);
    renameTo("After the store");
    list().setPersistentDevices({cam(1, "From the cloud")});
    EXPECT_EQ(held->name(), "From the cloud");
    renameTo("After the cloud");
    list().setPersistentDevices({});
    list().setPersistentDevices({cam(1, "Back again")});
    renameTo("After leaving and returning");
}

TEST_F(CamListTest, ARemovedCameraWaitsForTheCloudOnlyIfTheCloudKnowsIt)
{
    list().addDevice(cam(1, "New"));
    const CamPtr known = addSynced(cam(2, "Known"));
    list().removeDevice(cam(1));
    list().removeDevice(known);
    list().removeDevice(known);
    list().removeDevice(nullptr);
    EXPECT_THAT(list().devices(), IsEmpty());
    EXPECT_FALSE(list().isDeviceIDInList(known->deviceId()));
    ASSERT_THAT(namesOf(list().persistentDevices()), ElementsAre("Known"));

    list().addDevice(cam(PeekboxConfig(test::macOf(2), "another")));
    ASSERT_THAT(namesOf(list().persistentDevices()), ElementsAre("Cam-1"));
    const CamData &revived = *list().devices().first();
    EXPECT_EQ(revived.sync(), SyncState::UPDATE);
    EXPECT_EQ(revived.href(), "http://cloud.example/Known");
    EXPECT_EQ(revived.password(), "another");
}

TEST_F(CamListTest, StreamCamerasAreToldApart)
{
    const CamPtr a = cam(StreamCamConfig{"http://demo.example/a", "a"}, "A");
    const CamPtr b = cam(StreamCamConfig{"http://demo.example/b", "b"}, "B");
    const CamPtr c = cam(1, "C");
    list().setPersistentDevices({c, b, a});

    EXPECT_TRUE(list().isFirstCam(*a) && !list().isFirstCam(*b) && list().isLastCam(*c));
    EXPECT_EQ(list().getNextCam(*b), c);
    EXPECT_EQ(list().getPreviousCam(*b), a);
    EXPECT_EQ(list().getPreviousCam(*a), nullptr);
    EXPECT_EQ(list().getNextCam(*c), nullptr);
    list().removeDevice(b);
    EXPECT_THAT(namesOf(list().devices()), ElementsAre("A", "C"));
}

} // namespace
