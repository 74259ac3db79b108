/*
 * Kills a separate process at random moments while it stores the sign-in, gateways and cameras,
 * and checks that the storage folder still holds all of them. The household first fills the stores
 * and stops; then each turn kills a storer, reads the stores without signing in, and restarts the
 * application. The number that the storer prints after storing the first camera links the two
 * processes: it is the least that must be found.
 */
#include "domvari/persistence/GatewaySecrets.h"
#include "endurance/Size.h"
#include "ipcam/CamManager.h"
#include "journeys/Household.h"
#include "platform/SecureStore.h"
#include "support/Programs.h"

#include <QRandomGenerator>

#include <iostream>
#include <thread>

namespace {

class Kills : public test::Household
{
protected:
    /// Returns the last number that the killed process has reported as stored.
    int killWhileStoring()
    {
        QStringList arguments{"--storage.dir=" + storageFolder().path(), "--log.level=FATAL"};
        const QMap<QString, QString> settings = home.settings();
        for (const auto &[key, value] : settings.asKeyValueRange())
            arguments.append("--" + key + u'=' + value);
        test::Process storer(QCoreApplication::applicationDirPath() + "/test_storer", arguments);

        int number = 0;
        // Between 1 and 29 lines are awaited, so at least one round has been stored before the
        // kill.
        for (int rounds = _dice.bounded(1, 30); rounds > 0; --rounds)
            number = storer.nextLine().toInt();
        EXPECT_GT(number, 0) << "it has not stored anything";
        // The extra delay of under 10 ms lets the kill fall anywhere within a round, not just
        // after a printed line.
        std::this_thread::sleep_for(std::chrono::microseconds(_dice.bounded(10'000)));
        storer.kill();
        storer.waitForFinished();
        // Lines printed shortly before the kill are still in the pipe. Left unread, they would
        // make the number too low for the check of the camera's name.
        while (storer.canReadLine())
            number = storer.readLine().trimmed().toInt();
        return number;
    }

    /// Reads the stores as the next start would, but without signing in, so that the cloud cannot make up for a loss.
    void expectEverythingStored(int number)
    {
        bool isOpen = false;
        platform::SecureStore::getInstance()->open(&home, [&] { isOpen = true; });
        ASSERT_SOON(isOpen);
        app::ApplicationContext services;
        pass(1s);

        EXPECT_EQ(zcloud::Credentials::stored(), (zcloud::Credentials{sim::Cloud::USER_ID, sim::Cloud::PASSWORD}));
        for (const auto &record : std::as_const(home.gateways.records)) {
            EXPECT_TRUE(services.domvariModel.gateways().getGateway(record.gatewayId));
            EXPECT_EQ(domvari::GatewaySecrets::passkey(record.gatewayId), record.passkey);
        }
        const auto *cameras = ipcam::CamManager::getInstance();
        ASSERT_EQ(cameras->devices().size(), CAMERAS.size());
        // The kill may fall between storing and printing. After a printed 17, both 17 and 18 are
        // correct.
        EXPECT_THAT(cameras->devices().first()->name().toInt(), testing::AnyOf(number, number + 1));
        for (const sim::Camera *camera : {&home.cameras.boat, &home.cameras.cabin, &home.cameras.hall}) {
            const ipcam::CamPtr record = cameras->findDevice(camera->deviceId());
            EXPECT_TRUE(record && record->password() == camera->password());
        }
    }

private:
    QRandomGenerator _dice{test::seed()};
};

TEST_F(Kills, LoseNoCameraGatewayOrSignIn)
{
    start();
    pass(10s);
    stop();

    const int kills = test::sized(200, 3);
    int rounds = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        rounds = killWhileStoring();
        expectEverythingStored(rounds);
        restart();
        // An assertion that fails in a helper only leaves that helper, so the failure has to be
        // looked for here to end the loop.
        ASSERT_FALSE(HasFailure()) << "after kill " << kill;
    }
    std::cout << "Result: " << kills << " kills in " << rounds << " rounds of storing have lost nothing\n";
}

} // namespace
