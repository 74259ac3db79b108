/*
 * Checks what the application learns from and asks of the system: version, device id, encryption,
 * other applications, the screen saver and the network. The tests call static functions and
 * compare their answers, and a restart in between shows what has been stored. Where the desktop
 * takes part, a fake program, a desktop entry or a bus service played by the test stands in for it
 * and records what reached it.
 */
#include "BusService.h"

#include "nativeextensions/networkinfo/NetworkInfo.h"
#include "nativeextensions/system/System.h"
#include "support/Fixture.h"

using namespace nativeextensions;
using testing::ElementsAre;

namespace {

using SystemExtension = test::Fixture;

TEST_F(SystemExtension, GivesItsFailureValuesWhileMissingAndTriesAgain)
{
    set({{"extensions.disabled", "system"}, {"device.profile", "ios-phone"}});
    // With the extension missing, System answers with a value for each question and does not
    // throw.
    EXPECT_EQ(System::version(), "--");
    for (const QString &text : {System::shortVersion(), System::deviceId(), System::deviceName()})
        EXPECT_TRUE(text.isNull());
    EXPECT_EQ(System::getPicturePath(), "");
    EXPECT_FALSE(System::setDisplayRequired(true));
    EXPECT_FALSE(System::encryptByteArray("abc", "alias"));

    set("extensions.disabled", "");
    // The failure was not remembered: the same functions work now, without a restart.
    EXPECT_EQ(System::version(), "16.4");
    EXPECT_EQ(System::shortVersion(), "16");
    EXPECT_EQ(System::getPicturePath(), homeFolder().filePath("Pictures"));
    // Asking for the path is enough for the folder to be there.
    EXPECT_TRUE(homeFolder().exists("Pictures"));
}

TEST_F(SystemExtension, TheDeviceIdLastsAndIsNotTheMachines)
{
    const QString id = System::deviceId();
    EXPECT_EQ(id.size(), 32);
    // A machine id is often 32 characters long as well, so the size alone would not tell the two
    // apart.
    EXPECT_NE(id, QSysInfo::machineUniqueId());
    restart();
    EXPECT_EQ(System::deviceId(), id);
}

TEST_F(SystemExtension, DecryptsOnlyUnchangedBytesUnderTheSameAlias)
{
    QByteArray encrypted = System::encryptByteArray("a secret", "one").value();
    EXPECT_FALSE(encrypted.contains("secret"));
    // Gives the other alias a use of its own, so that the failure below comes from the wrong alias
    // and not from an unknown one.
    System::encryptByteArray("", "other");
    // What decryption needs has to outlast the process.
    restart();
    EXPECT_EQ(System::decryptByteArray(encrypted, "one"), "a secret");
    EXPECT_FALSE(System::decryptByteArray(encrypted, "other"));
    // Too short or changed by a single bit, the data gives no value at all rather than a garbled
    // text.
    EXPECT_FALSE(System::decryptByteArray(encrypted.first(5), "one"));
    encrypted[14] = char(encrypted[14] ^ 1);
    EXPECT_FALSE(System::decryptByteArray(encrypted, "one"));
}

TEST_F(SystemExtension, FindsAndStartsAnApplicationByIdOrScheme)
{
    EXPECT_FALSE(System::appIsInstalled("com.zumrak.domvari"));
    EXPECT_FALSE(System::appIsInstalled("zumrakdv://"));

    const test::FakeProgram program(homeFolder(), "other");
    // The entry can be found by its file name or by the scheme in its MimeType. The second Exec
    // belongs to an action and must not be taken.
    test::writeFile(homeFolder().filePath(".local/share/applications/com.zumrak.domvari.desktop"),
                    "[Desktop Entry]\nExec=other \"two words\" %U\nMimeType=text/plain;x-scheme-handler/zumrakdv;\n"
                    "[Desktop Action new]\nExec=wrong\n");
    EXPECT_TRUE(System::appIsInstalled("com.zumrak.domvari"));
    // The beginning of a known scheme is not a match.
    EXPECT_FALSE(System::appIsInstalled("zumrak://"));
    System::appStartApplication("zumrakdv://");
    ASSERT_SOON(program.wasCalled());
    // The quoted words stay one argument, and %U is replaced by the address that was started.
    EXPECT_THAT(program.arguments(), ElementsAre("two words", "zumrakdv://"));
}

TEST_F(SystemExtension, HoldsTheScreenSaverOffWhileThereIsAnyReason)
{
    const test::SessionBus bus(homeFolder());
    QStringList calls;
    const test::BusService saver(bus, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                 [&](const QDBusMessage &call) {
                                     const bool inhibit = call.member() == "Inhibit";
                                     calls.append(inhibit ? "on" : "off " + call.arguments().value(0).toString());
                                     // The number of the call serves as the cookie, so the two
                                     // inhibitions get 1 and 3, and each "off" shows which one it
                                     // ends.
                                     return inhibit ? QVariantList{uint(calls.size())} : QVariantList();
                                 });
    test::Peer peer({"awake"});

    // The first reason is gone before the screen saver has answered.
    for (const auto &[letters, count] : {std::pair{"Dd\n", 2}, {"KDd\n", 3}, {"Dk\n", 3}, {"d\n", 4}}) {
        peer.write(letters);
        ASSERT_EQ(peer.nextLine(), "done");
        ASSERT_SOON(calls.size() == count);
    }
    EXPECT_THAT(calls, ElementsAre("on", "off 1", "on", "off 3"));
}

using NetworkInfoExtension = test::Fixture;

TEST_F(NetworkInfoExtension, ReportsTheHomeNetworkAsWifi)
{
    EXPECT_TRUE(NetworkInfo::isSupported());
    EXPECT_TRUE(NetworkInfo::isInternetReachable());
    const NetworkInterface first = NetworkInfo::findInterfaces().value(0);
    // The loopback interface plays the home network: it is reported under the name wifi, with its
    // real name for display.
    EXPECT_EQ(std::tie(first.name, first.displayName, first.active), std::tuple("wifi", "lo", true));
    const InterfaceAddress address = first.addresses.value(0);
    EXPECT_EQ(std::tie(address.address, address.prefixLength, address.ipVersion), std::tuple("127.0.0.1", 8, "IPV4"));
}

TEST_F(NetworkInfoExtension, FailsWhileMissing)
{
    set("extensions.disabled", "networkinfo");
    // The function is passed and not called, so that the matcher can catch what it throws. Unlike
    // System, this class has no failure value here.
    EXPECT_THAT(NetworkInfo::isInternetReachable,
                testing::ThrowsMessage<std::runtime_error>("cannot create network info context"));
}

} // namespace
