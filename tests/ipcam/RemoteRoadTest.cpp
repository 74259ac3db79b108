#include "EngineFixture.h"

#include "common/utils/SuspendTimer.h"

using namespace ipcam;
using sim::Fault;
using test::addressAnswer;
using test::datagram;
using test::masterAnswer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString CABIN = "punched 127.0.0.32";
const QString RELAY1 = "relayed 127.0.0.44";
const QString RELAY2 = "relayed 127.0.0.45";

struct RemoteRoadTest : test::EngineFixture
{
    void connectTo(const sim::Camera &camera)
    {
        engine().connectToRemoteCam(configOf(camera), true);
        pass();
    }

    /// Checks that nothing is reported until the span is over, and gives what is reported then.
    QStringList eventsAfter(std::chrono::milliseconds span)
    {
        takeEvents();
        pass(span - 1ms);
        EXPECT_THAT(takeEvents(), IsEmpty());
        pass(1ms);
        return takeEvents();
    }

    static QStringList loginAfter(const QStringList &road)
    {
        return road + QStringList{"validDeviceId", "validPassword", "parameters"};
    }

    static void silence(std::initializer_list<sim::Device *> devices)
    {
        for (sim::Device *device : devices)
            device->setFault(Fault::Silent);
    }
};

TEST_F(RemoteRoadTest, PicturesArriveByteForByteThroughAPunchedHoleAlsoTheSecondTime)
{
    for (int visit = 0; visit < 2; ++visit) {
        connectTo(site.cabin);
        EXPECT_EQ(takeEvents(), loginAfter({"validDeviceId", CABIN}));
        pass(300ms);
        engine().closeConnection();
        pictures.append(site.cabin.lens.shoot({}));
        site.cabin.endLogins();
        EXPECT_THAT(eventsAfter(30s), IsEmpty());
    }
    EXPECT_EQ(pictures.size(), 12);
    EXPECT_EQ(pictures, site.cabin.lens.taken());
    EXPECT_EQ(pictureSender, site.cabin.deviceId());
    EXPECT_EQ(site.relay1.requests, 0);
}

TEST_F(RemoteRoadTest, AFailedPunchLeadsToTheRelayWherePicturesMustBeAskedForAgain)
{
    connectTo(site.boat);
    EXPECT_EQ(takeEvents(), loginAfter({"validDeviceId", RELAY1}));
    EXPECT_THAT(pictures, IsEmpty());

    engine().sendGetImageRequest(true);
    pass(300ms);
    EXPECT_EQ(pictures.size(), 5);
    EXPECT_EQ(pictures, site.boat.lens.taken());
}

TEST_F(RemoteRoadTest, EachSilentServerIsReplacedByItsAlternateAfterFiveSeconds)
{
    silence({&site.master1, &site.p2p1, &site.relay1});
    connectTo(site.boat);
    EXPECT_THAT(eventsAfter(5s), ElementsAre("validDeviceId"));
    pass(4999ms);
    EXPECT_EQ(site.p2p2.requests, 0);
    pass(1ms);
    EXPECT_EQ(site.p2p2.requests, 1);
    EXPECT_EQ(eventsAfter(5s), loginAfter({RELAY2}));
    EXPECT_THAT(eventsAfter(60s), IsEmpty());
}

TEST_F(RemoteRoadTest, OnlySilentRelaysEndTheRoadWithAReport)
{
    silence({&site.relay1, &site.relay2});
    connectTo(site.boat);
    EXPECT_THAT(eventsAfter(10s), ElementsAre("relayFailed"));

    silence({&site.p2p1, &site.p2p2});
    connectTo(site.boat);
    EXPECT_THAT(eventsAfter(60s), IsEmpty());

    silence({&site.master1, &site.master2});
    connectTo(site.boat);
    EXPECT_THAT(eventsAfter(60s), IsEmpty());
}

TEST_F(RemoteRoadTest, AnUnansweredPunchIsRepeatedOnceAndThenLeadsToTheRelay)
{
    site.cabin.setRoad(sim::Camera::Road::Firewalled);
    connectTo(site.cabin);
    EXPECT_EQ(eventsAfter(10s), loginAfter({RELAY1}));

    connectTo(site.cabin);
    site.cabin.expectClient(QHostAddress::LocalHost);
    EXPECT_EQ(eventsAfter(5s), loginAfter({CABIN}));
}

TEST_F(RemoteRoadTest, ALoginThatFailsThroughTheHoleIsTriedThroughTheRelay)
{
    engine().connectToRemoteCam(PeekboxConfig(site.cabin.mac(), "not the password"));
    pass();
    EXPECT_THAT(takeEvents(), ElementsAre("validDeviceId", CABIN, "wrongPassword"));
    EXPECT_THAT(eventsAfter(5s), ElementsAre(RELAY1, "wrongPassword"));
}

TEST_F(RemoteRoadTest, WithoutRelayNamesTheMasterIsAskedAndHolePunchingSkippedOnce)
{
    engine().setServers({});
    engine().requestRelay(configOf(site.cabin), true);
    pass();
    EXPECT_EQ(takeEvents(), loginAfter({"validDeviceId", RELAY1}));
    EXPECT_EQ(pictures.size(), 1);
    EXPECT_EQ(engine().servers(), (CamServers{"127.0.0.42", "127.0.0.43", "127.0.0.44", "127.0.0.45"}));

    connectTo(site.cabin);
    EXPECT_THAT(takeEvents(), testing::Contains(CABIN));
}

TEST_F(RemoteRoadTest, AConnectWaitsInStepsOfTwoSecondsForTheRoadBeforeItUnlessItIsStopped)
{
    silence({&site.master1, &site.master2});
    for (const bool isStopped : {true, false}) {
        site.master1.setFault(Fault::Silent);
        connectTo(site.boat);
        site.master1.setFault(Fault::None);
        connectTo(site.cabin);
        if (isStopped)
            engine().stopVideoImage();
        EXPECT_EQ(eventsAfter(6s), isStopped ? QStringList() : loginAfter({"validDeviceId", CABIN}));
    }
}

TEST_F(RemoteRoadTest, AFallbackThatFallsDueInTheBackgroundRunsAfterIt)
{
    silence({&site.master1});
    connectTo(site.cabin);
    common::SuspendTimer::setActivated(false);
    pass(7s);
    common::SuspendTimer::setActivated(true);
    EXPECT_EQ(eventsAfter(3s), loginAfter({"validDeviceId", CABIN}));
}

TEST_F(RemoteRoadTest, TheEndOfASearchOrAnAnswerAboutAnotherCameraEndsTheWait)
{
    silence({&site.master1});
    connectTo(site.cabin);
    inject(site.master1.address(), masterAnswer("STRANGER", {"a", "b", "c", "d"}));
    EXPECT_THAT(eventsAfter(30s), IsEmpty());

    connectTo(site.cabin);
    engine().findLANDevices();
    pass(30s);
    EXPECT_EQ(site.master2.requests, 0);
}

TEST_F(RemoteRoadTest, ACameraWithoutAllItsServersHasAWrongId)
{
    engine().connectToRemoteCam(PeekboxConfig("025A10000000"));
    pass();
    inject(site.master2.address(), masterAnswer("", {"a", "b", "c", ""}));
    pass(30s);
    EXPECT_THAT(takeEvents(), ElementsAre("wrongDeviceId", "wrongDeviceId"));
    EXPECT_EQ(site.p2p1.requests + site.master2.requests, 0);
}

TEST_F(RemoteRoadTest, AnswersFromStrangersOrWithoutAnAddressChangeNothing)
{
    silence({&site.master1});
    connectTo(site.cabin);
    const QHostAddress stranger("127.0.0.99");
    const QString name = site.cabin.deviceId().left(8);
    inject(site.p2p1.address(), masterAnswer(name, {"a", "b", "c", "d"}));
    inject(site.relay1.address(), addressAnswer(6, name, stranger, 4000));
    inject(site.p2p1.address(), addressAnswer(102, name, stranger, 4000));
    inject(site.p2p1.address(), datagram(6));
    inject(site.relay1.address(), datagram(102));
    for (const int type : {5, 40, 41, 48})
        inject(stranger, datagram(type));

    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(eventsAfter(5s), loginAfter({"validDeviceId", CABIN}));

    // Nor does a true server's late answer, once pictures flow.
    pass(100ms);
    inject(site.relay1.address(), addressAnswer(102, name, stranger, 4000));
    EXPECT_EQ(engine().currentCamIP(), "127.0.0.32");
}

TEST_F(RemoteRoadTest, AServerIsKnownByTheAddressOfItsName)
{
    set({{"camera.master1", "localhost"}, {"camera.master2", ""}});
    const sim::MasterServer named("named", "127.0.0.1", {&site.p2p1, &site.relay1, &site.p2p2, &site.relay2}, &site);
    engine().connectToRemoteCam(configOf(site.cabin), true);
    ASSERT_SOON(!pictures.isEmpty());
}

TEST_F(RemoteRoadTest, PicturesAlsoArriveThroughTheUdpRelayWhichNamesNoSenders)
{
    set("extensions.disabled", "udp");
    engine().setCurrentCamAddress("", 4000);
    ASSERT_SOON(home.udpRelay.openPorts().contains(4000));
    engine().connectToRemoteCam(configOf(site.cabin), true);
    ASSERT_SOON(!pictures.isEmpty());
    EXPECT_EQ(pictures, site.cabin.lens.taken());
}

TEST_F(RemoteRoadTest, PeersCannotMakeTheEngineOpenPortsWithoutEnd)
{
    connectTo(site.boat);
    for (quint16 port = 4000; port < 4020; ++port)
        inject(site.relay1.address(), addressAnswer(102, "", QHostAddress("127.0.0.99"), port));
    const auto isFree = [](quint16 port) { return QUdpSocket().bind(port, QUdpSocket::DontShareAddress); };
    EXPECT_TRUE(isFree(4000));
    EXPECT_FALSE(isFree(4018));
    EXPECT_FALSE(isFree(4019));
    engine().closeConnection();
    EXPECT_TRUE(isFree(4019));
}

} // namespace
