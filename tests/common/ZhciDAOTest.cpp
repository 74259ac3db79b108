/*
 * Tests reading from and writing to a gateway over HTTP, against two simulated gateways at
 * loopback addresses of their own. A read of the serial number takes several addresses and races
 * them; a write goes to one address, and the body of its answer decides as well as the status.
 * Time-outs are reached by moving the fixture's clock.
 */
#include "common/dao/ZhciDAO.h"

#include "sim/gateways/Gateway.h"
#include "support/Fixture.h"
#include "support/Outcome.h"

#include <QSignalSpy>

using testing::ElementsAre;

class ZhciDAOTest : public test::Fixture
{
protected:
    void answerWritesWith(const sim::HttpResponse &response)
    {
        // A later call has to replace the route set before, so that each round of a table gets its
        // own answer.
        gateway.zhci.route("PUT", "/", [response](const sim::HttpRequest &) { return response; });
    }

    sim::Gateway gateway{"gateway", QHostAddress("127.0.0.50"), {.serialNumber = "4711"}};
    sim::Gateway other{"other", QHostAddress("127.0.0.51"), {.serialNumber = "815"}};
    common::ZhciDAO zhci;
};

TEST_F(ZhciDAOTest, TheFirstUsableAnswerWinsARaceAndNamesItsAddress)
{
    other.setFault(sim::Fault::Garbled);
    gateway.setFault(sim::Fault::Slow);
    QSignalSpy asked(&gateway.zhci, &sim::HttpServer::requested);
    test::Outcome read(zhci.getSerialNumber({"127.0.0.51", "127.0.0.58", "HTTP://127.0.0.50"}));
    // The delay is counted from the request's arrival, so the clock may move only after that.
    ASSERT_SOON(!asked.isEmpty());
    clock.advance(sim::Device::SLOW_DELAY);

    ASSERT_EQ(read.wait(), "result");
    // The address comes back as it was passed in, upper-case scheme included.
    EXPECT_EQ(read.results[0].result.toJsonObject(),
              (QJsonObject{{"result", "4711"}, {"address", "HTTP://127.0.0.50"}}));
}

TEST_F(ZhciDAOTest, AReadFailsOnlyWithItsLastAddress)
{
    other.setFault(sim::Fault::Refusing);
    gateway.setFault(sim::Fault::Silent);
    QSignalSpy asked(&other.zhci, &sim::HttpServer::requested);
    test::Outcome read(zhci.getSerialNumber({"127.0.0.50", "127.0.0.51"}));
    ASSERT_SOON(!asked.isEmpty());
    // A second request to the refusing address gives the first refusal time to arrive, so the
    // check after it shows that the read still waits for the silent one.
    ASSERT_EQ(test::Outcome(zhci.getType("127.0.0.51")).wait(), "503");
    EXPECT_FALSE(read.isSettled());

    clock.advance(10s);
    EXPECT_EQ(read.wait(), "timeout");
}

TEST_F(ZhciDAOTest, WritesAllFunctionsInOneFormEncodedBody)
{
    ASSERT_EQ(test::Outcome(zhci.setStatusLEDsOff("127.0.0.50", true)).wait(), "result");
    ASSERT_EQ(test::Outcome(zhci.setDhcp("127.0.0.50", true, "1", "2", "3", "4")).wait(), "result");
    // The ampersand, equals sign and plus in the last value must be percent-encoded, or they would
    // add a `key` field and turn into a space.
    ASSERT_EQ(test::Outcome(zhci.setDhcp("http://127.0.0.50", false, "10.0.0.5", "24", "10.0.0.1", "a&key=b+")).wait(),
              "result");

    EXPECT_THAT(gateway.writes, ElementsAre("version=1&type=sync&target=LedsAndButtons&key=Leds.AlwaysOff&value=yes",
                                            "version=1&type=sync&target=Network&key=Management.Type&value=DHCP",
                                            "version=1&type=sync&target=Network&key=Management.Type&value=static"
                                            "&target=Network&key=Management.V4.IpAddress&value=10.0.0.5"
                                            "&target=Network&key=Management.V4.PrefixLength&value=24"
                                            "&target=Network&key=Management.V4.DefaultGateway.IpStatic&value=10.0.0.1"
                                            "&target=Network&key=Management.V4.Nameserver&value=a%26key%3Db%2B"));
}

TEST_F(ZhciDAOTest, AWriteFailsWhenItsAnswerRefusesIt)
{
    // Status 200 is not enough, as the last three such answers are refusals. Their text becomes
    // the fault's code, with the key in front where the answer names one.
    const std::pair<sim::HttpResponse, QString> cases[] = {
        {{200, "done"}, "result"},
        {{200, R"({"result": {"AlwaysOff": "yes"}})"}, "result"},
        {{200, R"({"result": {"Leds.AlwaysOff": "read only"}})"}, "Leds.AlwaysOff: read only"},
        {{200, R"({"result": "FAILED"})"}, "FAILED"},
        {{200, R"({"error": "locked"})"}, "locked"},
        {{500, "out of memory"}, "out of memory"},
    };
    for (const auto &[answer, outcome] : cases) {
        answerWritesWith(answer);
        EXPECT_EQ(test::Outcome(zhci.setStatusLEDsOff("127.0.0.50", false)).wait(), outcome);
    }
    EXPECT_NE(test::Outcome(zhci.setStatusLEDsOff("127.0.0.58", false)).wait(), "result") << "nobody is there";
}

TEST_F(ZhciDAOTest, ThreeSecondsOfSilenceAfterAWriteAreSuccess)
{
    gateway.setFault(sim::Fault::Silent);
    test::Outcome write(zhci.setStatusLEDsOff("127.0.0.50", true));
    clock.advance(2999ms);
    EXPECT_FALSE(write.isSettled());
    clock.advance(1ms);
    EXPECT_TRUE(write.isSettled());
    // The request's own time-out must not turn the success into a fault later. For reads, silence
    // ends in "timeout".
    clock.advance(60s);
    EXPECT_EQ(write.wait(), "result");
}
