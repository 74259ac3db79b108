#include "EngineFixture.h"

#include "zcloud/model/ZCloudModel.h"

#include <QTcpSocket>

using namespace ipcam;
using testing::Each;
using testing::ElementsAre;

namespace {

struct DemoStreamTest : test::EngineFixture
{
    DemoStreamTest()
    {
        account.setUserId(sim::Cloud::USER_ID);
        account.setPassword(sim::Cloud::PASSWORD);
        QObject::connect(&stream.server(), &sim::HttpServer::requested, [this](const sim::HttpRequest &request) {
            logins.append(request.basicLogin().value_or(sim::HttpRequest::Login()).password);
        });
    }

    void open()
    {
        engine().setCredentials(&account);
        engine().connectToRemoteCam(StreamCamConfig{stream.url().toString()});
    }

    sim::DemoStream &stream = site.demoStream;
    zcloud::ZCloudModel account;
    QStringList logins;
};

TEST_F(DemoStreamTest, PicturesArriveByteForByteUntilTheStreamIsStopped)
{
    open();
    ASSERT_SOON(pictures.size() == 1);
    clock.advance(400ms);
    ASSERT_SOON(pictures.size() == 5);
    EXPECT_EQ(pictures, stream.lens.taken());
    EXPECT_EQ(pictureSender, "STREAM");

    engine().stopVideoImage();
    ASSERT_SOON(stream.viewers() == 0);
}

TEST_F(DemoStreamTest, AStreamThatEndsIsOpenedAgainAfterAMomentAndAfresh)
{
    stream.server().routeRaw("GET", stream.url().path(), [](const sim::HttpRequest &, QTcpSocket *socket) {
        socket->write("HTTP/1.0 200 OK\r\n\r\nContent-Length: 5\r\n\r\nwhole\r\nContent-Length: 9\r\n\r\nhalf");
        socket->disconnectFromHost();
    });
    open();
    ASSERT_SOON(pictures.size() == 1);
    pass(499ms);
    EXPECT_FALSE(test::waitUntil([&] { return pictures.size() > 1; }, 50ms));
    pass(1ms);
    ASSERT_SOON(pictures.size() == 2);
    EXPECT_THAT(pictures, ElementsAre("whole", "whole"));
    // Not their number. After an answer that ends with its connection Qt connects again by itself, and a request that
    // comes before that is done is sent, dropped unread and sent once more.
    EXPECT_THAT(logins, Each(sim::Cloud::PASSWORD));
}

TEST_F(DemoStreamTest, AForeignOriginGetsNoCredentialsAndARefusalIsFinal)
{
    set("cloud.origins", "");
    open();
    ASSERT_SOON(log.count("The stream has failed with status 403") == 1);
    EXPECT_THAT(std::exchange(logins, {}), Each(""));
    pass(5s);
    EXPECT_FALSE(test::waitUntil([&] { return !logins.isEmpty(); }, 50ms));
}

TEST_F(DemoStreamTest, TurningToAnotherCameraClosesTheStream)
{
    open();
    ASSERT_SOON(stream.viewers() == 1);
    watchAtHome(site.hall);
    ASSERT_SOON(stream.viewers() == 0);
}

} // namespace
