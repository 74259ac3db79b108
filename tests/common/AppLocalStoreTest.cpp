/*
 * Checks that saved secrets come back after a restart, cannot be read on disk, and outlast a
 * damaged store, a lost key and a full disk. The usual course is save(), restart() and load(), so
 * that the answer has to come from what was stored. The encrypted values lie in one file and their
 * key in another, or in the desktop's keyring. The tests for the user's default folder run a
 * second process, once for each start of the program.
 */
#include "common/persistence/AppLocalStore.h"

#include "platform/SecureStore.h"
#include "support/Desktop.h"
#include "support/Fixture.h"
#include "support/FullDisk.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>

#include <sys/stat.h>

using namespace common::AppLocalStore;

namespace {

class Secrets : public test::Fixture
{
protected:
    void expectNowhereAtHome(const QByteArray &secret) const
    {
        // Without QDir::Hidden the iterator would pass over dot files and would not enter folders
        // such as .local, where the desktop store lies.
        for (QDirIterator files(homeFolder().path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();)
            EXPECT_FALSE(test::readFile(files.next()).contains(secret)) << files.filePath().toStdString();
    }

    const QString store = storageFolder().filePath("secure.store");
    const QString key = storageFolder().filePath("secure.key");
};

TEST_F(Secrets, ComeBackAfterARestartAndCannotBeReadOnDisk)
{
    for (const char *profile : {"desktop", "android-phone"}) {
        SCOPED_TRACE(profile);
        set("device.profile", profile);
        // The second profile starts on the store that the first one left, so its first save
        // replaces an existing value.
        restart();
        save("password", "first");
        save("password", "sésame ouvre-toi");
        // An empty text is a value of its own and comes back as "", while a removed name gives
        // nullopt.
        save("uuid", "");
        save("userId", "anna");
        remove(QString("userId"));
        remove(QString("never saved"));
        // The refused call must leave the password as it was, which the load after the restart
        // shows.
        EXPECT_THROW(save("password", std::nullopt), std::invalid_argument);

        restart();
        EXPECT_EQ(load("password"), "sésame ouvre-toi");
        EXPECT_EQ(load("uuid"), "");
        EXPECT_EQ(load("userId"), std::nullopt);
        expectNowhereAtHome("ouvre-toi");
        // Qt reports the owner's rights a second time in the bits 0x7000, and the mask drops
        // those. What remains must be 0x0600: the user reads and writes, group and others have no
        // rights.
        for (const QString &path : {store, key})
            EXPECT_EQ(QFile::permissions(path) & 0x0777, QFile::ReadUser | QFile::WriteUser);
    }
}

TEST_F(Secrets, AJsonValueIsKeptAsOneCompactTextAndAnUnreadableOneIsNull)
{
    saveJson("passwords", QJsonDocument(QJsonObject{{"025A10EE0001", "é ouvre"}}));
    saveJson("owners", QJsonDocument(QJsonArray{"0101", "0202"}));
    save("plain", "not json");
    restart();

    // The text has no spaces or line breaks, and load() gives it just as it was stored.
    EXPECT_EQ(load("passwords"), R"({"025A10EE0001":"é ouvre"})");
    EXPECT_EQ(loadJson("passwords").object()["025A10EE0001"], "é ouvre");
    EXPECT_EQ(loadJson("owners").array(), (QJsonArray{"0101", "0202"}));
    // A text that is no JSON and a name that was never saved look the same to the caller: a null
    // document, whose object and array are empty and can be used without a check.
    for (const char *unreadable : {"plain", "never saved"}) {
        EXPECT_TRUE(loadJson(unreadable).isNull()) << unreadable;
        EXPECT_TRUE(loadJson(unreadable).object().isEmpty() && loadJson(unreadable).array().isEmpty());
    }
}

TEST_F(Secrets, AndroidStoresNothingWithoutTheExtensionsEncryption)
{
    set("device.profile", "android-phone");
    save("password", "sesame");
    // The value is encrypted before it reaches the SecureStore, so what is kept there does not
    // contain the password.
    EXPECT_FALSE(platform::SecureStore::getInstance()->value("password")->contains("sesame"));

    set("extensions.disabled", "system");
    log.expect("Cannot encrypt");
    // Without encryption the new value is dropped rather than stored in the clear, and the old one
    // cannot be decrypted. Once the extension is back, "sesame" is still there.
    save("password", "other");
    EXPECT_EQ(load("password"), std::nullopt);
    set("extensions.disabled", "");
    EXPECT_EQ(load("password"), "sesame");
}

TEST_F(Secrets, ATamperedStoreIsLoggedOnceAndKeptAside)
{
    log.allow("Cannot read");
    save("password", "sesame");
    const QByteArray good = test::readFile(store);
    const QByteArray goodKey = test::readFile(key);
    int count = 0;
    // One bit is flipped in the first, a middle and the last byte in turn, so damage must be
    // noticed wherever it is.
    for (const qsizetype place : {qsizetype(0), good.size() / 2, good.size() - 1}) {
        QByteArray tampered = good;
        tampered[place] = char(tampered[place] ^ 1);
        test::writeFile(store, tampered);
        restart();
        EXPECT_EQ(load("password"), std::nullopt);
        // Reading leaves the damaged file in place; it is moved aside by the next save.
        EXPECT_EQ(test::readFile(store), tampered);

        save("password", "new");
        restart();
        EXPECT_EQ(load("password"), "new");
        // Each round adds one message, although it restarts twice and loads twice, because the
        // second restart finds the new store readable.
        EXPECT_EQ(log.count("Cannot read"), ++count);
        EXPECT_EQ(test::readFile(store + ".unreadable"), tampered);
        // Removed so that the next round has to put its own copy aside.
        QFile::remove(store + ".unreadable");
    }
    // A damaged store is no reason for a new key: the three new stores were written without
    // touching the key file.
    EXPECT_EQ(test::readFile(key), goodKey);
}

TEST_F(Secrets, AStoreWhoseKeyFileIsGoneMakesWayForANewOne)
{
    log.expect("its key is gone");
    save("password", "sesame");
    // The store itself is intact but cannot be decrypted any more, so the next save has to make a
    // new key and put the old store aside.
    QFile::remove(key);
    restart();
    save("password", "new");
    restart();
    EXPECT_EQ(load("password"), "new");
    EXPECT_TRUE(QFile::exists(store + ".unreadable"));
}

TEST_F(Secrets, AFullDiskLeavesTheLastGoodStore)
{
    log.allow("Cannot write");
    save("password", "sesame");
    {
        // Writes fail as long as this object lives, so the block ends before the restart.
        const test::FullDisk full;
        save("password", "new");
    }
    EXPECT_EQ(log.count("Cannot write"), 1);
    restart();
    EXPECT_EQ(load("password"), "sesame");
}

TEST_F(Secrets, AValueThatIsStoredAlreadyLeavesTheFileAloneUnlessItsWriteHadFailed)
{
    // Each write puts a new file in the old one's place. While the old one is held open, the new one cannot get its
    // number.
    const auto isReplacedAfter = [this](const std::function<void()> &saving) {
        QFile held(store);
        EXPECT_TRUE(held.open(QIODevice::ReadOnly));
        // The word struct is needed because stat is the name of a function too.
        struct stat before
        {
        }, after{};
        // fstat() asks the file that is held open and stat() asks whatever now has the path, so
        // different inode numbers mean that the file was replaced.
        fstat(held.handle(), &before);
        saving();
        stat(qPrintable(store), &after);
        return before.st_ino != after.st_ino;
    };
    log.allow("Cannot write");
    save("userId", "anna");
    save("password", "sesame");
    // Both values are saved again, so having the last saved one unchanged is not enough to pass.
    EXPECT_FALSE(isReplacedAfter([] {
        save("userId", "anna");
        save("password", "sesame");
    }));
    EXPECT_TRUE(isReplacedAfter([] { save("password", "other"); }));

    {
        const test::FullDisk full;
        save("password", "new");
    }
    // The value is the same as in the save before, but that one never reached the disk. Comparing
    // with the last value given instead of the last one written would lose it here.
    EXPECT_TRUE(isReplacedAfter([] { save("password", "new"); }));
    restart();
    EXPECT_EQ(load("password"), "new");
}

/// Without `storage.dir`, as on a user's desktop.
class DesktopSecrets : public Secrets
{
protected:
    /// Gives the password of the last run.
    QString runAndSave(const QString &password)
    {
        // The child prints the password it finds, or "none", as its first line. The store file is
        // awaited before the child goes out of scope, since a first save still has to create it.
        test::Peer run({"secret", password});
        QString stored = run.nextLine();
        EXPECT_TRUE(test::waitUntil([&] { return folder.exists("secure.store"); }));
        return stored;
    }

    const QDir folder = homeFolder().filePath(".local/share/tamberu");
};

TEST_F(DesktopSecrets, WithoutAKeyringTheKeyIsInAFile)
{
    EXPECT_EQ(runAndSave("sesame"), "none");
    EXPECT_TRUE(folder.exists("secure.key"));
    expectNowhereAtHome("sesame");
    // A new process gets the password of the run before, so the key in the file is enough to open
    // the store again.
    EXPECT_EQ(runAndSave("other"), "sesame");
}

TEST_F(DesktopSecrets, WithAKeyringTheKeyIsThereAndOutlastsItsAbsence)
{
    // Locals go in reverse order: the keyring stops first, then the client leaves, and the bus
    // they both use ends last.
    const test::SessionBus bus(homeFolder());
    const auto client = QDBusConnection::connectToBus(bus.address(), "keyring test");
    // Qt keeps a named connection until it is told to drop it by that name, even when the local
    // object is gone.
    const auto leave = qScopeGuard([&] { QDBusConnection::disconnectFromBus(client.name()); });
    std::optional<test::Process> keyring;
    const auto startKeyring = [&] {
        keyring.emplace("env", QStringList{"XDG_RUNTIME_DIR=" + homeFolder().path(), "gnome-keyring-daemon",
                                           "--foreground", "--unlock", "--components=secrets"});
        keyring->write("login password");
        // The daemon reads the login password up to the end of its input, so it would wait forever
        // if the channel stayed open.
        keyring->closeWriteChannel();
        // A run that starts before the daemon has taken this name would find no keyring.
        ASSERT_SOON(client.interface()->isServiceRegistered("org.freedesktop.secrets").value());
    };

    startKeyring();
    EXPECT_EQ(runAndSave("sesame"), "none");
    expectNowhereAtHome("sesame");
    EXPECT_EQ(runAndSave("second"), "sesame");

    keyring.reset();
    // While the keyring is away the stored password cannot be read and "forgotten" is not kept. No
    // key file is made as a substitute, so the run after the keyring's return still finds
    // "second".
    EXPECT_EQ(runAndSave("forgotten"), "none");
    EXPECT_FALSE(folder.exists("secure.key"));

    startKeyring();
    EXPECT_EQ(runAndSave("third"), "second");
}

} // namespace
