/*
 * Runs the adapter finder against a simulated adapter on loopback. A broadcast request brings a
 * hello answer, the finder fetches the status document that the answer names, and a readable
 * document makes it emit adapterFound. The fixture counts requests, fetches and finds at these
 * three stages. Most tests cut the simulated adapter off from discovery and feed handmade answers
 * straight into the UDP singleton, so that sender, address and URL can disagree.
 */
#include "plclib/faq/PLC_zHCI_AdapterFinder.h"

#include "PowerlineFixture.h"
#include "common/utils/MobileConnectionManager.h"
#include "nativeextensions/udp/UDP.h"
#include "plclib/faq/StatusDocument.h"

using namespace plclib;
using nativeextensions::UDP;

namespace {

class AdapterFinderTest : public test::PowerlineFixture
{
public:
    AdapterFinderTest()
    {
        QObject::connect(&host.discovery, &sim::UdpPort::received, &context,
                         [this](const QByteArray &bytes) { requests << bytes; });
        QObject::connect(&host.web, &sim::HttpServer::requested, &context, [this] { ++fetches; });
        // The finder is a singleton that outlives the test. With `context` as receiver the
        // connection ends with the fixture, and the lambda can't run on a destroyed `this`.
        QObject::connect(finder(), &PLC_zHCI_AdapterFinder::adapterFound, &context,
                         [this](const auto &found) { adapters << found; });
        // Leaves the hallway adapter as the only one of the two that answers, which keeps the
        // counts in the tests exact.
        network.livingRoomHost.setFault(sim::Fault::Silent);
    }

    static PLC_zHCI_AdapterFinder *finder() { return PLC_zHCI_AdapterFinder::getInstance(); }

    /// As if the answer had come in from `sender`.
    static void hear(const QString &sender, const QString &identifier, const QString &address, const QString &url)
    {
        // The fields of an answer are separated by NUL characters; the second and the fifth stay
        // empty here.
        const QByteArray hello = QStringList{"hello", "", identifier, address, "", url}.join(QChar::Null).toLatin1();
        emit UDP::getInstance()->data({.srcAddress = sender, .data = hello});
    }

    /// Whether an answer makes the finder begin a fetch.
    bool isFetched(const QString &sender, const QString &identifier, const QString &address, const QString &url)
    {
        // A document that is fetched afterwards arrives after the one in question would have been asked for.
        const int before = fetches;
        const qsizetype found = adapters.size();
        hear(sender, identifier, address, url);
        const QString marker = QString("127.0.1.%1").arg(found + 1);
        sim::Device device("marker", QHostAddress(marker));
        sim::HttpServer server(device);
        server.route("GET", "/", [](const auto &) { return sim::HttpResponse{200, DOCUMENT}; });
        hear(marker, marker, marker, server.url("/").toString());
        EXPECT_TRUE(test::waitUntil([&] { return adapters.size() > found; }));
        // Lets a request that is still on its way to `host.web` be counted before the comparison.
        test::drainEvents();
        return fetches > before;
    }

    static constexpr auto DOCUMENT = "<a><homeplug/><zHCI><Port>1</Port></zHCI></a>";

    // Must stay above `address` and `statusUrl`, whose initialisers read it.
    sim::AdapterHost &host = network.hallwayHost;
    const QString address = host.address().toString();
    const QString statusUrl = host.web.url("/status.xml").toString();
    QByteArrayList requests;
    // Counts requests to the hallway adapter's web server only; a marker has a server of its own
    // and does not disturb it.
    int fetches = 0;
};

TEST_F(AdapterFinderTest, AsksEveryFifteenSecondsAndVerifiesEachAdapterOnce)
{
    finder()->initialize();
    ASSERT_SOON(adapters.size() == 1);
    const PLCDataPtr found = finder()->getDeviceInfo(network.hallway.mac);
    ASSERT_EQ(found, adapters[0]);
    EXPECT_EQ(found->type(), "Qoru 1200+");
    EXPECT_EQ(found->firmwareVersion(), "v5.2.1 (2025-09-18)");
    EXPECT_EQ(QUrl(found->zHCIAPIURL()), host.zhci.url());
    EXPECT_EQ(QUrl(found->webConfigurationURL()), host.web.url("/"));
    EXPECT_EQ(common::MobileConnectionManager::getInstance()->IPAddress(), "127.0.0.1");

    ASSERT_SOON(requests.size() == 2);
    // Written with bars and converted, because a literal with embedded NULs would end at the first
    // one when made into a QByteArray.
    EXPECT_EQ(requests[0], QByteArray("whoisthere|127.0.0.1|255.0.0.0|1|").replace('|', '\0'));
    clock.advance(30s);
    ASSERT_SOON(requests.size() == 4);
    // Neither the 30 s with the timers suspended nor the 30 s after exit() may add a request, so
    // the count stays at 4. The single fetch shows that repeated answers from a verified adapter
    // are not fetched again.
    common::SuspendTimer::setActivated(false);
    clock.advance(30s);
    common::SuspendTimer::setActivated(true);
    finder()->exit();
    finder()->reset();
    clock.advance(30s);
    EXPECT_EQ(requests.size(), 4);
    EXPECT_EQ(fetches, 1);
    EXPECT_FALSE(finder()->getDeviceInfo(network.hallway.mac));
}

TEST_F(AdapterFinderTest, APhoneThatMissesBroadcastsAsksToBeAnsweredDirectly)
{
    EXPECT_FALSE(PLCManager::getInstance("00:23:77:12:34:56")->isHTCDevice());
    PLCManager::getInstance("f8:db:7f:12:34:56")->initialize();
    ASSERT_SOON(!requests.isEmpty());
    // The length is given because the text begins with a NUL: two NULs and seven letters make 9.
    EXPECT_TRUE(requests[0].endsWith(QByteArrayView("\0unicast\0", 9)));
}

TEST_F(AdapterFinderTest, BelievesOnlyAnAnswerThatIsAboutItsSender)
{
    // Only the connections from discovery to the host are cut, so the adapter no longer answers by
    // itself while the fixture still sees the requests.
    host.discovery.disconnect(&host);
    finder()->initialize();
    const QString withLogin = QString(statusUrl).replace("//", "//me@");
    // In turn: the stated address is not the sender's, the URL leads to another host than the
    // sender, sender and address are empty, the URL carries a login, and the address is the short
    // spelling of 127.0.0.20.
    EXPECT_FALSE(isFetched("127.0.0.99", "forged", address, statusUrl));
    EXPECT_FALSE(isFetched("127.0.0.99", "elsewhere", "127.0.0.99", statusUrl));
    EXPECT_FALSE(isFetched("", "relayed", "", statusUrl));
    EXPECT_FALSE(isFetched(address, "login", address, withLogin));
    EXPECT_FALSE(isFetched(address, "short", "127.20", statusUrl));

    hear("10.1.2.3", "other subnet", "10.1.2.3", "http://10.1.2.3/");
    hear(address, "honest", address, statusUrl);
    ASSERT_SOON(finder()->getDeviceInfo(network.hallway.mac));
    EXPECT_EQ(log.count("10.1.2.3"), 0);
}

TEST_F(AdapterFinderTest, TriesAgainAfterEveryKindOfFailedFetch)
{
    // A server error with a good body, tags that don't match, a redirect, and a good document
    // padded beyond MAX_SIZE.
    const sim::HttpResponse failures[] = {
        {500, DOCUMENT},
        {200, "<a><b></a>"},
        sim::HttpResponse::redirect("/moved"),
        {200, DOCUMENT + QByteArray(StatusDocument::MAX_SIZE, ' ')},
    };
    host.discovery.disconnect(&host);
    finder()->initialize();
    for (int failed = 0; const sim::HttpResponse &failure : failures) {
        host.web.route("GET", "/status.xml", [&](const auto &) { return failure; });
        // Identifier, address and URL stay the same each time, so a failure that was remembered as
        // done would block the next attempt.
        hear(address, "id", address, statusUrl);
        ++failed;
        ASSERT_SOON(log.count("No readable status document") == failed);
    }

    host.setFault(sim::Fault::Silent);
    hear(address, "id", address, statusUrl);
    // Four failed fetches and this one, which gets no answer and ends only by the timeout.
    ASSERT_SOON(fetches == 5);
    clock.advance(PLC_zHCI_AdapterFinder::FETCH_TIMEOUT);
    EXPECT_TRUE(adapters.isEmpty());

    host.setFault(sim::Fault::None);
    host.web.route("GET", "/status.xml", [](const auto &) { return sim::HttpResponse{200, DOCUMENT}; });
    hear(address, "id", address, statusUrl);
    ASSERT_SOON(adapters.size() == 1);
}

TEST_F(AdapterFinderTest, AnAdapterAtANewAddressIsVerifiedThereBeforeCommandsFollowIt)
{
    manager()->initialize();
    ASSERT_SOON(names().size() == 4);
    // The same hallway adapter at a second address. With the old host and the living room silent,
    // only this one can carry the rename below.
    sim::AdapterHost moved("moved", QHostAddress("127.0.0.22"), network.hallway, network);
    host.setFault(sim::Fault::Silent);

    moved.discovery.send(moved.hello(), {QHostAddress::LocalHost, sim::AdapterHost::DISCOVERY_PORT});
    ASSERT_SOON(adapters.size() == 2);
    EXPECT_EQ(adapters[0]->ipAddress(), "127.0.0.20");
    manager()->setUserString(record(network.study), "Office");
    ASSERT_SOON(network.study.name == "Office");
}

TEST_F(AdapterFinderTest, NoiseAndInventedAdaptersDoNotKeepARealOneOut)
{
    host.discovery.disconnect(&host);
    finder()->initialize();
    // The fixed seed makes each run produce the same noise.
    QRandomGenerator dice(7);
    for (int count = 0; count < 2000; ++count) {
        // Every second packet starts like a real answer, so that the noise also gets past a check
        // of the first field. A quarter of the random bytes are NUL, which yields many fields.
        QByteArray noise = count % 2 ? QByteArray("hello\0", 6) : QByteArray();
        for (int length = dice.bounded(60); length > 0; --length)
            noise.append(char(dice.bounded(4) ? dice.bounded(256) : 0));
        emit UDP::getInstance()->data({.srcAddress = "127.0.0.99", .data = noise});
        const QString invented = QString("127.9.%1.%2").arg(count / 250).arg(count % 250);
        hear(invented, invented, invented, "");
    }

    for (int count = 0; count < 50; ++count)
        hear(address, QString::number(count), address, statusUrl);
    ASSERT_SOON(adapters.size() == PLC_zHCI_AdapterFinder::MAX_ADAPTERS_PER_ADDRESS);
    // The address has used up its share, yet the marker inside isFetched() must still be found, so
    // the limit of one address does not shut out another.
    EXPECT_FALSE(isFetched(address, "one more", address, statusUrl));
}

TEST_F(AdapterFinderTest, ListensAgainAfterTheSocketWasLost)
{
    log.expect("Listening may have been lost: broken");
    host.setFault(sim::Fault::Silent);
    finder()->initialize();
    test::drainEvents();
    // Closes the port behind the finder's back and then reports the error, as a lost socket would.
    // The next 15 s round has to listen again, or the answer would go unheard.
    UDP::getInstance()->close(PLC_zHCI_AdapterFinder::FAQ_BROADCAST_PORT);
    emit UDP::getInstance()->udpError({"IOException", "broken"});

    host.setFault(sim::Fault::None);
    clock.advance(15s);
    ASSERT_SOON(adapters.size() == 1);
}

} // namespace
