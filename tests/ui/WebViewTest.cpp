#include "ui/webview/WebView.h"
#include "common/utils/LocalizationUtils.h"
#include "platform/Folders.h"
#include "platform/LifeCycle.h"
#include "sim/frame/HttpServer.h"
#include "support/window/ScreenTest.h"

#include <unistd.h>

using sim::HttpRequest;
using sim::HttpResponse;
using testing::ElementsAre;
using ui::WebView;
using ui::WebViewInternal;

namespace {

/// For what the page's renderer does. It is a process of the web engine's own, outside the test's control, and shares
/// the machine with whatever else runs there, such as other suites under the sanitizers. Far longer than it takes; it
/// runs out only in a test that fails anyway.
constexpr std::chrono::seconds RENDERER_PATIENCE{60};
/// A page that has just been drawn drops input for a moment, so input that it has not taken by then is given again.
constexpr std::chrono::milliseconds INPUT_RETRY{500};

/// Waits until the page's renderer has made the expression true, and ends the test if it never does.
#define ASSERT_PAGE_SOON(...)                                                                                          \
    ASSERT_TRUE(test::waitUntil([&] { return bool(__VA_ARGS__); }, RENDERER_PATIENCE)) << "never true: " #__VA_ARGS__

class WebViewTest : public test::ScreenTest
{
public:
    WebViewTest()
    {
        useDevice("android-phone");
        servePage("/start", "<body style='margin:0;background:#00ff00'>"
                            "<a style='display:block;height:100px' href='/forbidden?now'></a>"
                            "<a style='display:block;height:100px' href='tamberu://dv/gateways'></a>"
                            "<a style='display:block;height:100px' href='/next'></a>");
        servePage("/favicon.ico", "");
        QObject::connect(&web, &WebView::locationChanging, [this](ui::LocationChangeEvent *event) {
            announced << event->location();
            if (event->location().contains("/forbidden?"))
                event->preventDefault();
        });
    }

    void servePage(const QString &path, const QString &page)
    {
        server.route("GET", path, [page](const HttpRequest &) { return HttpResponse::html(page); });
    }

    void showWebView(const QString &qml = "WebViewLayout {}")
    {
        shown = showQml(qml, {{"webView", QVariant::fromValue(&web)}});
    }
    bool pageIs(QColor color) { return picture().pixelColor(20, 400) == color; }
    QObject *page() { return item("web")->property("item").value<QObject *>(); }
    QString pageTitle() { return page()->property("title").toString(); }

    /// Returns once the page's renderer has done what it was doing: it runs each script after the task before.
    void catchUpWithThePage()
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(page(), "runJavaScript", Q_ARG(QString, "document.title = 'caught up'")));
        ASSERT_PAGE_SOON(pageTitle() == "caught up");
    }

    /// The page shows the answer as its title; its script waits for it.
    void ask(const QString &question)
    {
        // A while after the last answer, as when the user has done something on the page.
        clock.advance(2s);
        ASSERT_TRUE(QMetaObject::invokeMethod(page(), "runJavaScript",
                                              Q_ARG(QString, QString("document.title = String(%1)").arg(question))));
        ASSERT_PAGE_SOON(shows("pageMessage"));
    }
    void expectAnswer(const QString &answer)
    {
        ASSERT_PAGE_SOON(pageTitle() == answer);
        EXPECT_FALSE(shows("pageMessage"));
        // The keys go to the page again.
        EXPECT_TRUE(hasFocus("web"));
    }

    /// Upright, and turned.
    void savePictures(const QString &name)
    {
        savePicture(name);
        rotate();
        savePicture(name + "-landscape");
        rotate();
    }
    /// Upright, and turned with the layout: that is shown at the window's size, but does not follow it by itself. The
    /// page drawn behind would follow only a while later.
    void savePicturesOfThePanel(const QString &name)
    {
        savePicture(name);
        rotate();
        shown->setSize(window()->size());
        savePicture(name + "-landscape");
        rotate();
        shown->setSize(window()->size());
    }

    /// Acts again and again until the page has taken it.
    [[nodiscard]] static bool actUntil(const std::function<void()> &act, const std::function<bool()> &taken)
    {
        const QDeadlineTimer deadline(RENDERER_PATIENCE);
        while (!taken()) {
            if (deadline.hasExpired())
                return false;
            act();
            std::ignore = test::waitUntil(taken, INPUT_RETRY);
        }
        return true;
    }

    void actUntilAnnounced(const std::function<void()> &act)
    {
        const qsizetype before = announced.size();
        EXPECT_TRUE(actUntil(act, [&] { return announced.size() > before; })) << "no link was taken";
    }

    void followLink(int row)
    {
        actUntilAnnounced([&] { tapAt({50, 50.0 + 100 * row}); });
    }

    void showStartPage()
    {
        web.setUrl(server.url("/start"));
        showWebView();
        EXPECT_TRUE(shows("busyIndicator"));
        finishLoading();
        ASSERT_PAGE_SOON(pageIs(Qt::green));
    }

    /// Moves the clock until the view shows how the load went, one look at the document after the other.
    void awaitOutcome()
    {
        ASSERT_PAGE_SOON((clock.advance(WebViewInternal::LOOKOUT_PERIOD), web.hasError() || !completions.isEmpty()));
    }

    void finishLoading()
    {
        ASSERT_PAGE_SOON(!completions.isEmpty());
        completions.clear();
        clock.advance(WebView::SETTLING_TIME);
        EXPECT_FALSE(shows("busyIndicator"));
    }

    /// Once the page that the engine has ended in silence has not come: the panel, whose Retry then loads it.
    void expectThePageMissingAndRetry(const QString &path, const QString &pictureName = {})
    {
        ASSERT_NO_FATAL_FAILURE(awaitOutcome());
        EXPECT_TRUE(completions.isEmpty());
        EXPECT_TRUE(shows("retryButton"));
        EXPECT_TRUE(errors.size() == 1 && errors.last().at(0) == WebViewInternal::PAGE_MISSING);
        if (!pictureName.isEmpty())
            savePicturesOfThePanel(pictureName);

        servePage(path, "<body style='background:#0000ff'>");
        tap("retryButton");
        finishLoading();
        ASSERT_PAGE_SOON(pageIs(Qt::blue));
    }

    sim::Device site{"site", QHostAddress("127.0.0.50")};
    sim::HttpServer server{site};
    WebView web;
    QQuickItem *shown = nullptr;
    QSignalSpy completions{&web, &WebView::complete};
    QSignalSpy errors{&web, &WebView::error};
    QStringList announced;
};

TEST_F(WebViewTest, ACancelledOrForeignNavigationStaysWhereItWas)
{
    servePage("/next", "<body style='background:#0000ff'>");
    showStartPage();
    announced.clear();

    followLink(0);
    followLink(1);
    announced.removeDuplicates();
    EXPECT_THAT(announced, ElementsAre(server.url("/forbidden?now").toString(), "tamberu://dv/gateways"));
    EXPECT_TRUE(pageIs(Qt::green));
    EXPECT_EQ(web.web()->url(), server.url("/start"));

    followLink(2);
    ASSERT_PAGE_SOON(pageIs(Qt::blue));
    EXPECT_TRUE(errors.isEmpty());

    // The same address again completes without a change of location.
    finishLoading();
    web.setUrl(server.url("/next"));
    EXPECT_TRUE(web.isLoading());
    finishLoading();
}

TEST_F(WebViewTest, TheKeyboardFollowsLinksAndThoseForANewWindowOpenInPlace)
{
    servePage("/start", "<body style='background:#00ff00'>"
                        "<a id=a target=_blank href='tamberu://dv/gateways'>a</a> "
                        "<a id=b target=_blank href='/next'>b</a>"
                        "<script>onkeydown = event => document.getElementById(event.key)?.focus()</script>");
    servePage("/next", "<body style='background:#0000ff'>");
    const QSignalSpy focusIns(&web, &WebView::focusIn);
    showStartPage();
    EXPECT_FALSE(focusIns.isEmpty());
    announced.clear();

    for (const char *link : {"a", "b"}) {
        actUntilAnnounced([&] {
            type(link);
            key(Qt::Key_Return);
        });
    }
    ASSERT_PAGE_SOON(pageIs(Qt::blue));
    announced.removeDuplicates();
    EXPECT_THAT(announced, ElementsAre("tamberu://dv/gateways", server.url("/next").toString()));
}

TEST_F(WebViewTest, TheSandboxIsGivenUpOnlyByRoot)
{
    const QByteArray before = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    showQml("Item {}");
    EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), geteuid() == 0);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", before);
}

TEST_F(WebViewTest, RetryLoadsTheAddressThatFailed)
{
    server.routeRaw("GET", "/next", [](const HttpRequest &, QTcpSocket *socket) { socket->abort(); });
    showStartPage();
    followLink(2);
    ASSERT_PAGE_SOON(shows("retryButton"));
    EXPECT_EQ(errors.size(), 1);
    // The panel's sentence, and the error's number and words in small print under it.
    EXPECT_TRUE(shows(common::LocalizationUtils::getString("webview.failed.help")));
    EXPECT_EQ(textOf("errorText"), errors.first().at(0).toString() + " · " + errors.first().at(1).toString());
    savePicture("webview-error");

    servePage("/next", "<body style='background:#0000ff'>");
    tap("retryButton");
    EXPECT_FALSE(shows("errorGroup"));
    finishLoading();
    ASSERT_PAGE_SOON(pageIs(Qt::blue));
}

TEST_F(WebViewTest, ALoadThatFailsWhileThePageBeforeStillLoadsEndsInTheErrorPanel)
{
    QPointer<QTcpSocket> picture;
    server.routeRaw("GET", "/picture", [&](const HttpRequest &, QTcpSocket *socket) { picture = socket; });
    servePage("/start", "<body style='margin:0;background:#00ff00'><img src='/picture'>");
    server.routeRaw("GET", "/next", [](const HttpRequest &, QTcpSocket *socket) { socket->abort(); });
    web.setUrl(server.url("/start"));
    showWebView();
    ASSERT_PAGE_SOON(picture);

    // The engine goes back to the page before and says nothing; it tells of that page once its picture has come.
    const QSignalSpy locations(&web, &WebView::locationChange);
    web.setUrl(server.url("/next"));
    ASSERT_PAGE_SOON(locations.size() >= 2 && locations.last().at(0) == server.url("/start").toString());
    picture->disconnectFromHost();
    expectThePageMissingAndRetry("/next", "webview-page-missing");
}

TEST_F(WebViewTest, ALoadOfThePagesOwnAddressThatFailsWhileThePageStillLoadsEndsInTheErrorPanel)
{
    // The first time the page comes, and waits for its picture; then the gateway that serves it has gone.
    QPointer<QTcpSocket> picture;
    int asked = 0;
    server.routeRaw("GET", "/picture", [&](const HttpRequest &, QTcpSocket *socket) { picture = socket; });
    server.routeRaw("GET", "/page", [&](const HttpRequest &, QTcpSocket *socket) {
        if (++asked > 1) {
            socket->abort();
            return;
        }
        socket->write(HttpResponse::html("<body style='margin:0;background:#00ff00'><img src='/picture'>").toBytes());
        socket->disconnectFromHost();
    });
    web.setUrl(server.url("/page"));
    showWebView();
    ASSERT_PAGE_SOON(picture);

    // The engine tells only that the address has loaded, once the picture of the page before has come.
    web.setUrl(server.url("/page"));
    ASSERT_PAGE_SOON(asked == 2);
    picture->disconnectFromHost();
    expectThePageMissingAndRetry("/page");
}

TEST_F(WebViewTest, ALoadOfThePagesOwnAddressWhileThePageStillLoadsEndsWhenTheNewPageHasCome)
{
    QPointer<QTcpSocket> picture;
    server.routeRaw("GET", "/picture", [&](const HttpRequest &, QTcpSocket *socket) { picture = socket; });
    servePage("/page", "<body style='margin:0;background:#00ff00'><img src='/picture'>");
    web.setUrl(server.url("/page"));
    showWebView();
    ASSERT_PAGE_SOON(picture);

    servePage("/page", "<body style='background:#0000ff'>");
    web.setUrl(server.url("/page"));
    finishLoading();
    ASSERT_PAGE_SOON(pageIs(Qt::blue));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WebViewTest, ALoadThatTheEngineEndsWithoutAnOutcomeHasEndedOnlyOnceThePageHasCome)
{
    // The page is there, though the engine names another address on its way.
    servePage("/next", "<body style='background:#0000ff'><script>history.replaceState(null, '', '/moved')</script>");
    showStartPage();
    web.setUrl(server.url("/next"));
    finishLoading();
    ASSERT_PAGE_SOON(pageIs(Qt::blue));

    // The engine ends the next load without an outcome, and will tell nothing of how it goes on.
    QPointer<QTcpSocket> held;
    server.routeRaw("GET", "/gone", [&](const HttpRequest &, QTcpSocket *socket) { held = socket; });
    web.setUrl(server.url("/gone"));
    ASSERT_PAGE_SOON(held);
    web.web()->reportLoad(int(WebViewInternal::LoadStatus::Failed), 0, WebViewInternal::NO_ERROR_DOMAIN,
                          server.url("/gone"), {});
    ASSERT_NO_FATAL_FAILURE(awaitOutcome());
    EXPECT_TRUE(completions.isEmpty());
    EXPECT_TRUE(shows("retryButton"));
    EXPECT_EQ(web.web()->url(), server.url("/gone"));

    // What the engine says after all changes nothing.
    held->abort();
    ASSERT_PAGE_SOON(errors.size() == 2);
    EXPECT_TRUE(shows("retryButton"));
}

TEST_F(WebViewTest, ShowsOwnPagesAndPostsAForm)
{
    const QString copy = platform::Folders::cache().filePath("page.html");
    test::writeFile(copy, "<body style='background:#ff0000'>");
    web.setShowWaiting(false);
    web.setUrl(QUrl::fromLocalFile(copy));
    showWebView();
    EXPECT_FALSE(shows("busyIndicator"));
    ASSERT_PAGE_SOON(pageIs(Qt::red));

    QByteArray posted;
    server.route("POST", "/form", [&](const HttpRequest &request) {
        posted = request.body;
        return HttpResponse::html("<body style='background:#0000ff'>");
    });
    web.postForm(server.url("/form").toString(), {{"a", "\"><'&"}, {"b", QVariantList{2, 3}}});
    ASSERT_PAGE_SOON(pageIs(Qt::blue));
    EXPECT_EQ(posted, "a=%22%3E%3C%27%26&b=2&b=3");
}

TEST_F(WebViewTest, RefusesEveryOtherAddress)
{
    const QDir cache = platform::Folders::cache();
    const QString secret = homeFolder().filePath("secret.html");
    test::writeFile(secret, "secret");
    ASSERT_TRUE(QFile::link(secret, cache.filePath("link.html")));
    const QUrl addresses[] = {QUrl::fromLocalFile(secret),
                              QUrl::fromLocalFile(cache.filePath("link.html")),
                              QUrl::fromLocalFile(cache.filePath(cache.relativeFilePath(secret))),
                              QUrl("javascript:alert(1)"),
                              QUrl("data:text/html,hello"),
                              QUrl("chrome://gpu")};

    log.expect("Error loading URL: ");
    const QSignalSpy loads(web.web(), &ui::WebViewInternal::urlRequested);
    web.web()->attach();
    for (const QUrl &address : addresses) {
        web.setUrl(address);
        EXPECT_TRUE(web.hasError() && !web.isLoading()) << qPrintable(address.toString());
        EXPECT_FALSE(web.web()->mayNavigate(address, true));
        EXPECT_FALSE(web.web()->mayNavigate(address, false));
    }
    EXPECT_TRUE(loads.isEmpty());
}

TEST_F(WebViewTest, ALongPressSelectsAWordBetweenTwoHandles)
{
    servePage("/start", "<body style='margin:0;font:32px Inter;color:#16212b;background:#00ff00'>Hold this word");
    showStartPage();
    pressAt({40, 20});
    // The engine shows them a while after the press, once the page has made the selection.
    EXPECT_TRUE(test::waitUntil([&] { return findAll("selectionHandle").size() == 2; }, RENDERER_PATIENCE));
    release();
    savePicture("webview-selection");

    // The selection is still there when the layout goes.
    showQml("Item {}");
}

TEST_F(WebViewTest, APageAsksInTheApplicationsOwnDialog)
{
    showStartPage();
    ASSERT_NO_FATAL_FAILURE(ask("alert('Saved')"));
    EXPECT_EQ(textOf("pageMessage"), "Saved");
    EXPECT_TRUE(showsText("127.0.0.50 says"));
    EXPECT_FALSE(shows("buttonCancel"));
    savePictures("webview-alert");
    tap("buttonClose");
    ASSERT_NO_FATAL_FAILURE(expectAnswer("undefined"));

    for (const auto &[button, answer] : {std::pair{"buttonCancel", "false"}, {"buttonApply", "true"}}) {
        ASSERT_NO_FATAL_FAILURE(ask("confirm('<b>Restart</b> the gateway?')"));
        EXPECT_EQ(textOf("pageMessage"), "<b>Restart</b> the gateway?");
        savePictures("webview-confirm");
        tap(button);
        ASSERT_NO_FATAL_FAILURE(expectAnswer(answer));
    }

    ASSERT_NO_FATAL_FAILURE(ask("prompt('Name of the room', 'Hall')"));
    EXPECT_EQ(textOf("pageAnswer"), "Hall");
    savePictures("webview-prompt");
    type("pageAnswer", "Kitchen");
    tap("buttonApply");
    ASSERT_NO_FATAL_FAILURE(expectAnswer("Kitchen"));

    ASSERT_NO_FATAL_FAILURE(ask("prompt('Name of the room')"));
    EXPECT_EQ(textOf("pageAnswer"), "");
    tap("buttonCancel");
    ASSERT_NO_FATAL_FAILURE(expectAnswer("null"));
}

TEST_F(WebViewTest, APageThatAsksAgainAtOnceTimeAfterTimeIsRefusedUntilItPauses)
{
    showStartPage();
    log.expect("Refused a dialog of a page that asks again at once");
    ASSERT_NO_FATAL_FAILURE(ask("(() => { for (let i = 0; i < 50; ++i) alert('Question ' + i); return 'let go' })()"));
    for (const char *question : {"Question 0", "Question 1", "Question 2"}) {
        // The next one comes a moment after the answer.
        ASSERT_PAGE_SOON(shows("pageMessage") && textOf("pageMessage") == question);
        tap("buttonClose");
    }
    ASSERT_NO_FATAL_FAILURE(expectAnswer("let go"));

    ASSERT_NO_FATAL_FAILURE(ask("alert('Later')"));
    EXPECT_EQ(textOf("pageMessage"), "Later");
    tap("buttonClose");
}

TEST_F(WebViewTest, APageDialogIsRejectedByTheBackKeyAndWhenThePageGoes)
{
    showStartPage();
    platform::LifeCycle::getInstance()->follow(window());
    ASSERT_NO_FATAL_FAILURE(ask("confirm('Restart the gateway?')"));
    key(Qt::Key_Back);
    ASSERT_NO_FATAL_FAILURE(expectAnswer("false"));

    // A long message scrolls, and the answers stay in sight.
    ASSERT_NO_FATAL_FAILURE(ask(QString("alert('%1')").arg(QString("Line\\n").repeated(500))));
    EXPECT_EQ(textOf("pageMessage").size(), ui::PageDialog::MESSAGE_LIMIT);
    EXPECT_TRUE(isInView("buttonClose"));
    EXPECT_FALSE(isInView("pageMessage"));

    showQml("Item {}");
    EXPECT_FALSE(web.web()->dialog()->isOpen());
    EXPECT_FALSE(shows("pageMessage"));
}

TEST_F(WebViewTest, APageThatAsksBeforeItIsLeftMayStay)
{
    servePage("/start", "<body style='margin:0;background:#00ff00'><script>"
                        "onbeforeunload = event => { event.preventDefault(); event.returnValue = '' };"
                        "onclick = () => document.title = 'tapped'</script>");
    servePage("/next", "<body style='background:#0000ff'>");
    showStartPage();
    // The engine asks only once the user has acted on the page.
    ASSERT_TRUE(actUntil([&] { tapAt({50, 50}); }, [&] { return pageTitle() == "tapped"; }));

    web.setUrl(server.url("/next"));
    ASSERT_PAGE_SOON(showsText("Leave this page?"));
    savePictures("webview-leave");
    tap("buttonCancel");
    EXPECT_FALSE(web.isLoading());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(pageIs(Qt::green));
    // The page's renderer ends the question only a moment after the answer, and the engine neither asks for nor
    // starts a load that comes before that.
    ASSERT_NO_FATAL_FAILURE(catchUpWithThePage());

    web.setUrl(server.url("/next"));
    ASSERT_PAGE_SOON(showsText("Leave this page?"));
    tap("buttonApply");
    finishLoading();
    ASSERT_PAGE_SOON(pageIs(Qt::blue));
}

TEST_F(WebViewTest, TheDesktopNeverLoadsWebEngine)
{
    EXPECT_TRUE(WebView::isSupported());
    useDevice("ios-tablet");
    EXPECT_TRUE(WebView::isSupported());
    useDevice("desktop");
    EXPECT_FALSE(WebView::isSupported());

    showWebView();
    EXPECT_EQ(item("web")->property("source"), QUrl());
}

TEST_F(WebViewTest, AScreenMayFillTheErrorPanelItself)
{
    useDevice("desktop");
    showWebView("WebViewLayout { errorScreen: [Label { text: 'Sorry' }, Label { text: 'Go back' }] }");
    web.setUrl(server.url("/start"));
    web.web()->reportCancelled();
    EXPECT_THAT(texts(), testing::IsEmpty());
    EXPECT_TRUE(errors.isEmpty());

    web.web()->reportError(server.url("/start"), 102, "refused");
    EXPECT_THAT(texts(), ElementsAre("Sorry", "Go back"));
}

} // namespace

TEST(WebViewInternalTest, ALoadEndsAsTheEngineReportsItButOneWithoutAnOutcomeIsLookedForInTheDocument)
{
    using Status = WebViewInternal::LoadStatus;
    constexpr int NO_DOMAIN = WebViewInternal::NO_ERROR_DOMAIN;
    // The engine's numbers, as it gives them.
    constexpr int ABORTED = -3;
    constexpr int INTERNAL_DOMAIN = 1;
    constexpr int CONNECTION_DOMAIN = 2;
    constexpr int HTTP_DOMAIN = 4;
    constexpr int HTTP_STATUS_DOMAIN = 7;
    struct Row
    {
        Status status;
        int errorCode;
        int errorDomain;
        int completes;
        std::optional<int> error;
        bool asksDocument = false;
    };
    const Row rows[] = {
        {Status::Started, 0, NO_DOMAIN, 0, std::nullopt},
        {Status::Succeeded, 200, HTTP_STATUS_DOMAIN, 1, std::nullopt},
        // A 204, a download, and a navigation that was refused.
        {Status::Stopped, ABORTED, INTERNAL_DOMAIN, 0, WebViewInternal::LOAD_CANCELLED},
        {Status::Failed, -102, CONNECTION_DOMAIN, 0, 102},
        {Status::Failed, -106, CONNECTION_DOMAIN, 0, 106},
        {Status::Failed, -324, HTTP_DOMAIN, 0, 324},
        {Status::Failed, 404, HTTP_STATUS_DOMAIN, 0, 404},
        {Status::Failed, 500, HTTP_STATUS_DOMAIN, 0, 500},
        {Status::Failed, 503, HTTP_STATUS_DOMAIN, 0, 503},
        {Status::Failed, 0, NO_DOMAIN, 0, std::nullopt, true},
    };
    const QUrl page("http://127.0.0.1/page");
    for (const Row &row : rows) {
        WebViewInternal web;
        ASSERT_TRUE(web.mayNavigate(page, true));
        int completes = 0;
        std::optional<int> error;
        QStringList scripts;
        QObject::connect(&web, &WebViewInternal::complete, [&] { ++completes; });
        QObject::connect(&web, &WebViewInternal::error, [&](int id, const QString &) { error = id; });
        QObject::connect(&web, &WebViewInternal::scriptRequested,
                         [&](const QString &script, int) { scripts << script; });
        web.reportLoad(int(row.status), row.errorCode, row.errorDomain, page, "words");
        EXPECT_EQ(completes, row.completes) << int(row.status) << ' ' << row.errorCode;
        EXPECT_EQ(error, row.error) << int(row.status) << ' ' << row.errorCode;
        EXPECT_EQ(scripts.size(), int(row.asksDocument)) << int(row.status) << ' ' << row.errorCode;
    }
}

TEST(WebViewInternalTest, AStopThatMayBeTheEndOfARefusedNavigationLooksForThePageAwaitedInTheDocument)
{
    using Status = WebViewInternal::LoadStatus;
    const QUrl page("http://127.0.0.1/light.html?token=1");
    const QUrl next("http://127.0.0.1/light.html?token=2");
    // A link that the screen follows itself, and one that no page may go to.
    const QUrl reload("http://127.0.0.1/dv/gateways?reload");
    const QUrl foreign("tamberu://dv/gateways");
    struct Step
    {
        enum { LetGo, Refuse, Report } what;
        QUrl url;
        Status status = Status::Started;
    };
    struct Row
    {
        std::vector<Step> steps;
        /// What the view makes of it, in turn.
        QStringList told;
    };
    const Row rows[] = {
        // The engine counts the refused link as its load, from when it tells of it or from before, and ends that under
        // the address of the navigation let go meanwhile. It then tells nothing of that one, which goes on.
        {{{Step::Refuse, reload}, {Step::Report, reload}, {Step::LetGo, next}, {Step::Report, next, Status::Stopped}},
         {"looks"}},
        {{{Step::Report, foreign}, {Step::Refuse, foreign}, {Step::LetGo, next}, {Step::Report, next, Status::Stopped}},
         {"looks"}},
        // Ended before the next is let go, which is then called off itself, as a 204 or a download is.
        {{{Step::Refuse, reload},
          {Step::Report, reload},
          {Step::Report, reload, Status::Stopped},
          {Step::LetGo, next},
          {Step::Report, next},
          {Step::Report, next, Status::Stopped}},
         {"cancelled", "cancelled"}},
        // A page that is still loading is no refused one.
        {{{Step::LetGo, page}, {Step::Report, page}, {Step::LetGo, next}, {Step::Report, next, Status::Stopped}},
         {"cancelled"}},
        // A link that the user follows while the next page is on its way calls that off.
        {{{Step::LetGo, next}, {Step::Report, next}, {Step::Refuse, foreign}, {Step::Report, foreign, Status::Stopped}},
         {"cancelled"}},
        // Only the engine's first word after the navigation let go may be about the refused one.
        {{{Step::Refuse, reload},
          {Step::Report, reload},
          {Step::LetGo, next},
          {Step::Report, next, Status::Succeeded},
          {Step::Refuse, foreign},
          {Step::Report, foreign},
          {Step::Report, foreign, Status::Stopped}},
         {"complete", "cancelled"}},
    };
    for (const Row &row : rows) {
        const std::string name = QString("row %1").arg(&row - rows).toStdString();
        WebViewInternal web;
        QObject::connect(&web, &WebViewInternal::locationChanging, [](ui::LocationChangeEvent *event) {
            if (event->location().contains("/dv/"))
                event->preventDefault();
        });
        ASSERT_TRUE(web.mayNavigate(page, true));
        web.reportLoad(int(Status::Started), 0, WebViewInternal::NO_ERROR_DOMAIN, page, {});
        web.reportLoad(int(Status::Succeeded), 200, WebViewInternal::NO_ERROR_DOMAIN, page, {});
        QStringList told;
        QString question;
        QObject::connect(&web, &WebViewInternal::error, [&](int id, const QString &) {
            told << (id == WebViewInternal::LOAD_CANCELLED ? QString("cancelled") : QString("error %1").arg(id));
        });
        QObject::connect(&web, &WebViewInternal::complete, [&] { told << "complete"; });
        QObject::connect(&web, &WebViewInternal::scriptRequested, [&](const QString &script, int) {
            if (script.startsWith('[')) {
                told << "looks";
                question = script;
            }
        });
        for (const Step &step : row.steps) {
            if (step.what == Step::Report)
                web.reportLoad(int(step.status), 0, WebViewInternal::NO_ERROR_DOMAIN, step.url, {});
            else
                EXPECT_EQ(web.mayNavigate(step.url, true), step.what == Step::LetGo) << name;
        }
        EXPECT_EQ(told, row.told) << name;
        if (question.isEmpty())
            continue;

        // The page before, which the navigation has left, and then the next page, once it has come.
        const int number = question.mid(1).section(',', 0, 0).toInt();
        web.reportScript(QVariantList{number, true, page.toString(), "complete"});
        web.reportScript(QVariantList{number, false, next.toString(), "interactive"});
        EXPECT_EQ(told, row.told + QStringList{"complete"}) << name;
    }
}
