#include "EngineFixture.h"

#include "ipcam/engine/LoginAnswers.h"
#include "ipcam/stream/JpgBuilder.h"
#include "ipcam/utils/DataTransferMeasure.h"
#include "nativeextensions/udp/UDP.h"

#include <QImage>

using namespace ipcam;
using sim::Fault;
using test::datagram;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct CamSessionTest : test::EngineFixture
{
    sim::Camera &camera = site.hall;
};

/// The camera at home is late, so that its challenge comes after the engine has turned to a relay.
struct CamOnTwoRoadsTest : test::EngineFixture
{
    CamOnTwoRoadsTest()
    {
        QObject::connect(&relay, &sim::UdpPort::received, [this](const QByteArray &bytes) { atRelay.append(bytes); });
    }

    void askAtHome()
    {
        engine().findLANDevices();
        pass(2s);
        camera.setFault(Fault::Slow);
        engine().setCurrentCam(config);
        engine().startVideoImage(camera.address().toString(), camera.endpoint().port, std::nullopt, false);
    }

    /// A relay that says only what the test makes it say.
    void turnToTheScriptedRelay()
    {
        engine().setCurrentCamAddress(relayDevice.address().toString(), relay.port());
        pass();
        takeEvents();
    }

    void fromRelay(const QByteArray &bytes)
    {
        relay.send(bytes, {QHostAddress::LocalHost, relay.port()});
        pass();
    }

    sim::Camera &camera = site.hall;
    const PeekboxConfig config = configOf(camera);
    sim::Device relayDevice{"relay", QHostAddress("127.0.0.49")};
    sim::UdpPort relay{relayDevice, 20049};
    QList<QByteArray> atRelay;
};

/// The current camera is one that says only what the test makes it say.
struct ScriptedCameraTest : test::EngineFixture
{
    ScriptedCameraTest()
    {
        QObject::connect(&port, &sim::UdpPort::received, [this](const QByteArray &bytes) { heard.append(bytes); });
        engine().setCurrentCam(config);
        engine().setCurrentCamAddress("127.0.0.49", port.port());
    }

    /// What the engine answers.
    QList<QByteArray> say(const QByteArray &bytes)
    {
        pass();
        heard.clear();
        port.send(bytes, {QHostAddress::LocalHost, port.port()});
        pass();
        return heard;
    }

    const PeekboxConfig config{"025A10000001", "sesame"};
    const QByteArray imageRequest = datagram(42, "GET /image.jpg");
    sim::Device device{"scripted", QHostAddress("127.0.0.49")};
    sim::UdpPort port{device, 20049};
    QList<QByteArray> heard;
};

TEST_F(CamSessionTest, LogsInAndGetsPicturesByteForByteUntilItIsStopped)
{
    watchAtHome(camera);
    EXPECT_THAT(takeEvents(), ElementsAre("validDeviceId", "validPassword", "parameters"));
    pass(600ms);
    engine().stopVideoImage();
    pass(60s);

    // The last one had been asked for before the stop.
    EXPECT_EQ(pictures.size(), 11);
    EXPECT_EQ(pictures, camera.lens.taken());
    EXPECT_EQ(QImage::fromData(pictures.last()).text("Description"), "hall 00011");
    EXPECT_EQ(pictureSender, camera.deviceId());
    EXPECT_EQ(engine().dataTransferMessure()->volume(), QString::asprintf("%.2f kB", pictures.join().size() / 1024.0));
    EXPECT_EQ(camera.logins, 1);
}

TEST_F(CamSessionTest, AWrongPasswordIsReportedAndTheRightOneThenLetsIn)
{
    const PeekboxConfig outdated = configOf(camera);
    camera.setPassword("Tür 7");
    engine().setCurrentCam(outdated);
    engine().startVideoImage("127.0.0.30", camera.endpoint().port, std::nullopt, false);
    pass();
    EXPECT_THAT(takeEvents(), ElementsAre("wrongPassword"));

    engine().requestAuthorize("Tür 7");
    pass();
    EXPECT_THAT(takeEvents(), ElementsAre("validDeviceId", "validPassword", "parameters"));
    EXPECT_THAT(pictures, IsEmpty());
}

TEST_F(CamSessionTest, WritesTheParametersAndResetsThemWithoutLoggingAPassword)
{
    const QByteArray factoryState = camera.memory.bytes;
    engine().findLANDevices();
    watchAtHome(camera, false);
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters->device_id(), camera.deviceId());
    parameters->setResolution(DevParameters::Resolution::R320x240);
    parameters->setInfraRedMode(DevParameters::InfraRedMode::On);
    parameters->setUserPassword("new secret");
    takeEvents();
    engine().setDevParameters(*parameters);
    pass(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("applied", "applied", "applied"));
    EXPECT_EQ(camera.password(), "new secret");

    watchAtHome(camera);
    const QImage picture = QImage::fromData(pictures.value(0));
    EXPECT_EQ(picture.size(), QSize(320, 240));
    EXPECT_TRUE(picture.allGray());

    engine().resetDevice();
    pass();
    EXPECT_EQ(camera.memory.bytes, factoryState);
    for (const QString &password : {QString("new secret"), camera.password(), site.garden.password()})
        EXPECT_EQ(log.count("(?i)" + password + '|' + password.toUtf8().toHex()), 0);
}

TEST_F(CamSessionTest, LossDuplicatesAndReorderingNeverGiveAWrongPictureNorStopThem)
{
    watchAtHome(camera);
    camera.setFaults({Fault::Lossy, Fault::Duplicating, Fault::Reordering}, 0.05);
    for (int span = 0; span < 10; ++span) {
        pictures.clear();
        pass(3s);
        EXPECT_THAT(pictures, testing::SizeIs(testing::Ge(3)));
        for (const QByteArray &picture : std::as_const(pictures))
            ASSERT_TRUE(camera.lens.taken().contains(picture));
    }
    EXPECT_GT(engine().jpgBuilder()->brokenFrames(), 0U);
}

TEST_F(CamSessionTest, GetsOverAGarbledCamera)
{
    log.allow("Unsupported");
    watchAtHome(camera);
    pictures.clear();
    camera.setFault(Fault::Garbled);
    for (int round = 0; round < 30; ++round) {
        engine().findLANDevices();
        engine().getDevParameters();
        engine().sendGetImageRequest(true);
        pass(100ms);
    }
    EXPECT_THAT(pictures, IsEmpty());

    camera.setFault(Fault::None);
    watchAtHome(camera);
    pass(100ms);
    EXPECT_EQ(pictures.value(pictures.size() - 1), camera.lens.taken().last());
}

TEST_F(CamSessionTest, ACameraWorksWithoutOurListeningOnItsPortNumber)
{
    QUdpSocket squatter;
    ASSERT_TRUE(squatter.bind(QHostAddress::LocalHost, camera.endpoint().port, QUdpSocket::DontShareAddress));
    watchAtHome(camera);
    EXPECT_EQ(pictures.size(), 1);

    // A test may open every port, so the system's refusal of a low one is played.
    takeEvents();
    emit nativeextensions::UDP::getInstance()->udpError({"IOException", strerrordesc_np(EACCES)});
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(CamSessionTest, ACameraAtHomeMayAnswerFromThereWhileItIsReachedByAnotherAddress)
{
    engine().findLANDevices();
    engine().setCurrentCam(configOf(camera));
    engine().setCurrentCamAddress("127.0.0.99", 4000);
    pass();
    takeEvents();
    inject(site.garden.address(), datagram(41), 4000);
    inject(camera.address(), datagram(48), 4000);
    EXPECT_THAT(takeEvents(), ElementsAre("applied"));
}

TEST_F(CamOnTwoRoadsTest, EachChallengeIsAnsweredOnTheRoadThatItCameBy)
{
    askAtHome();
    engine().requestRelay(config);
    pass();
    takeEvents();
    pass(sim::Device::SLOW_DELAY);
    EXPECT_EQ(camera.logins, 2) << "at home and through the relay";
    EXPECT_EQ(camera.refusedLogins, 0);
    pass(sim::Device::SLOW_DELAY);
    EXPECT_THAT(takeEvents(), ElementsAre("validDeviceId", "validPassword", "validDeviceId", "validPassword"));
}

TEST_F(CamOnTwoRoadsTest, AWrongPasswordRefusedOnBothRoadsIsReportedOnce)
{
    camera.setPassword("Tür 7");
    askAtHome();
    engine().requestRelay(config);
    pass();
    takeEvents();
    pass(2 * sim::Device::SLOW_DELAY);
    EXPECT_EQ(camera.refusedLogins, 2);
    EXPECT_THAT(takeEvents(), ElementsAre("wrongPassword"));
}

TEST_F(CamOnTwoRoadsTest, OnlyTheRoadAnsweredLastDecidesAndALoginEndsAllRefusals)
{
    askAtHome();
    turnToTheScriptedRelay();
    const QByteArray challenge = datagram(38, QByteArray(16, 'c'));
    fromRelay(challenge);
    ASSERT_EQ(atRelay.size(), 1);
    pass(sim::Device::SLOW_DELAY);
    EXPECT_EQ(atRelay.size(), 1) << "the answer to the camera's challenge goes home";

    fromRelay(datagram(41));
    EXPECT_THAT(takeEvents(), IsEmpty());
    pass(sim::Device::SLOW_DELAY);
    EXPECT_THAT(takeEvents(), ElementsAre("validDeviceId", "validPassword"));

    fromRelay(challenge);
    fromRelay(datagram(40));
    fromRelay(datagram(41));
    EXPECT_THAT(takeEvents(), ElementsAre("validDeviceId", "validPassword")) << "a refusal after a login is late";
    fromRelay(challenge);
    fromRelay(datagram(41));
    EXPECT_THAT(takeEvents(), ElementsAre("wrongPassword"));
}

TEST_F(ScriptedCameraTest, AChallengeIsAnsweredToWhereItCameFromAndFromThePortThatItCameTo)
{
    // The engine has been to another address and back, and listens on its port as well as on the camera's.
    engine().setCurrentCamAddress("127.0.0.50", 20050);
    engine().setCurrentCamAddress("127.0.0.49", port.port());
    pass();
    QList<quint16> answeredFrom;
    QObject::connect(&port, &sim::UdpPort::received, [&](const QByteArray &bytes, const sim::Endpoint &from) {
        if (bytes.size() > 1 && quint8(bytes[1]) == P2PIPCam_AESREQ::MSG_TYPE)
            answeredFrom.append(from.port);
    });
    for (const quint16 ours : {quint16(20050), quint16(20049), quint16(20050)}) {
        answeredFrom.clear();
        port.send(datagram(38, QByteArray(16, 'c')), {QHostAddress::LocalHost, ours});
        pass();
        EXPECT_THAT(answeredFrom, ElementsAre(ours)) << "a challenge to " << ours;
        // The camera lets it in, and the next challenge is answered too.
        port.send(datagram(40), {QHostAddress::LocalHost, ours});
        pass();
    }
}

TEST(LoginAnswersTest, TheRoadAnsweredLastGivesTheOneVerdictThatCounts)
{
    // At home from the socket that names no port, through the relay from its port, and by the camera's public address.
    const CamPeer home{"192.168.1.30", 20030, 0};
    const CamPeer relay{"203.0.113.44", 31000, 30004};
    const CamPeer punched{"198.51.100.7", 20030, 30002};
    struct Row
    {
        const char *name;
        std::vector<CamPeer> answered;
        std::vector<std::pair<CamPeer, bool>> refusals;
    };
    const Row rows[] = {
        {"the road before, then the last", {home, relay}, {{home, false}, {relay, true}}},
        {"the last, then the road before", {home, relay}, {{relay, true}, {home, false}}},
        {"the last twice", {home, relay}, {{relay, true}, {relay, false}}},
        // A camera at home answers from its address there what went to its public one.
        {"from home, to the port that spoke to its public address", {punched}, {{{home.address, 20030, 30002}, true}}},
        {"none waits", {}, {{home, false}}},
    };
    for (const Row &row : rows) {
        LoginAnswers answers;
        for (const CamPeer &peer : row.answered) {
            EXPECT_FALSE(answers.holdsUp(peer)) << row.name;
            answers.sent(peer);
            EXPECT_TRUE(answers.holdsUp(peer)) << row.name;
        }
        for (const auto &[peer, counts] : row.refusals)
            EXPECT_EQ(answers.isRefusedBy(peer), counts) << row.name << " at " << peer.address.toStdString();
    }
}

TEST_F(ScriptedCameraTest, ACommandGoesOutOnlyWhileTheAddressIsKnown)
{
    const P2PIPCam_SEND_CMMD command(P2PIPCam_SEND_CMMD::CMMD_QUALITY_LOWEST);
    engine().sendToCurrentCam(command);
    engine().setCurrentCamAddress("", port.port());
    engine().sendToCurrentCam(command);
    pass();
    EXPECT_THAT(heard, ElementsAre(datagram(42, "GET /cmmd=13E0")));
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(ScriptedCameraTest, AnswersOneChallengeAtATime)
{
    const QByteArray challenge = datagram(38, QByteArray(16, 'c'));
    log.expect("catch error");
    EXPECT_THAT(say(challenge.chopped(1)), IsEmpty());
    EXPECT_EQ(say(challenge).size(), 1);
    EXPECT_THAT(say(challenge), IsEmpty());
    say(datagram(41));
    EXPECT_EQ(say(challenge).size(), 1);

    emit nativeextensions::UDP::getInstance()->udpError({"IOException", "No route to host"});
    EXPECT_EQ(say(challenge).size(), 1);
    EXPECT_THAT(takeEvents(), ElementsAre("wrongPassword", "udpError"));
}

TEST_F(ScriptedCameraTest, EveryFrameThatEndsIsAcknowledgedAndFollowedByARequest)
{
    const auto frame = [](int type, quint32 id) { return datagram(type, {}, {.ackno = id}); };
    engine().setLoopGetImage(true);
    EXPECT_THAT(say(frame(35, 7)), ElementsAre(frame(42, 7), imageRequest));
    EXPECT_THAT(say(frame(44, 8)), IsEmpty());
    EXPECT_THAT(say(frame(44, 7)), ElementsAre(frame(42, 7), imageRequest));
    EXPECT_THAT(say(datagram(101)), ElementsAre(imageRequest));

    engine().stopVideoImage();
    EXPECT_THAT(say(frame(35, 9)), ElementsAre(frame(42, 9)));
    EXPECT_THAT(say(datagram(101)), IsEmpty());
    engine().getDevParameters();
    EXPECT_THAT(say(datagram(101)), ElementsAre(datagram(42, "GET /cmmd=2A.cgi HTTP/1.1\r\n\r\n")));
}

TEST_F(ScriptedCameraTest, TakesNoPictureThatAnotherCameraSigned)
{
    for (const QByteArray &id : {QByteArray("AAAABBBBCCCCDDDD"), config.deviceId().toLatin1()}) {
        EXPECT_THAT(pictures, IsEmpty());
        say(datagram(32, test::frameHeader(4, id), {.payload = 0}));
        say(datagram(34, "\xFF\xD8\xFF\xD9"));
    }
    EXPECT_EQ(pictures.size(), 1);
}

TEST_F(ScriptedCameraTest, AnUnansweredRequestIsRepeatedThreeTimesAndLaterOnesOnce)
{
    engine().sendGetImageRequest(true);
    pass(9999ms);
    EXPECT_EQ(heard.count(imageRequest), 1);
    pass(1ms);
    EXPECT_EQ(heard.count(imageRequest), 2);
    pass(100s);
    EXPECT_EQ(heard.count(imageRequest), 4);

    engine().sendGetImageRequest(true);
    pass(100s);
    EXPECT_EQ(heard.count(imageRequest), 6);

    engine().sendGetImageRequest(true);
    engine().stopVideoImage();
    pass(100s);
    EXPECT_EQ(heard.count(imageRequest), 7);
}

} // namespace
