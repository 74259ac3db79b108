#include "common/persistence/AppLocalStore.h"
#include "domvari/persistence/GatewaySecrets.h"
#include "domvari/views/DomvariSettingsView.h"
#include "journeys/GatewayJourney.h"
#include "mdns/MDNSManager.h"
#include "platform/LifeCycle.h"
#include "platform/Settings.h"
#include "tile/views/HomeView.h"

#include <QProcess>

using domvari::DomvariCarousel;
using domvari::DomvariSettingsView;

namespace {

class LinkJourney : public test::GatewayJourney
{
public:
    // The build settings have to be in place before the application is launched, so the
    // constructor writes them.
    LinkJourney() { useBuildSettings("<brand>zumrak</brand>"); }

    void startAtTheDashboard()
    {
        start();
        // Links name gateways by id, so the list has to be loaded before the first one is
        // followed.
        ASSERT_SOON(model().gateways().loadedDone());
        ASSERT_TRUE(active<tile::HomeView>());
    }

    /// From now on a gateway opens in the browser without questions.
    void consentToTheBrowser()
    {
        common::AppLocalStore::save(DomvariCarousel::EXTERNAL_FLAG, "yes");
        model().obsolete43info = false;
    }

    void startProgram(QProcess &program, const QStringList &arguments)
    {
        // Both processes share the storage folder. It holds instance.socket, by which the second
        // one reaches the first.
        program.start(QCoreApplication::applicationDirPath() + "/tamberu",
                      QStringList{"--network.interface=lo", "--storage.dir=" + storageFolder().path()} + arguments);
    }

    /// As the desktop does for a link: it starts the program, which hands over to the one that runs.
    void follow(const QString &link)
    {
        QProcess second;
        // The "--" ends the options, so a link that looks like one, such as "--log.level=FATAL",
        // is still taken as a link.
        startProgram(second, {"--", link});
        // waitForFinished() would block the event loop of this thread, where the running
        // application has to take the link before the second process can end.
        ASSERT_SOON(second.state() == QProcess::NotRunning);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        settle();
    }

    /// Signs in while the cloud holds back the gateway list, and stores the gateway as opened last at the address.
    /// Without a list, an opening without a tap takes the gateway from what was stored.
    void startWithTheGatewayRememberedAt(const QString &address)
    {
        // The socket is kept and not answered, so the list stays pending. The route must be in
        // place before start(), which sends the request.
        home.cloud.server().routeRaw("GET", "/users/*/dv/gateways",
                                     [this](const sim::HttpRequest &, QTcpSocket *socket) { heldBack = socket; });
        start();
        // Once the request is held back, no list can arrive and replace what is stored below.
        ASSERT_SOON(heldBack);
        consentToTheBrowser();
        // Without external access it opens at its portal wherever it has a local address.
        domvari::GatewaySecrets::setSelectedGateway(
            {{"href", home.cloud.href(home.cloud.account(), QString("/dv/gateways/") + LOCAL)},
             {"gatewayId", LOCAL},
             {"name", "Town house"},
             {"role", "owner"},
             {"localPasskey", gateways.record(LOCAL).passkey},
             {"statusLEDsOff", false},
             {"externalAccess", false},
             {"localDevice", true},
             {"localAddress", address}});
    }

    /// The last opening ended in the browser, at the server given.
    void expectOpenedAt(const sim::HttpServer &server)
    {
        ASSERT_SOON(!browser.opened.isEmpty());
        // takeLast() removes the opening, so the next call looks at a later one.
        EXPECT_EQ(browser.opened.takeLast().port(), server.serverPort());
    }
};

TEST_F(LinkJourney, EveryPathReachesTheRunningApplication)
{
    startAtTheDashboard();
    consentToTheBrowser();
    // On Linux, connecting to a socket file needs write permission, so this keeps other users from
    // handing links over.
    EXPECT_FALSE(QFile::permissions(storageFolder().filePath("instance.socket"))
                 & (QFile::WriteGroup | QFile::WriteOther));

    // Followed twice to show that the second one adds no further carousel: the length stays 3.
    follow("tamberu://dv/gateways");
    follow("tamberu://dv/gateways");
    EXPECT_TRUE(active<DomvariCarousel>());
    EXPECT_EQ(navigator().length(), 3);

    follow(QString("tamberu://dv/gateways/edit?gw_id=") + REMOTE);
    ASSERT_TRUE(active<DomvariSettingsView>());
    EXPECT_EQ(active<DomvariSettingsView>()->gatewayId(), REMOTE);
    tap("buttonCancel");
    ASSERT_SOON(browser.opened.size() == 1);

    // Without an id the link means the gateway opened last, here the remote one. The arguments are
    // empty afterwards, so the link is not applied a second time.
    follow("tamberu://dv/gateways/reopen");
    ASSERT_SOON(browser.opened.size() == 2);
    EXPECT_TRUE(model().urlArgs.isEmpty());
    EXPECT_EQ(browser.opened[1].port(), gateways.remoteServer.serverPort());

    follow("tamberu://?home");
    EXPECT_TRUE(active<tile::HomeView>());
}

TEST_F(LinkJourney, AnUnknownGatewayShowsTheCarouselAndNonsenseDoesNothing)
{
    startAtTheDashboard();
    consentToTheBrowser();
    // An empty link, an unknown path, two that look like options and one with broken percent
    // signs: each second process must still end with 0.
    for (const char *link :
         {"tamberu://", "tamberu://elsewhere?gw_id=1", "--log.level=FATAL", "-platform", "tamberu://%zz%00?%"})
        follow(link);
    EXPECT_TRUE(active<tile::HomeView>());
    EXPECT_EQ(platform::Settings::getInstance()->text("log.level"), "ALL");

    // With a gateway selected, falling back to it would show as a session. An unknown id must open
    // none.
    model().selectDomvariGateway(REMOTE);
    follow("tamberu://dv/gateways/edit?gw_id=999");
    follow("tamberu://dv/gateways/reopen?gw_id=999");
    EXPECT_TRUE(active<DomvariCarousel>());
    EXPECT_EQ(navigator().length(), 3);
    EXPECT_THAT(gateways.sessions, testing::IsEmpty());
}

TEST_F(LinkJourney, AGatewayOpenedFromWhatWasStoredLogsInOnlyWhereItIsFoundNow)
{
    // It has the address at which the gateway was opened last, and knows the gateway's passkey too.
    sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), gateways.local.identity);
    stranger.announces = false;
    int loginsAtTheStranger = 0;
    QObject::connect(&stranger.portal, &sim::HttpServer::requested, [&] { ++loginsAtTheStranger; });
    // Neither host announces itself, so nothing on the local network confirms the stored address,
    // and the gateway has to be reached remotely.
    gateways.local.announces = false;
    startWithTheGatewayRememberedAt("http://127.0.0.51");

    follow("tamberu://dv/gateways/reopen");
    expectOpenedAt(gateways.remoteServer);
    EXPECT_EQ(loginsAtTheStranger, 0);

    // Found on the local network later, the gateway opened last opens at its portal there.
    gateways.local.announces = true;
    ASSERT_TRUE(clock.advanceUntil([&] { return model().gateway()->localDevice(); }, mdns::MDNSManager::DELAY));
    follow("tamberu://dv/gateways/reopen");
    expectOpenedAt(gateways.local.portal);
    EXPECT_EQ(loginsAtTheStranger, 0);
}

TEST_F(LinkJourney, AGatewayOpenedFromWhatWasStoredLogsInNowhereOnceASecondHostClaimsIt)
{
    log.expect("2603140000000101 is claimed by http://127.0.0.50 and http://127.0.0.51");
    sim::Gateway stranger("stranger", QHostAddress("127.0.0.51"), gateways.local.identity);
    stranger.announces = false;
    int loginsAtTheStranger = 0;
    int loginsAtTheGateway = 0;
    QObject::connect(&stranger.portal, &sim::HttpServer::requested, [&] { ++loginsAtTheStranger; });
    QObject::connect(&gateways.local.portal, &sim::HttpServer::requested, [&] { ++loginsAtTheGateway; });
    startWithTheGatewayRememberedAt("http://127.0.0.51");
    follow("tamberu://dv/gateways");
    ASSERT_TRUE(clock.advanceUntil([&] { return log.count("Found SerialNumber: http://127.0.0.50") > 0; },
                                   mdns::MDNSManager::DELAY));

    // Where the gateway alone answers now, not where it was opened last.
    follow("tamberu://dv/gateways/reopen");
    expectOpenedAt(gateways.local.portal);
    EXPECT_EQ(loginsAtTheStranger, 0);

    stranger.announces = true;
    ASSERT_TRUE(clock.advanceUntil([&] { return log.count("is claimed by") == 1; }, 2 * mdns::MDNSManager::DELAY));
    follow("tamberu://dv/gateways/reopen");
    expectOpenedAt(gateways.remoteServer);
    // The one request is from the opening before the stranger announced itself. With two claimants
    // the last opening went to the remote server, so the count stayed at 1.
    EXPECT_EQ(loginsAtTheGateway, 1);
    EXPECT_EQ(loginsAtTheStranger, 0);
}

TEST_F(LinkJourney, ALinkWaitsForTheSignIn)
{
    // launch() leaves the login screen waiting. There is no navigator yet, so the test asks the
    // application for the pointer and not navigator(), which would dereference it.
    launch();
    follow("tamberu://dv/gateways");
    follow(QString("tamberu://dv/gateways/edit?gw_id=") + REMOTE);
    clock.advance(1min);
    EXPECT_FALSE(application().navigator());

    signIn();
    ASSERT_SOON(active<DomvariSettingsView>());
    EXPECT_EQ(active<DomvariSettingsView>()->gatewayId(), REMOTE);
    // The later link wins, and the two together leave no more screens than one does.
    EXPECT_EQ(navigator().length(), 3);
}

TEST_F(LinkJourney, EveryPathStartsTheProgramAtItsScreen)
{
    startAtTheDashboard();
    // The first run leaves its sign-in in the storage. It has to end, or the programs below would
    // hand their links to it and quit.
    stop();

    // The screen's class name is looked for in the log on standard error, so the level and the
    // filter must let the lines of ViewStage through.
    QStringList options{"--log.level=INFO", "--log.filters=ViewStage"};
    const QMap<QString, QString> settings = home.settings();
    for (const auto &[key, value] : settings.asKeyValueRange())
        options.append("--" + key + u'=' + value);
    // Nobody has consented to the browser in this test, so reopening stops at the view that asks
    // first.
    const std::pair<QString, QByteArray> cases[] = {
        {"dv/gateways", "DomvariCarousel"},
        {"dv/gateways/reopen", "ExternalBrowserView"},
        {QString("dv/gateways/edit?gw_id=") + LOCAL, "DomvariSettingsView"},
        {"?home", "HomeView"},
    };
    for (const auto &[path, screen] : cases) {
        QProcess program;
        startProgram(program, options + QStringList{"--", "tamberu://" + path});
        QByteArray output;
        EXPECT_TRUE(test::waitUntil([&, screen = screen] {
            // The output is gathered over all reads, because a name can arrive split between two
            // of them.
            return (output += program.readAllStandardError()).contains(screen);
        })) << path.toStdString()
            << '\n'
            << output.toStdString();
        program.kill();
        // The program would run on by itself. Its end is awaited so that the next one does not
        // meet it in the same storage.
        program.waitForFinished();
    }
}

} // namespace
