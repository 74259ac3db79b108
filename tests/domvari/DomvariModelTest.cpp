#include "GatewayFixture.h"
#include "common/dao/command/ZhciCommand.h"
#include "common/utils/MobileConnectionManager.h"
#include "domvari/model/LanGateways.h"
#include "domvari/persistence/GatewaySecrets.h"
#include "domvari/views/GatewayOpener.h"
#include "mdns/MDNSManager.h"

#include <QDirIterator>
#include <QSignalSpy>

using namespace domvari;
using common::ConnectionType;
using test::Outcome;
using testing::ElementsAre;
using enum DomvariGatewayModel::State;

class DomvariModelTest : public test::GatewayFixture
{
protected:
    QList<DomvariGatewayModel::State> states() { return {gateway(LOCAL)->state(), gateway(REMOTE)->state()}; }
    static void connectBy(ConnectionType type)
    {
        common::MobileConnectionManager::getInstance()->setConnectionType(type);
    }
    static bool isBrowsing() { return mdns::MDNSManager::getInstance()->started(); }

    bool storageHolds(const QByteArray &text)
    {
        for (QDirIterator file(storageFolder().path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            if (test::readFile(file.next()).contains(text))
                return true;
        }
        return false;
    }

    /// A host that claims the gateway's serial number stops announcing itself; the gateway is matched where it is once
    /// the claim has lapsed, at the first matching pass after the time-out: a tick that drops the entry, or the
    /// periodic pass.
    void expectTheGatewayMatchedOnceTheStrangerHasGone(sim::Gateway &stranger)
    {
        stranger.inventedHosts.clear();
        stranger.announces = false;
        EXPECT_TRUE(clock.advanceUntil([&] { return gateway(LOCAL)->localDevice(); },
                                       2 * (mdns::MDNSManager::TIMEOUT + mdns::MDNSManager::DELAY)));
        EXPECT_EQ(gateway(LOCAL)->localAddress(), "http://127.0.0.50");
    }

    /// Opens the gateway, which has no external access and is not matched: true once the cloud has refused it.
    bool failsToOpenThroughTheCloud()
    {
        GatewayOpener opener(model());
        const QSignalSpy failed(&opener, &GatewayOpener::failed);
        opener.open(gateway(LOCAL));
        return test::waitUntil([&] { return failed.size() == 1; });
    }

    /// What a host that is not the gateway is asked: the zHCI keys read there and the logins at its portal.
    struct StrangerWatch
    {
        explicit StrangerWatch(sim::Gateway &stranger)
        {
            QObject::connect(&stranger.zhci, &sim::HttpServer::requested, &receiver,
                             [this](const sim::HttpRequest &request) { reads.append(request.query().value("key")); });
            QObject::connect(&stranger.portal, &sim::HttpServer::requested, &receiver, [this] { ++logins; });
        }

        /// No login, and no read but the lookup of the serial number that every announced host gets.
        void expectOnlyTheLookup() const
        {
            EXPECT_EQ(logins, 0);
            EXPECT_THAT(reads, testing::Each(testing::Eq("SerialNumber")));
        }

        QStringList reads;
        int logins = 0;
        QObject receiver;
    };
};

TEST_F(DomvariModelTest, KnowsItsGatewaysAfterARestartWithoutEverStoringAPasskeyInTheClear)
{
    for (const char *profile : {"desktop", "android-phone"}) {
        set("device.profile", profile);
        restart();
        load();
        restart();

        EXPECT_THAT(names(), ElementsAre("Town house", "Lake cabin", "Workshop")) << profile;
        EXPECT_FALSE(list().loadedDone());
        EXPECT_EQ(gateway(LOCAL)->document().localPasskey, "passkey-amber-fern");
        EXPECT_TRUE(gateway(LOCAL)->hrefSessions.endsWith("/sessions"));
        EXPECT_TRUE(storageHolds("Town house"));
        EXPECT_FALSE(storageHolds("passkey-"));
    }
}

TEST_F(DomvariModelTest, MovesPasskeysOutOfAStoreThatStillHasThem)
{
    DomvariPersistenceManager store;
    store.data() = {std::make_shared<StoredGateways>()};
    store.data()[0]->init({{"source", QVariantList{QVariantMap{{"gatewayId", "5"}, {"localPasskey", "passkey-old"}}}}});
    store.storeData();
    ASSERT_TRUE(storageHolds("passkey-old"));

    EXPECT_EQ(gateway("5")->document().localPasskey, "passkey-old");
    EXPECT_EQ(GatewaySecrets::passkey("5"), "passkey-old");
    EXPECT_FALSE(storageHolds("passkey-old"));
}

TEST_F(DomvariModelTest, SigningOutLeavesNothingOfTheGatewaysEvenWithALoadUnderWay)
{
    load();
    GatewaySecrets::setSelectedGateway(gateway(LOCAL)->toJson());
    gateways.records.removeAt(1);
    ASSERT_EQ(Outcome(model().load()).wait(), "result");

    model().load();
    loginModel().logout();
    settle();
    EXPECT_THAT(names(), ElementsAre());
    EXPECT_FALSE(model().hasLoadEnded());
    EXPECT_FALSE(list().loadedDone()) << "the next account would be told that it has no gateways";

    restart();
    EXPECT_THAT(names(), ElementsAre());
    EXPECT_EQ(GatewaySecrets::passkey(LOCAL) + GatewaySecrets::passkey(REMOTE), "");
    EXPECT_FALSE(model().rememberedGateway());
}

TEST_F(DomvariModelTest, TheNextAccountDoesNotAskForTheLastOnesList)
{
    load();
    loginModel().logout();
    cloud.addAccount("kim@home.example", "secret");
    signIn("kim@home.example", "secret");
    ASSERT_SOON(model().hasLoadEnded());
    settle();
    EXPECT_TRUE(loginModel().isLoggedIn());
    EXPECT_THAT(names(), ElementsAre());
}

TEST_F(DomvariModelTest, AFailedLoadKeepsTheStoredGatewaysAndTheSyncMakesUpForIt)
{
    log.allow("Command failed|could not be loaded");
    load();
    restart();
    answer(QString("/dv/gateways/%1").arg(OFFLINE), {404});
    load();
    EXPECT_EQ(model().loadFault().code, "404");
    EXPECT_EQ(names().size(), 3);

    gateways.records.removeLast();
    clock.advance(2min);
    ASSERT_SOON(model().loadFault().code.isEmpty());
    ASSERT_SOON(gateway(REMOTE)->gatewayStatusModel().status() != GatewayStatusModel::Status::Unknown);
    restart();
    EXPECT_EQ(names().size(), 2);
}

TEST_F(DomvariModelTest, TheSelectionAndTheCurrentGatewayStayOnTheirGateway)
{
    load();
    model().selectDomvariGateway(OFFLINE);
    model().selectDomvariGateway("no such gateway");
    EXPECT_EQ(model().selectedIndex(), 2);

    gateways.records.removeFirst();
    ASSERT_EQ(Outcome(model().load()).wait(), "result");
    EXPECT_EQ(model().selectedItem(), gateway(OFFLINE));
    EXPECT_EQ(model().gateway(), gateway(OFFLINE));
}

TEST_F(DomvariModelTest, TheConnectionAndTheCloudDecideHowEachGatewayIsReached)
{
    load();
    findLocalGateway();
    EXPECT_EQ(gateway(LOCAL)->localUrl(), "http://127.0.0.50:8880/zhlp/portal/light");
    ASSERT_SOON(!model().isLanOnly());
    EXPECT_THAT(states(), ElementsAre(Online, Online));

    account().lanOnlyDetectionDAO.changeOnlineStatus(false);
    EXPECT_THAT(states(), ElementsAre(LanOnly, Offline));
    EXPECT_TRUE(gateway(LOCAL)->hasLocalAccess());
    EXPECT_TRUE(model().statusInfo().endsWith(" | lan Only: true | mdns: true | "));

    model().setActive(false);
    EXPECT_THAT(states(), ElementsAre(Online, Online));
    EXPECT_FALSE(isBrowsing());

    model().setActive(true);
    connectBy(ConnectionType::Mobile);
    EXPECT_THAT(states(), ElementsAre(Online, Online));
    EXPECT_EQ(gateway(LOCAL)->localAddress(), "");
    EXPECT_EQ(gateway(LOCAL)->dhcpModel(), nullptr);
    EXPECT_FALSE(isBrowsing());

    connectBy(ConnectionType::Off);
    EXPECT_THAT(states(), ElementsAre(Offline, Offline));
}

TEST_F(DomvariModelTest, MatchesEachGatewayThatAnswersWhateverTheOthersDo)
{
    sim::Gateway broken("broken", QHostAddress("127.0.0.51"), {.serialNumber = "1", .title = "Broken"});
    broken.advertisedAddresses = {QHostAddress("127.0.0.58")};
    sim::Gateway printer("printer", QHostAddress("127.0.0.52"), {.serialNumber = OFFLINE, .title = "Printer"});
    printer.hostName = "printer.local";
    sim::Gateway padded("padded", QHostAddress("127.0.0.53"),
                        {.serialNumber = QString("0") + REMOTE, .title = "Cabin"});
    padded.hostName = "ZUMRAKdomvari.local";
    const QString paddedId = gateways.record(REMOTE).gatewayId.prepend("000");
    load();

    findLocalGateway();
    ASSERT_SOON(gateway(paddedId)->localDevice() && mdns::MDNSManager::getInstance()->entries().size() == 4);
    EXPECT_FALSE(gateway(OFFLINE)->localDevice());

    gateways.markChanged();
    ASSERT_EQ(Outcome(list().syncData()).wait(), "result");
    EXPECT_EQ(gateway(paddedId)->localAddress(), "http://127.0.0.53") << "the new records are matched too";
}

TEST_F(DomvariModelTest, AGatewayThatMissesItsLookupsIsAskedAgain)
{
    bool isBooting = true;
    int lookups = 0;
    gateways.local.zhci.route("GET", "/", [&](const sim::HttpRequest &) {
        ++lookups;
        return isBooting ? sim::HttpResponse{503} : sim::HttpResponse::json(QJsonObject{{"result", LOCAL}});
    });
    log.allow("The answer has no result");
    load();
    model().setActive(true);
    ASSERT_TRUE(clock.advanceUntil([&] { return lookups >= 2; }, 60s));
    isBooting = false;
    EXPECT_TRUE(clock.advanceUntil([&] { return gateway(LOCAL)->localDevice(); }, 120s));
}

TEST_F(DomvariModelTest, AGatewayThatFallsSilentIsNoLongerLocalButKeepsItsAddress)
{
    load();
    findLocalGateway();
    gateways.local.setFault(sim::Fault::Silent);
    clock.advance(39s);
    EXPECT_TRUE(gateway(LOCAL)->localDevice());
    clock.advance(1s);
    EXPECT_FALSE(gateway(LOCAL)->localDevice());
    EXPECT_EQ(gateway(LOCAL)->localAddress(), "http://127.0.0.50");
}

TEST_F(DomvariModelTest, AGatewayStaysLocalWhileTheBrowserRestsAndIsMissedOnceItRunsAgain)
{
    load();
    findLocalGateway();
    clock.advance(35s);
    model().setActive(false);
    gateways.local.setFault(sim::Fault::Silent);
    clock.advance(60s);
    EXPECT_TRUE(gateway(LOCAL)->localDevice());

    model().setActive(true);
    clock.advance(40s);
    EXPECT_FALSE(gateway(LOCAL)->localDevice());
}

TEST_F(DomvariModelTest, AGatewayThatStopsAnnouncingIsNoLongerLocalOnceItsEntryIsDropped)
{
    using mdns::MDNSManager;
    int lookups = 0;
    QObject::connect(&gateways.local.zhci, &sim::HttpServer::requested, [&](const sim::HttpRequest &request) {
        lookups += request.query().value("key") == "SerialNumber";
    });
    qsizetype answers = 0;
    const auto answered = [&] { return log.count("Found SerialNumber") - answers; };

    // The entry goes at the browser's fourth tick. The periodic pass that is due at the same moment comes first and
    // asks the entry once more, unless a load's pass is asking it already; the answers come before the tick or after.
    enum class Load { None, AnsweredBeforeTheTick, AnsweredAfterTheTick };
    const std::pair<Load, int> cases[] = {
        {Load::None, 1}, {Load::AnsweredBeforeTheTick, 2}, {Load::AnsweredAfterTheTick, 1}};
    for (const auto &[load, asked] : cases) {
        SCOPED_TRACE(int(load));
        restart();
        gateways.local.setFault(sim::Fault::None);
        gateways.local.announces = true;
        this->load();
        findLocalGateway();
        gateways.local.announces = false;
        clock.advance(MDNSManager::TIMEOUT + MDNSManager::DELAY - 1ms);
        ASSERT_TRUE(gateway(LOCAL)->localDevice());
        lookups = 0;
        answers = log.count("Found SerialNumber");

        if (load != Load::None) {
            gateways.local.setFault(load == Load::AnsweredAfterTheTick ? sim::Fault::Slow : sim::Fault::None);
            ASSERT_EQ(Outcome(model().load()).wait(), "result");
            ASSERT_SOON(lookups == 1 && (load == Load::AnsweredAfterTheTick || answered() == 1));
        }
        clock.advance(1ms);
        EXPECT_FALSE(gateway(LOCAL)->localDevice());
        clock.advance(sim::Device::SLOW_DELAY);
        ASSERT_SOON(lookups == asked && answered() == asked);
        EXPECT_FALSE(gateway(LOCAL)->localDevice());
        EXPECT_EQ(gateway(LOCAL)->localAddress(), "http://127.0.0.50");
    }
}

TEST_F(DomvariModelTest, ASerialThatASecondHostClaimsOpensThroughTheCloudUntilOnlyOneClaimsIt)
{
    using mdns::MDNSManager;
    log.allow("Command failed: 503"); // a gateway without external access, which the cloud does not open
    log.expect("2603140000000101 is claimed by http://127.0.0.50 and http://127.0.0.51");
    gateways.record(LOCAL).externalAccess = false;
    // It answers the query later than the gateway does, and so has the last word.
    for (const bool copiesTheHostName : {false, true}) {
        SCOPED_TRACE(copiesTheHostName);
        restart();
        load();
        findLocalGateway();
        sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), {.serialNumber = LOCAL, .title = "Town house"});
        stranger.setFault(sim::Fault::Slow);
        if (!copiesTheHostName)
            stranger.hostName = "zumrak-domvari-hall.local";
        int lookups = 0;
        int logins = 0;
        QObject::connect(&stranger.zhci, &sim::HttpServer::requested, [&] { ++lookups; });
        QObject::connect(&stranger.portal, &sim::HttpServer::requested, [&] { ++logins; });

        const qsizetype answers = log.count("Found SerialNumber: http://127.0.0.51");
        clock.advance(MDNSManager::DELAY + sim::Device::SLOW_DELAY);
        ASSERT_SOON(lookups == 1);
        clock.advance(sim::Device::SLOW_DELAY);
        ASSERT_SOON(log.count("Found SerialNumber: http://127.0.0.51") > answers);
        EXPECT_FALSE(gateway(LOCAL)->localDevice());
        // Its last match may have been the wrong one, so no setting goes to either address.
        EXPECT_EQ(gateway(LOCAL)->localAddress(), "");
        EXPECT_EQ(gateway(LOCAL)->dhcpModel(), nullptr);
        account().lanOnlyDetectionDAO.changeOnlineStatus(false);
        EXPECT_EQ(gateway(LOCAL)->state(), Offline);
        account().lanOnlyDetectionDAO.changeOnlineStatus(true);

        const qsizetype cloudAsked = cloud.requests("GET", "/lightURL").size();
        ASSERT_TRUE(failsToOpenThroughTheCloud());
        EXPECT_EQ(cloud.requests("GET", "/lightURL").size(), cloudAsked + 1);
        EXPECT_EQ(logins, 0);
        expectTheGatewayMatchedOnceTheStrangerHasGone(stranger);
    }
}

TEST_F(DomvariModelTest, AGatewayThatHasMovedToAnotherAddressIsMatchedThereAtOnce)
{
    load();
    findLocalGateway();
    const sim::Gateway moved("moved", QHostAddress("127.0.0.52"), gateways.local.identity);
    gateways.local.setFault(sim::Fault::Refusing);
    clock.advance(mdns::MDNSManager::DELAY);
    ASSERT_SOON(gateway(LOCAL)->localAddress() == "http://127.0.0.52");
    EXPECT_TRUE(gateway(LOCAL)->localDevice());
}

TEST_F(DomvariModelTest, ASecondHostThatAnnouncesTheGatewaysNameFromTheStartTakesNoLoginEither)
{
    log.allow("Command failed: 503"); // a gateway without external access, which the cloud does not open
    log.expect("2603140000000101 is claimed by http://127.0.0.50 and http://127.0.0.51");
    gateways.record(LOCAL).externalAccess = false;
    // Both answer each query at once, so the two take turns in one entry before either lookup has been answered.
    const sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), gateways.local.identity);
    int logins = 0;
    QObject::connect(&stranger.portal, &sim::HttpServer::requested, [&] { ++logins; });
    load();
    model().setActive(true);
    ASSERT_SOON(log.count("is claimed by") == 1);
    EXPECT_FALSE(gateway(LOCAL)->localDevice());

    ASSERT_TRUE(failsToOpenThroughTheCloud());
    EXPECT_EQ(logins, 0);
}

TEST_F(DomvariModelTest, AQuickerHostIsNoMatchWhileTheGatewayIsStillBeingAsked)
{
    using mdns::MDNSManager;
    log.allow("Command failed: 503"); // a gateway without external access, which the cloud does not open
    log.expect("2603140000000101 is claimed by http://127.0.0.50 and http://127.0.0.51");
    gateways.record(LOCAL).externalAccess = false;
    constexpr auto LATER = 5ms;
    for (const bool strangerFirst : {false, true}) {
        for (const bool copiesTheHostName : {false, true}) {
            SCOPED_TRACE(testing::Message() << "stranger first: " << strangerFirst
                                            << ", its host name the gateway's: " << copiesTheHostName);
            restart();
            load();
            sim::Gateway &real = gateways.local;
            real.serialNumberDelay = 3s;
            sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), {.serialNumber = LOCAL, .title = "Hall"});
            stranger.serialNumberDelay = 50ms;
            if (!copiesTheHostName)
                stranger.hostName = "zumrak-domvari-hall.local";
            (strangerFirst ? real : stranger).announceDelay = LATER;
            (strangerFirst ? stranger : real).announceDelay = {};
            StrangerWatch watch(stranger);
            const QObject thisRound;
            int readsAtTheGateway = 0;
            QObject::connect(&real.zhci, &sim::HttpServer::requested, &thisRound, [&] { ++readsAtTheGateway; });
            const auto answered = [this](const char *address) {
                return log.count(QString("Found SerialNumber: http://") + address);
            };
            const qsizetype strangerAnswers = answered("127.0.0.51");
            const qsizetype gatewayAnswers = answered("127.0.0.50");
            const qsizetype warnings = log.count("is claimed by");
            const int queries = real.queriesHeard;

            model().setActive(true);
            ASSERT_SOON(real.queriesHeard > queries && stranger.queriesHeard == 1);
            clock.advance(LATER);
            // Each starts its delay once the request has come, so the clock moves only after that.
            ASSERT_SOON(!watch.reads.isEmpty());
            clock.advance(stranger.serialNumberDelay);
            ASSERT_SOON(answered("127.0.0.51") > strangerAnswers);
            EXPECT_FALSE(gateway(LOCAL)->localDevice());
            EXPECT_EQ(gateway(LOCAL)->localAddress(), "");
            ASSERT_TRUE(failsToOpenThroughTheCloud());

            ASSERT_SOON(readsAtTheGateway > 0);
            const qsizetype reads = watch.reads.size() + readsAtTheGateway;
            clock.advance(real.serialNumberDelay);
            ASSERT_SOON(answered("127.0.0.50") > gatewayAnswers);
            // A claimant that its entry no longer lists is asked again before the log tells of both.
            ASSERT_SOON(log.count("is claimed by") > warnings || watch.reads.size() + readsAtTheGateway > reads);
            if (log.count("is claimed by") == warnings) {
                clock.advance(std::max(real.serialNumberDelay, stranger.serialNumberDelay));
                ASSERT_SOON(log.count("is claimed by") > warnings);
            }
            EXPECT_FALSE(gateway(LOCAL)->localDevice());
            watch.expectOnlyTheLookup();
            expectTheGatewayMatchedOnceTheStrangerHasGone(stranger);
        }
    }
}

TEST_F(DomvariModelTest, AGatewayThatComesBackIsAskedAgainBeforeAQuickerHostIsMatched)
{
    using mdns::MDNSManager;
    log.allow("Command failed: 503"); // a gateway without external access, which the cloud does not open
    log.expect("2603140000000101 is claimed by http://127.0.0.50 and http://127.0.0.51");
    gateways.record(LOCAL).externalAccess = false;
    const auto answered = [this](const char *address) {
        return log.count(QString("Found SerialNumber: http://") + address);
    };
    // The gateway's late answer comes while the browser runs, or while it rests; the other host answers the query
    // together with the gateway, or a moment after it. Or the lookup made before the gateway went is still under way
    // when it comes back, and fails.
    for (const auto &[rests, strangerLater, lastLookupFails] :
         {std::tuple{false, 0ms, false}, {false, 3ms, false}, {true, 0ms, false}, {true, 0ms, true}}) {
        SCOPED_TRACE(testing::Message() << "the browser rests: " << rests << ", the other host later by "
                                        << strangerLater.count() << " ms, the last lookup fails: " << lastLookupFails);
        restart();
        sim::Gateway &real = gateways.local;
        real.announces = true;
        real.serialNumberDelay = {};
        load();
        findLocalGateway();
        const QObject thisRound;
        int readsAtTheGateway = 0;
        QObject::connect(&real.zhci, &sim::HttpServer::requested, &thisRound, [&] { ++readsAtTheGateway; });

        // It stops announcing while its zHCI port goes on answering, slowly. The periodic pass asks it once more just
        // before the tick that drops its entry, and its answer comes when it is no longer listed.
        real.announces = false;
        real.serialNumberDelay = lastLookupFails ? common::ZhciCommand::REQUEST_TIMEOUT + 5s : 3s;
        clock.advance(MDNSManager::TIMEOUT + MDNSManager::DELAY);
        ASSERT_SOON(readsAtTheGateway == 1);
        EXPECT_FALSE(gateway(LOCAL)->localDevice());
        if (rests)
            model().setActive(false);
        if (!lastLookupFails) {
            const qsizetype gatewayAnswers = answered("127.0.0.50");
            clock.advance(real.serialNumberDelay);
            ASSERT_SOON(answered("127.0.0.50") > gatewayAnswers);
            EXPECT_FALSE(gateway(LOCAL)->localDevice());
        }

        // It announces again, and so does a host that answers with its serial number at once.
        real.announces = true;
        sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), {.serialNumber = LOCAL, .title = "Hall"});
        stranger.hostName = "zumrak-domvari-hall.local";
        stranger.announceDelay = strangerLater;
        StrangerWatch watch(stranger);
        const qsizetype strangerAnswers = answered("127.0.0.51");
        const int queries = real.queriesHeard;
        if (rests)
            model().setActive(true);
        ASSERT_TRUE(clock.advanceUntil([&] { return real.queriesHeard > queries; }, MDNSManager::DELAY));
        clock.advance(strangerLater);
        ASSERT_SOON(answered("127.0.0.51") > strangerAnswers);
        EXPECT_FALSE(gateway(LOCAL)->localDevice());
        EXPECT_NE(gateway(LOCAL)->localAddress(), "http://127.0.0.51");
        ASSERT_TRUE(failsToOpenThroughTheCloud());
        watch.expectOnlyTheLookup();
        if (lastLookupFails) {
            // Its question was put before it came back: the gateway is asked anew once it has failed.
            real.serialNumberDelay = 3s;
            clock.advance(common::ZhciCommand::REQUEST_TIMEOUT);
            settle();
            EXPECT_NE(gateway(LOCAL)->localAddress(), "http://127.0.0.51");
            EXPECT_FALSE(gateway(LOCAL)->localDevice());
        }

        // It was asked as soon as it was listed again, and its answer contests the other's claim.
        ASSERT_SOON(readsAtTheGateway == 2);
        const qsizetype warnings = log.count("is claimed by");
        clock.advance(real.serialNumberDelay);
        ASSERT_SOON(log.count("is claimed by") > warnings);
        EXPECT_FALSE(gateway(LOCAL)->localDevice());
        watch.expectOnlyTheLookup();
        expectTheGatewayMatchedOnceTheStrangerHasGone(stranger);
    }
}

TEST_F(DomvariModelTest, AFloodOfGatewayNamesHidesNoGatewayAnnouncedAfterIt)
{
    using mdns::MDNSManager;
    // Each at an address of the local link where nothing answers.
    sim::Gateway flood("flood", QHostAddress("127.0.0.60"), {.serialNumber = "9900000000000001", .title = "Flood"});
    constexpr int NAMES = 200;
    for (int i = 1; i <= NAMES; ++i)
        flood.inventedHosts.append(
            {QString("zumrak-domvari-%1.local").arg(i), QHostAddress(QString("127.0.1.%1").arg(i))});
    int floodLookups = 0;
    QObject::connect(&flood.zhci, &sim::HttpServer::requested, [&] { ++floodLookups; });
    gateways.local.announces = false;
    load();
    model().setActive(true);
    const auto &browser = *MDNSManager::getInstance();
    ASSERT_TRUE(clock.advanceUntil([&] { return browser.entries().size() == NAMES + 1; }, 3 * MDNSManager::DELAY));

    gateways.local.announces = true;
    ASSERT_TRUE(clock.advanceUntil([&] { return gateways.local.queriesHeard > 0; }, MDNSManager::DELAY));
    EXPECT_TRUE(clock.advanceUntil([&] { return gateway(LOCAL)->localDevice(); }, MDNSManager::DELAY));
    EXPECT_EQ(gateway(LOCAL)->localAddress(), "http://127.0.0.50");
    // The flood's own name is asked once for each pass, not once for each name that it adds.
    EXPECT_LE(floodLookups, 2);
}

TEST_F(DomvariModelTest, AFullListOfNamesMakesNoHostTheGatewaysMatch)
{
    using mdns::MDNSManager;
    log.allow("Command failed: 503"); // a gateway without external access, which the cloud does not open
    log.expect("2603140000000101 is claimed by http://127.0.0.51 - its gateway opens through the cloud while the list");
    gateways.record(LOCAL).externalAccess = false;
    // Its own name first and then enough invented ones, at addresses where nothing answers, to fill the list before
    // the gateway's answer comes. Some more, for a burst of datagrams that loses a few.
    sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), gateways.local.identity);
    stranger.hostName = "zumrak-domvari-hall.local";
    for (int i = 1; i <= MDNSManager::MAX_ENTRIES + 16; ++i)
        stranger.inventedHosts.append(
            {QString("zumrak-domvari-%1.local").arg(i), QHostAddress(QString("127.0.1.%1").arg(i % 250 + 1))});
    stranger.serialNumberDelay = 50ms;
    gateways.local.announceDelay = 5ms;
    StrangerWatch watch(stranger);
    load();
    model().setActive(true);
    const MDNSManager &browser = *MDNSManager::getInstance();
    ASSERT_SOON(browser.entries().size() == MDNSManager::MAX_ENTRIES && !watch.reads.isEmpty());
    clock.advance(gateways.local.announceDelay);
    ASSERT_SOON(browser.hasTurnedAwayGateway());
    clock.advance(stranger.serialNumberDelay);
    ASSERT_SOON(log.count("Found SerialNumber: http://127.0.0.51") > 0);
    EXPECT_EQ(browser.entries().size(), MDNSManager::MAX_ENTRIES);

    EXPECT_FALSE(clock.advanceUntil([&] { return gateway(LOCAL)->localDevice(); }, 2 * MDNSManager::DELAY));
    EXPECT_EQ(gateway(LOCAL)->localAddress(), "");
    ASSERT_TRUE(failsToOpenThroughTheCloud());
    watch.expectOnlyTheLookup();
    EXPECT_EQ(log.count("while the list of the network's services is full"), 1);

    // Once the names stop, the list has room for the gateway within the time-out.
    expectTheGatewayMatchedOnceTheStrangerHasGone(stranger);
}

TEST_F(DomvariModelTest, AFloodOfNamesAtSeveralSilentAddressesEachHoldsTheGatewayUpForOneBrowsePeriodAtMost)
{
    using mdns::MDNSManager;
    constexpr int NAMES = 200;
    constexpr int ADDRESSES = 3;
    // Hosts that take each connection and never answer on it.
    std::vector<std::unique_ptr<sim::Device>> hosts;
    std::vector<std::unique_ptr<sim::HttpServer>> servers;
    std::vector<std::unique_ptr<sim::Gateway>> flood;
    int requests = 0;
    for (int name = 1; name <= NAMES; ++name) {
        flood.push_back(std::make_unique<sim::Gateway>("flood", QHostAddress(QString("127.0.4.%1").arg(name)),
                                                       sim::Gateway::Identity{"9900000000000001", "Flood"}));
        flood.back()->hostName = QString("zumrak-domvari-flood-%1.local").arg(name);
        flood.back()->advertisedAddresses.clear();
        for (int k = 1; k <= ADDRESSES; ++k) {
            const QHostAddress address(QString("127.0.%1.%2").arg(10 + k).arg(name));
            flood.back()->advertisedAddresses.append(address);
            hosts.push_back(std::make_unique<sim::Device>("silent", address));
            hosts.back()->setFault(sim::Fault::Silent);
            servers.push_back(std::make_unique<sim::HttpServer>(*hosts.back(), 22879));
            QObject::connect(servers.back().get(), &sim::HttpServer::requested, [&] { ++requests; });
        }
    }
    gateways.local.announces = false;
    load();
    model().setActive(true);
    const MDNSManager &browser = *MDNSManager::getInstance();
    ASSERT_TRUE(clock.advanceUntil([&] { return browser.entries().size() == NAMES; }, 3 * MDNSManager::DELAY));
    // None has answered or timed out yet, so every request made is still under way.
    ASSERT_SOON(requests >= NAMES);
    settle();
    EXPECT_LE(requests, LanGateways::MAX_REQUESTS);

    gateways.local.announces = true;
    ASSERT_TRUE(clock.advanceUntil([&] { return gateways.local.queriesHeard > 0; }, MDNSManager::DELAY));
    const auto announced = clock.elapsed();
    EXPECT_TRUE(clock.advanceUntil([&] { return gateway(LOCAL)->localDevice(); }, MDNSManager::DELAY))
        << "still not matched "
        << std::chrono::duration_cast<std::chrono::milliseconds>(clock.elapsed() - announced).count()
        << " ms after its announcement";
    EXPECT_EQ(gateway(LOCAL)->localAddress(), "http://127.0.0.50");
}
