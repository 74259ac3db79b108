#include "ipcam/model/CamData.h"
#include "ipcam/utils/DeviceId.h"
#include "support/Fixture.h"

using namespace ipcam;

namespace {

using CamDataTest = test::Fixture;

const QString MAC = "025A10C0FFEE";

TEST_F(CamDataTest, TheDeviceIdIsTheMacWithItsCheckValueLowestDigitFirst)
{
    EXPECT_EQ(getDeviceIDFromMAC(MAC), MAC + "47C1");
    EXPECT_NE(getDeviceIDFromMAC(MAC.toLower())->right(4), getDeviceIDFromMAC(MAC)->right(4));
    for (const QString &text : {QString(), MAC.left(11), MAC + u'0'})
        EXPECT_EQ(getDeviceIDFromMAC(text), std::nullopt);
    EXPECT_EQ(PeekboxConfig(*getDeviceIDFromMAC(MAC)), PeekboxConfig(MAC));

    set({{"camera.idStart", "0"}, {"camera.idModulus", "99991"}, {"camera.idAddend", "65562"}});
    EXPECT_EQ(getDeviceIDFromMAC(MAC), MAC + "A100");
}

TEST_F(CamDataTest, OnlyThePrintedFormIsADefaultPassword)
{
    EXPECT_TRUE(PeekboxConfig::isDefaultPassword("ABCD-EFGH-IJKL-MNOP"));
    for (const char *text : {"ABCD-EFGH-IJKL-MNO", "abcd-efgh-ijkl-mnop", "ABCDEFGHIJKLMNOP", "ABCD-EFGH-IJKL-MN0P",
                             "ABCD-EFGH-IJKL-MNOP\n"})
        EXPECT_FALSE(PeekboxConfig::isDefaultPassword(text)) << text;
}

TEST_F(CamDataTest, TheStoredFormKeepsTheRecordButNeitherItsPasswordNorItsRoad)
{
    CamData record;
    record.init({{"config", QVariant::fromValue(CamConfig(PeekboxConfig(MAC, "sesame")))},
                 {"name", "Porch"},
                 {"rotation", "450"},
                 {"picture", QByteArray("jpeg")},
                 {"pictureDate", clock.now()},
                 {"sync", 2},
                 {"href", "https://cloud.test/cams/1"},
                 {"ip", "10.0.0.9"}});
    record.setConnectionType(CamData::ConnectionType::Relay);
    ASSERT_EQ(record.password(), "sesame");

    CamData copy;
    copy.init(record.storedProperties());
    EXPECT_EQ(copy.storedProperties(), record.storedProperties());
    EXPECT_EQ(copy.macAddress(), MAC);
    EXPECT_EQ(copy.name(), "Porch");
    EXPECT_EQ(copy.rotation(), 90);
    EXPECT_EQ(copy.picture(), "jpeg");
    EXPECT_EQ(copy.pictureDate(), clock.now());
    EXPECT_EQ(copy.sync(), 2);
    EXPECT_EQ(copy.href(), "https://cloud.test/cams/1");
    EXPECT_EQ(copy.password(), "");
    EXPECT_EQ(copy.ip(), "");
    EXPECT_EQ(copy.connectionType(), CamData::ConnectionType::Off);
}

TEST_F(CamDataTest, ReadsTheOlderFormsOfARecord)
{
    CamData record;
    record.init({{"deviceId", "000000000000"},
                 {"deviceid", MAC + "0000"},
                 {"password", "sesame"},
                 {"previewPicture", QByteArray("preview")},
                 {"picture", "anBlZw=="},
                 {"p2pserver1", "old"},
                 {"relayserver2", "old"},
                 {"relayServer2", "new"},
                 {"parameters", "no block"}});
    EXPECT_EQ(record.config(), CamConfig(PeekboxConfig(MAC, "sesame")));
    EXPECT_EQ(record.picture(), "jpeg");
    EXPECT_EQ(record.servers(), (CamServers{"old", "", "", "new"}));
    EXPECT_FALSE(record.hasName());
    EXPECT_FALSE(record.parameters());

    record.init({{"config", QVariantMap{{"type", "peekbox"}, {"peekboxId", MAC}, {"password", "inline"}}},
                 {"pictureDate", clock.now()}});
    EXPECT_EQ(record.password(), "inline");
    EXPECT_FALSE(record.pictureDate().isValid());
}

TEST_F(CamDataTest, StreamCamerasHaveNoLoginAndAreToldApart)
{
    CamData harbour, sameHarbour, square;
    harbour.setConfig(StreamCamConfig{"https://demo.test/1", "harbour"});
    sameHarbour.init(harbour.storedProperties());
    square.setConfig(StreamCamConfig{"https://demo.test/2", "square"});
    harbour.setPassword("sesame");

    EXPECT_EQ(harbour.config(), sameHarbour.config());
    EXPECT_FALSE(harbour.isPeekbox());
    EXPECT_EQ(harbour.deviceId() + harbour.password() + harbour.macAddress(), "");
    EXPECT_EQ(harbour.toString(), "zumrak DemoCam");
    EXPECT_TRUE(harbour.equals(&sameHarbour));
    EXPECT_FALSE(harbour.equals(&square));
    EXPECT_FALSE(harbour.equals(nullptr));
}

} // namespace
