/*
 * Lets SystemBrowser start a fake xdg-open and checks what it is given and when a failure is
 * signalled. The constructor switches from the fixture's browser to the system opener. Since open
 * returns before the program has ended, the tests wait for it and then look at the failures.
 */
#include "platform/SystemBrowser.h"

#include "platform/linux/SystemOpener.h"
#include "support/Fixture.h"
#include "support/Programs.h"

#include <QProcess>
#include <QSignalSpy>

using platform::SystemBrowser;

namespace {

struct SystemBrowserTest : test::Fixture
{
    SystemBrowserTest() { SystemBrowser::useSystemOpener(); }

    /// Once the opener has ended, nothing more is to be heard of it.
    static bool openersHaveEnded()
    {
        const auto openers = platform::SystemOpener::getInstance()->findChildren<QProcess *>();
        // Also true when there is no process at all, so the caller checks as well that the opener
        // was called.
        return std::ranges::all_of(openers,
                                   [](const QProcess *opener) { return opener->state() == QProcess::NotRunning; });
    }

    const QUrl page{"https://home.example/help?topic=adapters"};
    QSignalSpy failures{SystemBrowser::getInstance(), &SystemBrowser::failed};
};

TEST_F(SystemBrowserTest, TheOpenerTellsWhetherItHasFoundABrowser)
{
    log.allow("No browser could be started");
    for (const int exitCode : {0, 3, 4}) {
        SCOPED_TRACE(exitCode);
        failures.clear();
        const test::FakeProgram opener(homeFolder(), "xdg-open", exitCode);
        EXPECT_TRUE(SystemBrowser::open(page)) << "the answer comes later";
        ASSERT_SOON(opener.wasCalled() && openersHaveEnded());
        // Lets a failure signal still under way arrive, without which a count of 0 would prove
        // little.
        test::drainEvents();
        EXPECT_EQ(opener.arguments(), QStringList{page.toString(QUrl::FullyEncoded)});
        EXPECT_EQ(failures.count(), exitCode == 0 ? 0 : 1);
        EXPECT_TRUE(browser.opened.isEmpty());
    }
}

TEST_F(SystemBrowserTest, WithoutAnOpenerTheFailureIsTold)
{
    log.allow("No browser could be started");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", homeFolder().filePath("nowhere").toLocal8Bit());
    SystemBrowser::open(page);
    // Restored before the assertion, which may leave the test early and would otherwise keep the
    // changed PATH.
    qputenv("PATH", path);
    ASSERT_SOON(failures.count() == 1);
    EXPECT_EQ(failures[0][0].toUrl(), page);
}

TEST_F(SystemBrowserTest, AnAddressThatIsNoWebAddressReachesNoOpener)
{
    log.allow("Not opening");
    const test::FakeProgram opener(homeFolder(), "xdg-open");
    EXPECT_FALSE(SystemBrowser::open(QUrl("file:///etc/passwd")));
    test::drainEvents();
    EXPECT_FALSE(opener.wasCalled());
    // A refused address is told by the return value alone, not by the signal.
    EXPECT_EQ(failures.count(), 0);
}

} // namespace
