/*
 * Sends commands through the manager to a simulated powerline network and checks three things
 * against each other: the state of the simulated adapters, the list the manager shows, and the
 * successes and errors it reports. Each test starts with the network discovered. The hallway
 * adapter is the one through which the manager lists and changes the others; guest messages go to
 * the adapter that has the access point.
 */
#include "PowerlineFixture.h"
#include "plclib/Limits.h"
#include "plclib/zhci/messages/Set.h"

#include <QAbstractItemModelTester>

using namespace plclib;
using testing::ElementsAre;

namespace {

class PLCManagerTest : public test::PowerlineFixture
{
public:
    void SetUp() override
    {
        // Watches the list model during the whole test and warns when its signals and contents
        // disagree. It belongs to `context`, which deletes it.
        new QAbstractItemModelTester(manager()->devices(), QAbstractItemModelTester::FailureReportingMode::Warning,
                                     &context);
        discover();
    }

    bool succeeds()
    {
        // Returns at the first success or error, and is true for exactly one success. Successes
        // are taken out so that the next command can be judged alone. Errors stay, so after an
        // expected failure a test has to clear them, or the next call returns at once.
        return test::waitUntil([this] { return !successes.isEmpty() || !errors.isEmpty(); })
               && std::exchange(successes, {}).size() == 1;
    }
};

TEST_F(PLCManagerTest, ListsTheNetworkThroughTheFirstAdapterAndMergesWhatDiscoveryKnows)
{
    EXPECT_THAT(names(), ElementsAre("Hallway", "Living room", "Study", "Workshop"));
    EXPECT_EQ(manager()->getLocalDevice(), record(network.hallway));
    EXPECT_TRUE(record(network.workshop)->alien());
    // This short form comes from the listing. The living room adapter was verified by discovery,
    // and its status document supplies the longer text.
    EXPECT_EQ(record(network.study)->firmwareVersion(), "5.2.1");
    // Verified only after it was listed.
    EXPECT_EQ(record(network.livingRoom)->firmwareVersion(), "v5.2.1 (2025-09-18)");
    EXPECT_TRUE(record(network.livingRoom)->isGuestAccountCapable());

    int answers = 0;
    QObject::connect(manager(), &PLCManager::devicesFound, &context, [&] { ++answers; });
    manager()->getDevices();
    manager()->getDevices();
    // The list is emptied at once by the call and not when the answers arrive.
    EXPECT_TRUE(names().isEmpty());
    // One call brings two answers, so two overlapping calls bring four. They must not leave an
    // adapter listed twice.
    ASSERT_SOON(answers == 4);
    EXPECT_EQ(names().size(), 4);
    EXPECT_TRUE(record(network.livingRoom)->isGuestAccountCapable());
}

TEST_F(PLCManagerTest, ARenameReachesTheAdapterAndSortsByCharacterCode)
{
    // The ampersand and the umlaut have to reach the adapter unchanged.
    manager()->setUserString(record(network.hallway), "attic & Küche");
    ASSERT_TRUE(succeeds());
    manager()->setUserString(record(network.study), "");
    ASSERT_TRUE(succeeds());
    EXPECT_EQ(network.hallway.name, "attic & Küche");
    EXPECT_EQ(network.study.name, "");
    // Sorted by code and not by alphabet: the empty name, shown as a blank, comes first, and a
    // small "a" comes after a capital "W".
    EXPECT_THAT(names(), ElementsAre(" ", "Living room", "Workshop", "attic & Küche"));
}

TEST_F(PLCManagerTest, AdaptersLeaveAndJoinAndNoSecretIsLogged)
{
    manager()->leaveAVLN(record(network.study));
    ASSERT_TRUE(succeeds());
    EXPECT_THAT(names(), ElementsAre("Hallway", "Living room", "Workshop"));

    // Blanks at both ends and the plus sign belong to the password and must arrive as they are.
    manager()->setAVLNPassword(" s3cret+words ");
    ASSERT_TRUE(succeeds());
    EXPECT_EQ(network.workshop.password, " s3cret+words ");

    manager()->addRemote(network.spare.securityId);
    ASSERT_TRUE(succeeds());
    ASSERT_SOON(names().size() == 4);
    // The newcomer has no name of its own and is given the first default one.
    EXPECT_THAT(names(), ElementsAre("Hallway", "Living room", "Qoru-1", "Workshop"));

    manager()->readGuestAccountInfo(record(network.livingRoom));
    ASSERT_SOON(record(network.livingRoom)->guestAccountPassword() == "apple-tree-swing");
    EXPECT_EQ(log.count("Commands.(AVLNPassword|AddRemote)"), 2);
    // The log names the commands but must hold none of their confidential values.
    EXPECT_EQ(log.count("s3cret|KQTM|apple-tree"), 0);
}

TEST_F(PLCManagerTest, TheAdapterThatAnAcceptedIdBringsIsToldOnce)
{
    QList<PLCDataPtr> added;
    QObject::connect(manager(), &PLCManager::adapterAdded, &context,
                     [&](const PLCDataPtr &adapter) { added << adapter; });
    log.allow("refused|AddRemote");
    manager()->addRemote("AAAA-AAAA-AAAA-AAAA");
    ASSERT_FALSE(succeeds());
    // The refusal would otherwise make the next succeeds() return false immediately.
    errors.clear();
    network.spare.password = network.hallway.password; // it joins by other means
    manager()->getDevices();
    ASSERT_SOON(names().size() == 5);
    // The adapter did appear, but through a shared password after its ID went unused, so it is not
    // announced.
    EXPECT_THAT(added, ElementsAre()) << "a refused ID brings nobody";

    manager()->leaveAVLN(record(network.spare));
    ASSERT_TRUE(succeeds());
    // A refresh that runs meanwhile may list the newcomer before the ID is confirmed.
    manager()->addRemote(network.spare.securityId);
    // Whichever comes first, the listing or the confirmation, the adapter must be announced once
    // both are there.
    manager()->getDevices();
    ASSERT_SOON(added.size() == 1);
    EXPECT_EQ(added[0], record(network.spare));
    // The ID has been used up by now; listing the same adapter again must not announce it twice.
    manager()->getDevices();
    ASSERT_SOON(names().size() == 5);
    EXPECT_EQ(added.size(), 1);
}

TEST_F(PLCManagerTest, ResetsReachOneAdapterOrAllAndLeaveTheListAlone)
{
    manager()->factoryReset(record(network.study));
    ASSERT_TRUE(succeeds());
    manager()->factoryReset(record(network.hallway));
    ASSERT_TRUE(succeeds());
    // Two names were cleared by the resets, so only the third is left in the joined text.
    EXPECT_EQ(network.study.name + network.hallway.name + network.livingRoom.name, "Living room");
    manager()->factoryResetNetwork();
    ASSERT_TRUE(succeeds());
    EXPECT_EQ(network.livingRoom.name, "");
    // The adapters have lost their names, but the list keeps the old ones because a reset does not
    // change it.
    EXPECT_THAT(names(), ElementsAre("Hallway", "Living room", "Study", "Workshop"));
}

TEST_F(PLCManagerTest, EachRateAnswerReplacesTheLast)
{
    manager()->getTxRates(*record(network.hallway));
    ASSERT_SOON(record(network.livingRoom)->txRate() == 412);
    EXPECT_EQ(record(network.livingRoom)->rxRate(), 370);
    manager()->getTxRates(*record(network.livingRoom));
    ASSERT_SOON(record(network.hallway)->txRate() == 412);
    // The living room had 412 from the answer before. The new answer gives it no rate, so it falls
    // to 0 instead of keeping the old one.
    EXPECT_EQ(record(network.livingRoom)->txRate(), 0);

    // The levels begin at 40, 20 and 1; zero and negative rates share level 0.
    for (const auto &[rate, level] : {std::pair(40, 3), {39, 2}, {20, 2}, {19, 1}, {1, 1}, {0, 0}, {-5, 0}})
        EXPECT_EQ(PLCManager::getDataRateColorValue(rate), level) << rate;
}

TEST_F(PLCManagerTest, GuestMessagesGoToTheAdapterThatHasTheAccessPoint)
{
    const PLCDataPtr wifi = record(network.livingRoom);
    network.livingRoom.guest->active = true;
    manager()->readGuestAccountInfo(wifi);
    ASSERT_SOON(wifi->guestAccountActive() && wifi->guestAccountSSID() == "Maple House guests");

    QString switchedAt;
    QObject::connect(manager(), &PLCManager::guestAccountActiveFound, &context,
                     [&](bool, const QString &url) { switchedAt = url; });
    manager()->activateGuestAccount(false, wifi);
    ASSERT_TRUE(succeeds());
    EXPECT_FALSE(network.livingRoom.guest->active || wifi->guestAccountActive());
    // The switch went straight to the living room adapter, not through the hallway one that serves
    // the list.
    EXPECT_EQ(QUrl(switchedAt), network.livingRoomHost.zhci.url());
}

TEST_F(PLCManagerTest, EveryAnswerButOkIsAnErrorOfItsMessageAndKeepsTheAdapter)
{
    log.allow("is not JSON");
    // A fault in an object becomes a text key: the part in braces is dropped and "errors." put in
    // front. A result that is plain text is passed on as it is. Answers without a result, without
    // valid JSON, or beyond the size limit give an empty message, even if they contain an OK.
    const std::pair<QByteArray, const char *> rows[] = {
        {R"({"result": {"Local.Device{MacAddress=1}.Config.UserString": 0}})", "errors.Local.Device.Config.UserString"},
        {R"({"result": "Fault : says the adapter"})", "Fault : says the adapter"},
        {R"({"result": "hide"})", "hide"},
        {"{}", ""},
        {"", ""},
        {"HTTP/1.0 200 OK\r\n\r\n{\"result\": \"OK\"}", ""},
        {R"({"result": "OK"})" + QByteArray(2 * MAX_ANSWER_SIZE, ' '), ""},
    };
    for (const auto &[answer, text] : rows) {
        answerChangesWith(answer);
        manager()->setUserString(record(network.hallway), "Porch");
        ASSERT_SOON(errors.size() == 1);
        const zHCIErrorEvent error = errors.takeFirst();
        EXPECT_EQ(error.msg, text);
        EXPECT_TRUE(error.isRefusalOf<Set::Rename>());
        // A refused command is still an answer, so the adapter must not be treated as lost.
        EXPECT_TRUE(manager()->zHCIAdapterFound());
    }
    // Beyond the 10 s limit for an answer, which shows that no refused command is still being
    // timed.
    clock.advance(14s);
    EXPECT_TRUE(errors.isEmpty() && successes.isEmpty());
    EXPECT_EQ(names()[0], "Hallway");
}

TEST_F(PLCManagerTest, AnEndlessSupplyOfAdaptersEndsAtTheLimit)
{
    // Twice what the list may hold, so the listing has to stop by its own limit and still report
    // that it is finished.
    network.growTo(2 * MAX_ADAPTERS);
    int answers = 0;
    QObject::connect(manager(), &PLCManager::devicesFound, &context, [&] { ++answers; });
    manager()->getDevices();
    ASSERT_SOON(answers == 2);
    EXPECT_EQ(names().size(), MAX_ADAPTERS);
}

} // namespace
